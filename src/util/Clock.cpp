/*
 * Gives the time from a pinned instant if there is one, else from the system clock, and random
 * numbers from one shared generator.
 */
#include "util/Clock.h"

#include <chrono>

std::optional<Clock::Instant>& Clock::fixed() {
    static std::optional<Instant> instant;
    return instant;
}

Clock::Instant Clock::now() {
    if (const std::optional<Instant>& instant = fixed()) return *instant;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    return Instant{micro / 1000000, micro % 1000000};
}

void Clock::setFixed(Instant instant) {
    fixed() = instant;
}

// Also pins a running clock: after advance(60) it stands still, 60 seconds past the moment of the
// call.
void Clock::advance(std::int64_t seconds) {
    Instant current = now();
    current.seconds += seconds;
    fixed() = current;
}

void Clock::reset() {
    fixed().reset();
}

std::mt19937& Random::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

// `low` must not exceed `high`, as the distribution requires.
int Random::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine());
}
