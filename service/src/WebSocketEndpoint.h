// The websocket end of the service: players identify themselves with their access token, ask for a
// room's progress, and get pushes when their rooms, invitations or friend applications change.
#pragma once

#include <memory>
#include <string>

namespace service {

class Service;

class WebSocketEndpoint {
  public:
    explicit WebSocketEndpoint(Service& service);
    ~WebSocketEndpoint();

    // Binds the port (0: any free port) and returns it; 0 when binding failed.
    int bind(const std::string& host, int port);
    void start();
    void stop();
    // Looks for news for every connected player and pushes what changed; safe from any thread.
    void poke();

    // The acceptor, the sessions and the worker thread; public so that sessions can name it.
    struct State;

  private:
    std::shared_ptr<State> state;
};

}  // namespace service
