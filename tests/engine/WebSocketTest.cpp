/*
 * Runs the WebSocket client against a scripted local server and records its callbacks as a list of
 * strings. The callbacks arrive through the main queue, so a test opens a socket, pumps that queue
 * until a condition holds, and then compares the list. Recorder owns its socket and drops it on
 * close, which makes a null pointer the sign that a connection is over.
 */
#include "engine/net/WebSocket.h"

#include <gtest/gtest.h>

#include "support/MainQueuePump.h"
#include "support/ScriptedWebSocketServer.h"

using engine::net::WebSocket;

namespace {

// Echoes text frames, and closes from its side on "bye".
class EchoServer : public testing_support::ScriptedWebSocketServer {
  public:
    EchoServer()
        : ScriptedWebSocketServer([](const std::string& text) {
              // The handler returns the list of replies to one incoming text: "bye" gives the
              // close marker, and other text comes back unchanged as a single reply.
              return std::vector<std::string>{text == "bye" ? testing_support::kCloseNow : text};
          }) {}
    std::string url() const { return ScriptedWebSocketServer::url("/ws"); }
};

// Records what happened; deletes its socket inside the close callback.
class Recorder : public engine::net::WebSocketDelegate {
  public:
    void onOpen(WebSocket& socket) override {
        events.push_back("open");
        // Sending starts here because the socket is open only from this callback on. Tests must
        // fill toSend before the main queue is pumped.
        for (const std::string& text : toSend) socket.send(text);
    }
    void onMessage(WebSocket&, const std::string& text) override { events.push_back("message " + text); }
    void onClose(WebSocket&) override {
        // The event is recorded before the socket goes, so a test that waits for a null pointer
        // finds "close" already in the list.
        events.push_back("close");
        owned.reset();  // the socket dies inside its own callback
    }
    void onError(WebSocket&, const std::string&) override { events.push_back("error"); }

    // Becomes null in onClose, so tests must not reach through it after a close.
    std::unique_ptr<WebSocket> owned = std::make_unique<WebSocket>();
    std::vector<std::string> toSend;
    std::vector<std::string> events;
};

}  // namespace

TEST(WebSocket, ExchangesTextAndMayBeDeletedInItsCloseCallback) {
    EchoServer server;
    Recorder recorder;
    recorder.toSend = {"hello", "world"};
    recorder.owned->open(&recorder, server.url());
    EXPECT_TRUE(recorder.events.empty());  // nothing answers inside open
    // Three events are one open and two echoes.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return recorder.events.size() == 3; }));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"open", "message hello", "message world"}));
    EXPECT_EQ(recorder.owned->state(), WebSocket::State::Open);
    recorder.owned->close();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return recorder.events.size() == 4; }));
    EXPECT_EQ(recorder.events.back(), "close");
    EXPECT_EQ(recorder.owned, nullptr);
}

TEST(WebSocket, ReportsAClosingPeerAndARefusedConnection) {
    EchoServer server;
    Recorder closedByPeer;
    closedByPeer.toSend = {"bye"};
    closedByPeer.owned->open(&closedByPeer, server.url());
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return closedByPeer.owned == nullptr; }));
    // The server answers "bye" by closing, so no message is recorded between the two events.
    EXPECT_EQ(closedByPeer.events, (std::vector<std::string>{"open", "close"}));

    Recorder refused;
    refused.owned->open(&refused,
                        "ws://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()) + "/");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return refused.owned == nullptr; }));
    // A connection that never opened still ends with a close after its error, so cleanup placed in
    // onClose runs for failures too.
    EXPECT_EQ(refused.events, (std::vector<std::string>{"error", "close"}));

    Recorder malformed;
    // An address with the wrong scheme is reported through the same callbacks as a refused
    // connection, again without an open.
    malformed.owned->open(&malformed, "http://127.0.0.1/");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return malformed.owned == nullptr; }));
    EXPECT_EQ(malformed.events, (std::vector<std::string>{"error", "close"}));
}

TEST(WebSocket, DeletingTheSocketSilencesItsPendingEvents) {
    EchoServer server;
    Recorder recorder;
    recorder.toSend = {"late"};
    recorder.owned->open(&recorder, server.url());
    // Waits for the first event only, which is the open. Its callback has already sent "late", so
    // an echo is on its way when the socket is deleted.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !recorder.events.empty(); }));
    recorder.owned.reset();  // the echo may already be queued for the main thread
    // Absence cannot be waited for, so the queue is pumped for a fixed time in which a stray event
    // would show up.
    testing_support::pumpMainFor(std::chrono::milliseconds(200));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"open"}));
}
