#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Below this a duration counts as zero, so that nothing divides by it.
constexpr float kShortestDuration = 1e-6f;
// Elapsed time compared with the duration allows for the rounding of many 1/60 steps.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

FiniteTimeAction::FiniteTimeAction(float seconds) : duration(std::max(seconds, 0.0f)) {}

bool ActionInterval::isDone() const {
    return elapsed + kTimeTolerance >= duration;
}

void ActionInterval::step(float delta) {
    elapsed += delta;
    const float fraction = duration < kShortestDuration ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
    update(isDone() ? 1.0f : fraction);
}

}  // namespace engine
