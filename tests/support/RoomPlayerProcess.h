#pragma once
// The room player (tests/players/RoomPlayer.cpp) as a child process: a second real game, signed in
// as a player of its own against the same local service. `ask` sends it one command and keeps the
// test's own game running until its answer came.
#include <optional>
#include <string>

namespace testing_support {

class GameDriver;
class LocalService;

class RoomPlayerProcess {
  public:
    // With a data folder the player keeps its device, and so its account, across starts.
    explicit RoomPlayerProcess(const LocalService& service, const std::string& dataFolder = "");
    ~RoomPlayerProcess();
    RoomPlayerProcess(const RoomPlayerProcess&) = delete;
    RoomPlayerProcess& operator=(const RoomPlayerProcess&) = delete;

    // Steps `driver` until the player has signed in; false (with error()) when it did not.
    bool waitUntilReady(GameDriver& driver);
    int userId() const { return user; }
    // The answer's text after "ok"; nothing when it failed, timed out or the player ended.
    std::optional<std::string> ask(GameDriver& driver, const std::string& command, int seconds = 90);
    const std::string& error() const { return failure; }

  private:
    std::optional<std::string> awaitAnswer(GameDriver& driver, int seconds);

    int pid = -1;
    int toPlayer = -1;
    int fromPlayer = -1;
    int user = 0;
    std::string pending;
    std::string failure;
};

}  // namespace testing_support
