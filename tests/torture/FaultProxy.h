#pragma once
// A loopback proxy between the game and the local service that spoils chosen answers. Every
// request goes on to the service as it came; its answer comes back uncompressed, with the service's
// own address in it replaced by the proxy's, so that the addresses that the login hands out lead
// back here. One chosen request (the n-th to a script, counted from arming) meets a fault instead.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace torture {

enum class NetFault {
    None,
    Reset,        // the connection is dropped before any answer (as a refused connection looks)
    NotFound,     // 404
    ServerError,  // 500
    ErrorCode,    // a well-formed answer with a failure code
    CutBody,      // the real answer, cut in the middle, the full length announced
    Garbage,      // 200 with random bytes
    WrongTypes,   // the real answer with every value of another type (the code kept)
    Late,         // the real answer, held until released (after the screen closed)
};

const char* faultName(NetFault fault);
inline constexpr NetFault kAllFaults[] = {NetFault::Reset,      NetFault::NotFound, NetFault::ServerError,
                                          NetFault::ErrorCode,  NetFault::CutBody,  NetFault::Garbage,
                                          NetFault::WrongTypes, NetFault::Late};

// A request as the proxy counts it: the script (the path without its query) and which of the
// requests to that script it is, from 1.
struct RequestKey {
    std::string script;
    int occurrence = 0;
    bool operator<(const RequestKey& other) const {
        return script != other.script ? script < other.script : occurrence < other.occurrence;
    }
    bool operator==(const RequestKey& other) const {
        return script == other.script && occurrence == other.occurrence;
    }
};

class FaultProxy {
  public:
    FaultProxy(int servicePort, unsigned seed);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    std::string url() const;
    // From now on requests are counted, and the target (if any) meets its fault.
    void arm(const RequestKey& target = {}, NetFault fault = NetFault::None);
    // Sends held answers.
    void releaseLate();
    // No more faults; held answers are released.
    void disarm();
    // A slow and flaky service: from now on every answer waits up to `longestDelayMs`, and each
    // request meets a random fault (other than holding) with the given chance. Seeded.
    void flaky(double chance, int longestDelayMs);

    // The requests counted since arming, in the order they arrived.
    std::vector<RequestKey> seen() const;
    // Whether the target has met its fault.
    bool faulted() const { return hit.load(); }
    // The whole bodies of answers that were not JSON (pictures, archives), by the last part of the
    // requested path: what a stored download must be.
    std::map<std::string, std::string> downloads() const;

  private:
    void acceptLoop();
    void serve(int client);

    int service;
    int listener = -1;
    int port = 0;
    unsigned seed;
    std::atomic<bool> running{true};
    std::atomic<bool> hit{false};
    std::thread acceptor;
    mutable std::mutex lock;
    std::condition_variable released;
    bool holding = true;
    bool armed = false;
    RequestKey target;
    NetFault fault = NetFault::None;
    double flakyChance = 0;
    int longestDelay = 0;
    std::uint64_t draws = 0;
    std::map<std::string, int> counts;
    std::vector<RequestKey> order;
    std::map<std::string, std::string> files;
    std::vector<std::thread> workers;
};

}  // namespace torture
