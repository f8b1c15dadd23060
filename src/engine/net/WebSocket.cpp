#include "engine/net/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <regex>
#include <thread>

#include "engine/base/MainQueue.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct Address {
    std::string host;
    std::string port;
    std::string target;
};

bool parseAddress(const std::string& url, Address& address) {
    static const std::regex pattern(R"(^ws://([^/:]+)(?::(\d+))?(/.*)?$)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) return false;
    address.host = match[1];
    address.port = match[2].matched ? std::string(match[2]) : "80";
    address.target = match[3].matched ? std::string(match[3]) : "/";
    return true;
}

}  // namespace

// The connection's state on its thread. Callbacks reach the owner through the
// main queue, and only while the owner still holds this session.
struct WebSocket::Session : std::enable_shared_from_this<WebSocket::Session> {
    WebSocket* owner = nullptr;
    WebSocketDelegate* delegate = nullptr;
    std::atomic<bool> attached{true};
    std::atomic<State> state{State::Connecting};
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    tcp::resolver resolver{io};
    websocket::stream<tcp::socket> stream{io};
    beast::flat_buffer incoming;
    std::deque<std::string> outgoing;
    bool ended = false;  // on the io thread: onClose has been posted
    std::thread thread;

    // Runs on the main thread: hands the event to the delegate unless the
    // owner has dropped or replaced this session meanwhile.
    template <typename Event>
    void toMain(Event event) {
        auto self = shared_from_this();
        postToMain([self, event] {
            if (!self->attached) return;
            event(*self->owner, *self->delegate);
        });
    }

    void fail(const std::string& reason) {
        toMain([reason](WebSocket& socket, WebSocketDelegate& to) { to.onError(socket, reason); });
        end();
    }

    void end() {
        if (ended) return;
        ended = true;
        state = State::Closed;
        beast::error_code ignored;
        stream.next_layer().close(ignored);
        toMain([](WebSocket& socket, WebSocketDelegate& to) { to.onClose(socket); });
    }

    void start(const Address& address, const std::vector<std::string>& protocols) {
        auto self = shared_from_this();
        resolver.async_resolve(
            address.host, address.port,
            [self, address, protocols](beast::error_code error, tcp::resolver::results_type found) {
                if (error) return self->fail("cannot resolve " + address.host + ": " + error.message());
                asio::async_connect(
                    self->stream.next_layer(), found,
                    [self, address, protocols](beast::error_code connectError, const tcp::endpoint&) {
                        if (connectError) return self->fail("cannot connect: " + connectError.message());
                        self->handshake(address, protocols);
                    });
            });
    }

    void handshake(const Address& address, const std::vector<std::string>& protocols) {
        if (!protocols.empty()) {
            std::string joined;
            for (const std::string& protocol : protocols) joined += (joined.empty() ? "" : ", ") + protocol;
            stream.set_option(websocket::stream_base::decorator([joined](websocket::request_type& request) {
                request.set(beast::http::field::sec_websocket_protocol, joined);
            }));
        }
        auto self = shared_from_this();
        std::string host = address.host + ":" + address.port;
        stream.async_handshake(host, address.target, [self](beast::error_code error) {
            if (error) return self->fail("websocket handshake failed: " + error.message());
            if (self->state == State::Closing) return self->closeNow();
            self->state = State::Open;
            self->toMain([](WebSocket& socket, WebSocketDelegate& to) { to.onOpen(socket); });
            self->readNext();
            self->writeNext();
        });
    }

    void readNext() {
        auto self = shared_from_this();
        stream.async_read(incoming, [self](beast::error_code error, std::size_t) {
            if (error) {
                if (error != websocket::error::closed && error != asio::error::operation_aborted &&
                    self->state != State::Closing) {
                    self->toMain([reason = error.message()](WebSocket& socket, WebSocketDelegate& to) {
                        to.onError(socket, reason);
                    });
                }
                return self->end();
            }
            std::string text = beast::buffers_to_string(self->incoming.data());
            self->incoming.consume(self->incoming.size());
            self->toMain([text](WebSocket& socket, WebSocketDelegate& to) { to.onMessage(socket, text); });
            self->readNext();
        });
    }

    void queue(std::string text) {
        outgoing.push_back(std::move(text));
        if (outgoing.size() == 1 && state == State::Open) writeNext();
    }

    void writeNext() {
        if (outgoing.empty() || state != State::Open) return;
        auto self = shared_from_this();
        stream.text(true);
        stream.async_write(asio::buffer(outgoing.front()), [self](beast::error_code error, std::size_t) {
            if (error) return;  // the read side reports the lost connection
            self->outgoing.pop_front();
            self->writeNext();
        });
    }

    void closeNow() {
        if (ended) return;
        if (state == State::Connecting) {
            // Nothing to shake hands over yet: drop the attempt.
            state = State::Closing;
            resolver.cancel();
            beast::error_code ignored;
            stream.next_layer().cancel(ignored);
            return;
        }
        if (state != State::Open) return;
        state = State::Closing;
        auto self = shared_from_this();
        stream.async_close(websocket::close_code::normal, [self](beast::error_code) {
            // The pending read ends with "closed" and reports the end.
        });
    }

    // Detaches from the owner and winds the thread down: every pending
    // operation is cancelled and completes, so no handler keeps the session.
    void stop() {
        attached = false;
        auto self = shared_from_this();
        asio::post(io, [self] {
            self->ended = true;
            self->resolver.cancel();
            beast::error_code ignored;
            self->stream.next_layer().close(ignored);
        });
        keepRunning.reset();
        if (thread.joinable()) thread.join();
    }
};

WebSocket::WebSocket() = default;

WebSocket::~WebSocket() {
    if (session) session->stop();
}

void WebSocket::open(WebSocketDelegate* delegate, const std::string& url,
                     const std::vector<std::string>& protocols) {
    if (session) session->stop();
    session = std::make_shared<Session>();
    session->owner = this;
    session->delegate = delegate;
    Address address;
    if (!parseAddress(url, address)) {
        auto failed = session;
        asio::post(failed->io, [failed, url] { failed->fail("not a ws:// address: " + url); });
    } else {
        auto started = session;
        asio::post(started->io, [started, address, protocols] { started->start(address, protocols); });
    }
    session->thread = std::thread([running = session.get()] { running->io.run(); });
}

void WebSocket::send(const std::string& text) {
    if (!session || session->state != State::Open) return;
    auto target = session;
    asio::post(target->io, [target, text] { target->queue(text); });
}

void WebSocket::close() {
    if (!session) return;
    auto target = session;
    asio::post(target->io, [target] { target->closeNow(); });
}

WebSocket::State WebSocket::state() const {
    return session ? session->state.load() : State::Closed;
}

}  // namespace engine::net
