#pragma once
// Runs the main queue, as the director would each frame, until a condition
// holds or time runs out; for tests of work that answers on the main thread.
#include <chrono>
#include <functional>

namespace testing_support {

bool pumpMainUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

// Runs the main queue for a while, for tests that check nothing more arrives.
void pumpMainFor(std::chrono::milliseconds duration);

// A loopback port that nothing listens on at the moment of the call.
int unusedLoopbackPort();

}  // namespace testing_support
