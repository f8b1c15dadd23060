#pragma once
// The one source of the current time and of random numbers. Everything that
// asks for "now" or for a random choice goes through here, so that a test can
// pin the clock and seed the generator.
#include <cstdint>
#include <ctime>
#include <optional>
#include <random>

class Clock {
  public:
    struct Instant {
        std::int64_t seconds = 0;       // since 1970-01-01 00:00 UTC
        std::int64_t microseconds = 0;  // 0 to 999999
    };

    static Instant now();
    static std::time_t seconds() { return static_cast<std::time_t>(now().seconds); }

    // Pins the clock at an instant; `reset` returns to the system clock.
    static void setFixed(Instant instant);
    static void setFixed(std::time_t seconds) { setFixed(Instant{seconds, 0}); }
    static void advance(std::int64_t seconds);
    static void reset();

  private:
    static std::optional<Instant>& fixed();
};

class Random {
  public:
    // The shared generator; seeded from the system at first use.
    static std::mt19937& engine();
    static void seed(std::uint32_t value);
    // A uniform integer from `low` to `high`, both included.
    static int between(int low, int high);
};
