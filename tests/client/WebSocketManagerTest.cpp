/*
 * Drives the client's push socket against a scripted server on the test machine. Nothing arrives
 * by itself: the tests pump the main queue until a condition holds, and only then read what the
 * server received, what the shared room state holds and what the recording shell was asked to do.
 * The socket manager, the protocol manager and the hub data are singletons that outlive a test, so
 * SetUp sets the login and the shell again. Each test ends by closing and waiting until the socket
 * object is gone, or the next one would start with a leftover connection.
 */
#include "net/WebSocketManager.h"

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/SocketShell.h"
#include "support/MainQueuePump.h"
#include "support/ScriptedWebSocketServer.h"

namespace {

using PushServer = testing_support::ScriptedWebSocketServer;

// hubOpen is an input that a test sets to steer the manager; the other fields record what the
// manager asked of the screen.
class RecordingSocketShell : public SocketShell {
  public:
    bool isOnlineHubOpen() const override { return hubOpen; }
    bool isOnlineColouringOpen() const override { return false; }
    void showLoadingOverlay() override { overlay = true; }
    void hideLoadingOverlay() override { overlay = false; }
    void showNativeMessage(const std::string& text, const std::string& title) override {
        // Title and text are joined, so title "Error" with text "ERROR: x" is kept as "Error:
        // ERROR: x".
        notices.push_back(title + ": " + text);
    }
    void syncDrawAction() override { ++syncs; }
    void refreshRoomManager() override { ++refreshes; }

    bool hubOpen = false;
    bool overlay = false;
    std::vector<std::string> notices;
    int syncs = 0;
    int refreshes = 0;
};

class WebSocketManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager* hub = DataManager::getInstance();
        // The quote inside the token shows that outgoing messages escape it: the server must
        // receive tok\"en within the JSON string.
        hub->accessToken = "tok\"en";
        hub->userid = 77;
        WebSocketManager::getInstance()->setShell(&shell);
    }
    // An ASSERT needs a function returning void, and a failing one leaves only this helper; the
    // calling test runs on.
    void connect(PushServer& server) {
        DataManager::getInstance()->serverUrls = {"", server.url()};
        WebSocketManager* sockets = WebSocketManager::getInstance();
        int opened = 0;
        // As the room screens do: open, then say what to do when it is open.
        sockets->WSreopen();
        sockets->setUserCallback([&] { ++opened; }, [] {});
        sockets->WSreopen();  // an open is awaited: nothing more happens
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return opened == 1; }));
        EXPECT_TRUE(sockets->isConnected());
    }
    RecordingSocketShell shell;
};

}  // namespace

TEST_F(WebSocketManagerTest, IdentifiesItselfAndReadsTheServicePushes) {
    // The script runs for each message the server receives. Only the identification (1001) is
    // answered, so the later progress messages bring no further pushes.
    PushServer server([](const std::string& received) -> std::vector<std::string> {
        if (received.find("\"protoloid\":1001") == std::string::npos) return {};
        return {
            R"({"requestid":2004,"data":{"num":3}})",
            R"({"requestid":2006,"data":{"num":5}})",
            R"({"requestid":2005,"datalist":[{"userid":8},{"userid":9}]})",
            R"({"requestid":2002,"data":{"totalstep":12,"startstep":4,"list":[]}})",
            R"({"requestid":2008,"datalist":[{"gameid":5,"eventtype":0,"userinfo":{"userid":77}},)"
            R"({"gameid":5,"eventtype":1,"userinfo":{"userid":77}},)"
            R"({"gameid":6,"eventtype":2,"userinfo":{"userid":77}},)"
            R"({"gameid":7,"eventtype":0,"userinfo":{"userid":8}}]})",
            R"({"requestid":2001,"data":"OK"})",
            "not json",
            R"({"requestid":9999})",
        };
    });
    connect(server);
    RoomPushState& state = roomPushState();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !state.news[0].empty(); }));
    // Three pushes follow the news that ended the wait above, so the queue runs a little longer to
    // let them be handled before the checks.
    testing_support::pumpMainFor(std::chrono::milliseconds(50));
    // One identification only, although connect asked twice for an open. The numeric user id 77
    // goes out as a string.
    EXPECT_EQ(server.received(),
              std::vector<std::string>{R"({"protoloid":1001,"accesstoken":"tok\"en","UserID":"77"})"});
    EXPECT_EQ(state.newInviteCount, 3);
    EXPECT_EQ(state.newApplyCount, 5);
    ASSERT_EQ(state.players.size(), 2u);
    EXPECT_EQ(state.players[1].userid, 9);
    // The invite, apply and player pushes have all arrived by now, yet only one refresh is
    // expected.
    EXPECT_EQ(shell.refreshes, 1);
    EXPECT_EQ(state.progress.totalstep, 12);
    EXPECT_EQ(shell.syncs, 1);
    // The own user appears only in the news of type 2; every entry carries its room.
    ASSERT_EQ(state.news[0].size(), 1u);
    // Four entries came in. The own user's two for game 5 (types 0 and 1) are dropped, which
    // leaves user 8 in game 7 here and the own entry for game 6 under type 2.
    EXPECT_EQ(state.news[0][0].userid, 8);
    EXPECT_EQ(state.news[0][0].current_gameid, 7);
    EXPECT_TRUE(state.news[1].empty());
    ASSERT_EQ(state.news[2].size(), 1u);
    EXPECT_EQ(state.news[2][0].current_gameid, 6);
    // Neither the "OK" answer, the text that is not JSON nor the unknown request id may raise a
    // message.
    EXPECT_TRUE(shell.notices.empty());

    ProtocolManager::getInstance()->SendAutoGetProgressStart(5, 4);
    ProtocolManager::getInstance()->SendAutoGetProgressStop();
    // Three, because the identification is already entry 0; the two progress messages follow in
    // the order they were sent.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return server.received().size() == 3; }));
    EXPECT_EQ(server.received()[1],
              R"({"protoloid":1002,"accesstoken":"tok\"en","gameid":5,"currentStep":4})");
    EXPECT_EQ(server.received()[2], R"({"protoloid":1003,"accesstoken":"tok\"en"})");
    WebSocketManager::getInstance()->WSclose();
    ASSERT_TRUE(
        testing_support::pumpMainUntil([&] { return !WebSocketManager::getInstance()->hasSocket(); }));
}

