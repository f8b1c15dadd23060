// The websocket end: identification by access token, a room's progress from a step, and the pushes
// that follow what players do over HTTP.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>

#include "ServiceProcess.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

// A player's websocket connection that reads messages with a time limit.
class Player {
  public:
    // Connecting and the upgrade handshake are synchronous and take no error code, so a refused
    // connection throws out of the constructor instead of leaving a half-open player.
    explicit Player(int port) : stream(context) {
        asio::ip::tcp::resolver resolver(context);
        asio::connect(stream.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        stream.handshake("127.0.0.1", "/");
    }

    void send(const std::string& text) { stream.write(asio::buffer(text)); }

    // The next message with that "requestid", skipping others; nothing when none comes in time.
    std::optional<rapidjson::Document> next(int requestId) {
        // The deadline is fixed once for the whole call: skipped messages use up the same five
        // seconds, so a steady stream of other pushes can't prolong the wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            std::optional<std::string> text = read(deadline);
            if (!text) return std::nullopt;
            rapidjson::Document document;
            // A message with another id is dropped, not kept for later. Tests must therefore ask
            // for messages in the order they arrive: waiting for 2005 discards a 2002 that came
            // before it.
            document.Parse<rapidjson::kParseIterativeFlag>(text->c_str(), text->size());
            if (document.IsObject() && document.HasMember("requestid") &&
                document["requestid"].GetInt() == requestId) {
                return document;
            }
        }
        return std::nullopt;
    }

  private:
    // A blocking read has no time limit, so this starts an asynchronous one and runs the context
    // until the deadline. A timeout and a failed read both give nothing.
    std::optional<std::string> read(std::chrono::steady_clock::time_point deadline) {
        beast::flat_buffer buffer;
        bool done = false;
        beast::error_code failure;
        stream.async_read(buffer, [&](beast::error_code error, size_t) {
            failure = error;
            done = true;
        });
        // The context stops when it runs out of work, as it does after each finished read. Without
        // the restart the next run would return at once.
        context.restart();
        context.run_until(deadline);
        if (!done) {
            // The pending read still refers to buffer, done and failure on this stack frame.
            // Cancelling and then running the context to its end lets the handler finish before
            // they go away.
            stream.next_layer().cancel();
            context.restart();
            context.run();
            return std::nullopt;
        }
        if (failure) return std::nullopt;
        return beast::buffers_to_string(buffer.data());
    }

    // Declared before the stream, which is built on it and must be destroyed first.
    asio::io_context context;
    beast::websocket::stream<asio::ip::tcp::socket> stream;
};

std::string identify(const std::string& token, int userId) {
    return "{\"protoloid\":1001,\"accesstoken\":\"" + token + "\",\"UserID\":\"" + std::to_string(userId) +
           "\"}";
}

TEST(WebSocketTest, PlayersIdentifyAndReceiveTheirRoomsSteps) {
    // The process id keeps runs at the same time out of each other's folder; the removal clears
    // what an earlier process with that id left.
    auto folder = std::filesystem::temp_directory_path() / ("pintavo-websocket-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the service and the connections before the folder is deleted below.
        ServiceProcess service(folder);
        auto [hostToken, hostId] = service.newPlayer("AA00110001");
        auto [guestToken, guestId] = service.newPlayer("AA00110002");
        rapidjson::Document room = service.post("CreateGame.php", "picid=1003", hostToken);
        ASSERT_EQ(codeOf(room), 200);
        std::string roomId = std::to_string(room["info"]["gameid"].GetInt());

        Player stranger(service.websocketPort());
        // The user id is a real one, so the refusal has to come from the token.
        stranger.send(identify("made-up", hostId));
        auto refused = stranger.next(2001);
        ASSERT_TRUE(refused);
        EXPECT_NE(std::string((*refused)["data"].GetString()).find("ERROR"), std::string::npos);

        Player host(service.websocketPort());
        host.send(identify(hostToken, hostId));
        auto welcome = host.next(2001);
        ASSERT_TRUE(welcome);
        EXPECT_STREQ((*welcome)["data"].GetString(), "OK");
        host.send("{\"protoloid\":1002,\"accesstoken\":\"" + hostToken + "\",\"gameid\":" + roomId +
                  ",\"currentStep\":0}");
        // Taking this first 2002 answer here means that the next 2002 read is the push for the
        // drawn step.
        auto start = host.next(2002);
        ASSERT_TRUE(start);
        EXPECT_EQ((*start)["data"]["totalstep"].GetInt(), 0);

        // The host's own step comes back to the host, once.
        std::string step =
            "gameid=" + roomId +
            "&userid=999&pos_x=10&pos_y=20&new_colortype=1&new_color=4501&new_color_additional=0"
            "&old_colortype=0&old_color=0&old_color_additional=0";
        // The form claims user 999 but goes out with the host's token; the pushed step below must
        // carry the host's id.
        ASSERT_EQ(codeOf(service.post("DrawAction.php", step, hostToken)), 200);
        auto pushed = host.next(2002);
        ASSERT_TRUE(pushed);
        const auto& data = (*pushed)["data"];
        EXPECT_EQ(data["totalstep"].GetInt(), 1);
        ASSERT_EQ(data["list"].Size(), 1u);
        EXPECT_EQ(data["list"][0]["userid"].GetInt(), hostId) << "the author is the token's user";
        EXPECT_EQ(data["list"][0]["new_color"].GetInt(), 4501);

        // A guest joining changes the players of the room.
        ASSERT_EQ(codeOf(service.post("JoinGame.php", "gameid=" + roomId, guestToken)), 200);
        auto players = host.next(2005);
        ASSERT_TRUE(players);
        EXPECT_EQ((*players)["datalist"].Size(), 2u);
        ASSERT_EQ(codeOf(service.post("DrawAction.php", step, guestToken)), 200);
        auto second = host.next(2002);
        ASSERT_TRUE(second);
        // One step was already known to the host, so the push starts at 1 and holds a single
        // entry, not both steps.
        EXPECT_EQ((*second)["data"]["startstep"].GetInt(), 1) << "only the new step is pushed";
        EXPECT_EQ((*second)["data"]["list"].Size(), 1u);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
