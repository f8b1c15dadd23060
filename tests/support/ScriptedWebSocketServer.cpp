/*
 * Runs a blocking websocket server on a thread of its own, which accepts a client, reads its
 * messages one by one and sends what the script returns for each. The script therefore runs on the
 * server's thread, not on the test's. `messages` is shared between the two threads under the
 * mutex, while the connection count and the stop flag are atomics. The destructor sets the flag,
 * wakes the thread and joins it.
 */
#include "support/ScriptedWebSocketServer.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <thread>

namespace testing_support {

namespace beast = boost::beast;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct ScriptedWebSocketServer::State {
    Script script;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    mutable std::mutex mutex;
    std::vector<std::string> messages;
    asio::io_context io;
    // Port 0 lets the system choose a free port. `io` must stay declared above this member, since
    // the acceptor is built from it.
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::thread thread;

    void serve() {
        while (true) {
            beast::error_code error;
            tcp::socket socket(io);
            acceptor.accept(socket, error);
            if (error || stopping) return;
            // Counted before the websocket handshake, so a connection whose handshake fails counts
            // as well.
            ++accepted;
            beast::websocket::stream<tcp::socket> stream(std::move(socket));
            stream.accept(error);
            bool open = !error;
            while (open) {
                beast::flat_buffer buffer;
                stream.read(buffer, error);
                if (error) break;
                std::string text = beast::buffers_to_string(buffer.data());
                {
                    // The message is stored before its replies go out, so a client that has seen a
                    // reply finds its message in `received()`.
                    std::lock_guard lock(mutex);
                    messages.push_back(text);
                }
                for (const std::string& reply : script(text)) {
                    // Replies listed after kCloseNow are dropped, and the server goes back to
                    // accepting the next client.
                    if (reply == kCloseNow) {
                        stream.close(beast::websocket::close_code::normal, error);
                        while (!error) stream.read(buffer, error);  // until the close is answered
                        open = false;
                        break;
                    }
                    stream.text(true);
                    stream.write(asio::buffer(reply), error);
                }
            }
        }
    }
};

ScriptedWebSocketServer::ScriptedWebSocketServer(Script replies) : state(std::make_unique<State>()) {
    state->script = std::move(replies);
    state->port = state->acceptor.local_endpoint().port();
    // The thread starts last, because `serve` reads the script without a lock.
    state->thread = std::thread([this] { state->serve(); });
}

ScriptedWebSocketServer::~ScriptedWebSocketServer() {
    // A blocking accept does not notice a close from another thread: wake it.
    state->stopping = true;
    asio::io_context waker;
    tcp::socket knock(waker);
    beast::error_code ignored;
    // As `stopping` is already set, `serve` returns on this connection without counting it.
    knock.connect(state->acceptor.local_endpoint(), ignored);
    state->thread.join();
}

std::string ScriptedWebSocketServer::url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<std::string> ScriptedWebSocketServer::received() const {
    std::lock_guard lock(state->mutex);
    return state->messages;
}

int ScriptedWebSocketServer::connections() const {
    return state->accepted;
}

}  // namespace testing_support