TEST_F(WebSocketManagerTest, OpensClosesAndReopens) {
    PushServer server([](const std::string&) { return std::vector<std::string>{}; });
    WebSocketManager* sockets = WebSocketManager::getInstance();
    connect(server);
    sockets->WSclose();
    // Closing finishes later, through the main queue, so the socket object has to be waited for.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !sockets->hasSocket(); }));
    EXPECT_FALSE(sockets->isConnected());
    sockets->WSclose();  // no socket object: nothing happens
    sockets->SendMsg("dropped");
    connect(server);
    // One connection for each connect call, which also shows that the second WSreopen inside it
    // opened nothing.
    EXPECT_EQ(server.connections(), 2);
    sockets->WSclose();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !sockets->hasSocket(); }));
}

TEST_F(WebSocketManagerTest, AnErrorFromTheServiceClosesAndTheHubReconnects) {
    PushServer server([](const std::string& received) -> std::vector<std::string> {
        if (received.find("\"protoloid\":1001") == std::string::npos) return {};
        return {R"({"requestid":2001,"data":"ERROR: who are you"})"};
    });
    // Set before connecting, because the server refuses as soon as the client identifies itself
    // and the manager then asks the shell whether the hub is open.
    shell.hubOpen = true;
    connect(server);
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !shell.notices.empty(); }));
    EXPECT_EQ(shell.notices[0], "Error: ERROR: who are you");
    // The hub is open, so the lost connection reopens with the overlay up until it is back.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return server.connections() == 2; }));
    // The second connection is refused as well. With the hub now shown as closed, that refusal
    // does not lead to a third one, and the test can end.
    shell.hubOpen = false;
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !shell.overlay && shell.notices.size() == 2; }));
    WebSocketManager::getInstance()->WSclose();
    ASSERT_TRUE(
        testing_support::pumpMainUntil([&] { return !WebSocketManager::getInstance()->hasSocket(); }));
}

TEST_F(WebSocketManagerTest, LoggedOutSendsNothing) {
    PushServer server([](const std::string&) { return std::vector<std::string>{}; });
    // The connection itself still opens without a token; what must stay away is the identification
    // and the progress message.
    DataManager::getInstance()->accessToken.clear();
    connect(server);
    ProtocolManager::getInstance()->SendAutoGetProgressStop();
    // A message that never comes cannot be waited for, so the queue runs for a fixed time first.
    testing_support::pumpMainFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.received().empty());
    WebSocketManager::getInstance()->WSclose();
    ASSERT_TRUE(
        testing_support::pumpMainUntil([&] { return !WebSocketManager::getInstance()->hasSocket(); }));
}
