#pragma once
// A websocket service on a free loopback port that answers each client message
// with scripted replies; the reply kCloseNow closes the connection from the
// service's side. It serves one connection at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr const char* kCloseNow = "\x01close";

class ScriptedWebSocketServer {
  public:
    using Script = std::function<std::vector<std::string>(const std::string& received)>;

    explicit ScriptedWebSocketServer(Script replies);
    ~ScriptedWebSocketServer();
    ScriptedWebSocketServer(const ScriptedWebSocketServer&) = delete;
    ScriptedWebSocketServer& operator=(const ScriptedWebSocketServer&) = delete;

    std::string url(const std::string& path = "/") const;
    std::vector<std::string> received() const;
    int connections() const;

  private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace testing_support
