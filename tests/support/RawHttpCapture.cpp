/*
 * Accepts one plain TCP connection per call to next, reads a request byte for byte, replies with a
 * fixed 200 answer and returns the head and body unparsed. The socket listens from construction
 * on, so a client may connect before next is called and wait in the backlog.
 */
#include "support/RawHttpCapture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>

namespace testing_support {
namespace {

constexpr int kWaitMilliseconds = 10000;

}  // namespace

RawHttpCapture::RawHttpCapture(std::string answerBody) : answer(std::move(answerBody)) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    ::listen(listener, 8);
}

RawHttpCapture::~RawHttpCapture() {
    ::close(listener);
}

bool RawHttpCapture::next(std::string& head, std::string& body) {
    pollfd waiting{listener, POLLIN, 0};
    // Zero means that no client came in time, negative that poll failed; both end the call without
    // touching the outputs.
    if (::poll(&waiting, 1, kWaitMilliseconds) <= 0) return false;
    int connection = ::accept(listener, nullptr, nullptr);
    if (connection < 0) return false;
    std::string bytes;
    char chunk[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t expected = 0;
    while (true) {
        // The 4 is the blank-line separator: with headEnd 60 and a content length of 5, reading
        // stops at 69 bytes. Without a length header, expected stays 0 and the head alone is
        // enough.
        if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + expected) break;
        ssize_t count = ::recv(connection, chunk, sizeof chunk, 0);
        if (count <= 0) break;
        bytes.append(chunk, std::size_t(count));
        if (headEnd == std::string::npos && (headEnd = bytes.find("\r\n\r\n")) != std::string::npos) {
            // Header names are case-insensitive, so the search uses a lowered copy while the
            // caller gets the original case.
            std::string lower = bytes.substr(0, headEnd);
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            std::size_t at = lower.find("content-length:");
            // Skips the 15 characters of "content-length:"; strtoul passes over the space that
            // follows.
            if (at != std::string::npos) expected = std::strtoul(lower.c_str() + at + 15, nullptr, 10);
        }
    }
    std::string reply =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(answer.size()) +
        "\r\n\r\n" + answer;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(connection);
    // The client closed before the head was complete.
    if (headEnd == std::string::npos) return false;
    head = bytes.substr(0, headEnd);
    body = bytes.substr(headEnd + 4);
    return true;
}

}  // namespace testing_support
