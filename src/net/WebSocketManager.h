#pragma once
// Keeps the one websocket connection to the service, which the online rooms
// use: the service pushes room progress, players, counts and news; the client
// identifies itself and starts and stops the progress pushes. The socket is
// created closed; only the room screens open it.
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebSocket.h"

class SocketShell;

class WebSocketManager : public engine::net::WebSocketDelegate {
  public:
    static WebSocketManager* getInstance();

    void WSreopen();
    void WSclose();
    // Sent as one text frame while connected; dropped otherwise.
    void SendMsg(const std::string& text);
    void setUserCallback(std::function<void()> opened, std::function<void()> error);
    bool isConnected() const { return connected; }
    bool hasSocket() const { return socket != nullptr; }
    // Not owned; the application keeps it alive for the run.
    void setShell(SocketShell* newShell) { shell = newShell; }
    SocketShell* getShell() const { return shell; }

    void onOpen(engine::net::WebSocket& source) override;
    void onMessage(engine::net::WebSocket& source, const std::string& text) override;
    void onClose(engine::net::WebSocket& source) override;
    void onError(engine::net::WebSocket& source, const std::string& reason) override;

    // Reads one server message and hands it to its answer operation; unknown
    // ids and text that is no JSON are ignored.
    void dispatch(const std::string& text);

  private:
    WebSocketManager();
    void resetCallbacks();

    std::unique_ptr<engine::net::WebSocket> socket;
    SocketShell* shell = nullptr;
    std::function<void()> openedCallback;
    std::function<void()> errorCallback;
    bool connected = false;
    bool callbackPending = false;
};
