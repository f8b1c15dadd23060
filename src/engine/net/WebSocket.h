#pragma once
// A websocket client connection. The transfer runs on a thread of its own;
// the delegate hears of it on the main thread only. The delegate may delete
// the WebSocket inside any of its callbacks, the close callback included.
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

class WebSocket;

class WebSocketDelegate {
  public:
    virtual ~WebSocketDelegate() = default;
    virtual void onOpen(WebSocket& socket) = 0;
    virtual void onMessage(WebSocket& socket, const std::string& text) = 0;
    // The connection has ended (closed by either side, lost, or never made).
    virtual void onClose(WebSocket& socket) = 0;
    // Something went wrong; onClose follows when the connection ends.
    virtual void onError(WebSocket& socket, const std::string& reason) = 0;
};

class WebSocket {
  public:
    enum class State { Closed, Connecting, Open, Closing };

    WebSocket();
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts connecting to a "ws://host[:port]/path" address; an earlier
    // connection of this object is dropped without callbacks.
    void open(WebSocketDelegate* delegate, const std::string& url,
              const std::vector<std::string>& protocols = {});
    // Sends one text frame; dropped unless open.
    void send(const std::string& text);
    // Asks the peer to close; onClose follows.
    void close();
    State state() const;

  private:
    struct Session;
    std::shared_ptr<Session> session;
};

}  // namespace engine::net
