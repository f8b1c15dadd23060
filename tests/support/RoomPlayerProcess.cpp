/*
 * Starts a second program as a child process and talks to it over two pipes, with one line per
 * command and one marked line per answer. `waitUntilReady` takes the first answer as the player's
 * user id; after that `ask` writes a command and takes the next answer. Both wait in
 * `awaitAnswer`, which steps the test's own game between reads and leaves the reason in `failure`
 * when it gives up. The destructor asks the child to quit and collects it.
 */
#include "support/RoomPlayerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "support/GameDriver.h"

namespace testing_support {

namespace {

constexpr int kReadySeconds = 120;
constexpr int kQuitMilliseconds = 5000;
constexpr char kAnswerMark[] = "@@ ";

}  // namespace

RoomPlayerProcess::RoomPlayerProcess(const LocalService& service, const std::string& dataFolder) {
    // A player that ended must fail the test through its answers, not end the test by a signal.
    signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    if (pipe(input) != 0) return;
    if (pipe(output) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    const std::string program = PINTAVO_ROOM_PLAYER;
    const std::string url = service.url();
    const std::string websocket = service.websocketUrl();
    pid = fork();
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[0]);
        close(input[1]);
        close(output[0]);
        close(output[1]);
        if (dataFolder.empty()) {
            execl(program.c_str(), program.c_str(), url.c_str(), websocket.c_str(),
                  static_cast<char*>(nullptr));
        } else {
            execl(program.c_str(), program.c_str(), url.c_str(), websocket.c_str(), dataFolder.c_str(),
                  static_cast<char*>(nullptr));
        }
        // Reached only when execl failed. _exit ends the child without running exit handlers or
        // flushing the stdio buffers that fork copied from the test program.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held output[1] itself, read would never
    // report the end of the player's output.
    close(input[0]);
    close(output[1]);
    toPlayer = input[1];
    fromPlayer = output[0];
    // Without O_NONBLOCK a read with no output waiting would block, and the test's own game would
    // stand still meanwhile.
    fcntl(fromPlayer, F_SETFL, fcntl(fromPlayer, F_GETFL) | O_NONBLOCK);
    if (pid < 0) failure = "the room player could not be started";
}

RoomPlayerProcess::~RoomPlayerProcess() {
    if (toPlayer >= 0) {
        const char quit[] = "quit\n";
        (void)!write(toPlayer, quit, sizeof quit - 1);
        close(toPlayer);
    }
    if (pid > 0) {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQuitMilliseconds);
        // waitpid gives 0 while the child still runs. After 5000 ms the child is killed, and the
        // second, blocking waitpid collects it so that no zombie stays behind.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(10000);
        }
    }
    if (fromPlayer >= 0) close(fromPlayer);
}

bool RoomPlayerProcess::waitUntilReady(GameDriver& driver) {
    if (pid <= 0) return false;
    const auto answer = awaitAnswer(driver, kReadySeconds);
    if (!answer) return false;
    // atoi gives 0 for an empty or non-numeric answer, which the check below turns into a failure.
    user = std::atoi(answer->c_str());
    if (user <= 0) failure = "the room player signed in without a user id";
    return user > 0;
}

std::optional<std::string> RoomPlayerProcess::ask(GameDriver& driver, const std::string& command,
                                                  int seconds) {
    if (pid <= 0 || toPlayer < 0) return std::nullopt;
    const std::string line = command + "\n";
    if (write(toPlayer, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        failure = "the room player took no command";
        return std::nullopt;
    }
    return awaitAnswer(driver, seconds);
}

std::optional<std::string> RoomPlayerProcess::awaitAnswer(GameDriver& driver, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        char chunk[4096];
        const ssize_t got = read(fromPlayer, chunk, sizeof chunk);
        if (got == 0) {
            failure = "the room player ended";
            return std::nullopt;
        }
        // A read can end in the middle of a line, so the rest stays in `pending`, across calls
        // too, until its newline arrives.
        if (got > 0) pending.append(chunk, static_cast<std::size_t>(got));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            // Anything else the game writes there is not an answer.
            if (line.rfind(kAnswerMark, 0) != 0) continue;
            line.erase(0, sizeof kAnswerMark - 1);
            // The line "@@ ok 17" has been cut to "ok 17" and gives "17"; a bare "ok" gives an
            // empty string, which still counts as success.
            if (line.rfind("ok", 0) == 0) return line.size() > 3 ? line.substr(3) : std::string();
            failure = line;
            return std::nullopt;
        }
        // The test's own game runs on while the player works.
        driver.step(1);
        pollfd wait{fromPlayer, POLLIN, 0};
        poll(&wait, 1, 5);
    }
    failure = "the room player did not answer in time";
    return std::nullopt;
}

}  // namespace testing_support
