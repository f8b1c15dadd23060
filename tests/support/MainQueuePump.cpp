/*
 * Drains the engine's main queue on the calling thread in short rounds, with a 2 ms sleep between
 * them that lets worker threads post their answers.
 */
#include "support/MainQueuePump.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/base/MainQueue.h"

namespace testing_support {

bool pumpMainUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        engine::drainMainQueue();
        // Tested after a drain and before the deadline, so even a zero limit gives queued work one
        // chance to satisfy the condition.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void pumpMainFor(std::chrono::milliseconds duration) {
    auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::drainMainQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int unusedLoopbackPort() {
    int handle = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back. Closing the
    // socket frees it again, so another program can take it before the caller does.
    address.sin_port = 0;
    ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(handle);
    return ntohs(address.sin_port);
}

}  // namespace testing_support
