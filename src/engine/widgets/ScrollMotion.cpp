/*
 * Computes one scroll axis over time as a small state machine. Finger moves go in through dragBy,
 * which records them as samples; endDrag turns the recent samples into a release speed, and step
 * then advances the glide, the return into range or the timed scroll until it comes to rest. The
 * limits are read afresh at each use, so they may change between calls. What happened comes back
 * as flags for the caller to pass on. Drag times must all come from one clock, because endDrag
 * subtracts them.
 */
#include "engine/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Past an end the content follows the finger at half speed, so the end is felt.
constexpr float kOverscrollResistance = 0.5f;
// Inertia loses speed with this time constant in seconds; past an end it is lost far quicker.
constexpr float kInertiaTimeConstant = 0.325f;
constexpr float kOverscrollTimeConstant = 0.04f;
constexpr float kStopSpeed = 8.0f;  // points per second
// The speed at release is measured over the finger's last moments only.
constexpr double kVelocityWindow = 0.1;
constexpr float kMaximumSpeed = 6000.0f;
constexpr float kReturnSeconds = 0.3f;
// An idle position this little past a limit counts as at rest, so rounding starts no return.
constexpr float kSettleDistance = 0.01f;

// Cubic ease, fast at first and slow at the end: progress 0.5 already gives 0.875, and 1 gives 1.
float easeOut(float progress) {
    return 1.0f - (1.0f - progress) * (1.0f - progress) * (1.0f - progress);
}

}  // namespace

void ScrollMotion::setLimits(float lowerValue, float upperValue) {
    lower = lowerValue;
    upper = upperValue;
}

void ScrollMotion::setPosition(float position) {
    current = position;
    speed = 0;
    // A drag survives the write: the next dragBy goes on from the new place, with its samples
    // kept.
    if (state != Phase::Dragging) state = Phase::Idle;
}

float ScrollMotion::clampToRange(float value) const {
    // upperLimit() is never below lowerLimit(), which std::clamp requires.
    return std::clamp(value, lowerLimit(), upperLimit());
}

ScrollEvents ScrollMotion::limitEvents(float before, float after) const {
    ScrollEvents events = ScrollEvents::None;
    if (before != after) events |= ScrollEvents::Moved;
    // Only arriving at a limit counts. With the limit at 0, a move from 5 to 0 reports it, while
    // resting at 0 or going from 0 to -5 does not.
    if (after <= lowerLimit() && before > lowerLimit()) events |= ScrollEvents::ReachedLower;
    if (after >= upperLimit() && before < upperLimit()) events |= ScrollEvents::ReachedUpper;
    return events;
}

void ScrollMotion::beginDrag(double time) {
    state = Phase::Dragging;
    speed = 0;
    samples.clear();
    samples.push_back({time, 0});
}

ScrollEvents ScrollMotion::dragBy(float delta, double time) {
    if (state != Phase::Dragging) beginDrag(time);
    const float before = current;
    const bool outside = current < lowerLimit() || current > upperLimit();
    const bool leavingRange =
        (current + delta < lowerLimit() && delta < 0) || (current + delta > upperLimit() && delta > 0);
    if (!bounceEnabled) {
        current = clampToRange(current + delta);
    } else if (outside || leavingRange) {
        // Only the part of the move that lies past the end is resisted.
        const float inside = delta < 0 ? std::min(0.0f, std::max(delta, lowerLimit() - current))
                                       : std::max(0.0f, std::min(delta, upperLimit() - current));
        // With lower at -100, current at -90 and delta -30, inside is -10 and the other -20 is
        // halved, giving -110. A further pull outwards has inside 0 and is halved whole; a pull
        // back towards the range is not resisted.
        current += inside + (delta - inside) * kOverscrollResistance;
    } else {
        current += delta;
    }
    // The sample holds the move after resistance or clamping, so the release speed is that of the
    // content, not of the finger.
    samples.push_back({time, current - before});
    while (samples.size() > 2 && time - samples.front().time > kVelocityWindow) samples.pop_front();
    return limitEvents(before, current);
}

ScrollEvents ScrollMotion::endDrag(double time) {
    if (state != Phase::Dragging) return ScrollEvents::None;
    float distance = 0;
    double first = time;
    for (const Sample& sample : samples) {
        // The deque keeps at least two samples however old, so age is checked again here. A finger
        // held still before lifting thus gives speed 0.
        if (time - sample.time <= kVelocityWindow) {
            distance += sample.delta;
            first = std::min(first, sample.time);
        }
    }
    // The floor of one sixtieth of a second avoids dividing by zero. Moves of 10 and 20 within
    // 0.05 seconds give 600 points per second.
    const double window = std::max(time - first, 1.0 / 60.0);
    speed =
        inertiaEnabled ? std::clamp(static_cast<float>(distance / window), -kMaximumSpeed, kMaximumSpeed) : 0;
    samples.clear();
    if (current < lowerLimit() || current > upperLimit()) return startReturn();
    if (std::fabs(speed) < kStopSpeed) {
        state = Phase::Idle;
        speed = 0;
        return ScrollEvents::Stopped;
    }
    state = Phase::Inertia;
    return ScrollEvents::None;
}

ScrollEvents ScrollMotion::scrollTo(float destination, float seconds) {
    samples.clear();
    speed = 0;
    // A timed scroll may replace a return midway; without this, settle would report a bounce for
    // it.
    returningFromOverscroll = false;
    if (seconds <= 0) {
        const float before = current;
        current = destination;
        state = Phase::Idle;
        return limitEvents(before, current) | ScrollEvents::Stopped;
    }
    state = Phase::Animating;
    origin = current;
    target = destination;
    span = seconds;
    elapsed = 0;
    return ScrollEvents::None;
}

void ScrollMotion::stop() {
    speed = 0;
    samples.clear();
    state = Phase::Idle;
}

ScrollEvents ScrollMotion::startReturn() {
    speed = 0;
    state = Phase::Returning;
    origin = current;
    target = clampToRange(current);
    span = kReturnSeconds;
    elapsed = 0;
    returningFromOverscroll = true;
    return ScrollEvents::None;
}

ScrollEvents ScrollMotion::settle(ScrollEvents events) {
    state = Phase::Idle;
    speed = 0;
    if (returningFromOverscroll) {
        // The target tells which end it was. When the range has collapsed to one point, this
        // reports the lower end.
        events |= (target <= lowerLimit()) ? ScrollEvents::BouncedLower : ScrollEvents::BouncedUpper;
        returningFromOverscroll = false;
    }
    return events | ScrollEvents::Stopped;
}

ScrollEvents ScrollMotion::step(float seconds) {
    const float before = current;
    switch (state) {
        case Phase::Idle:
            // Limits may have moved under a resting position (rows added, boundaries changed).
            if (current < lowerLimit() - kSettleDistance || current > upperLimit() + kSettleDistance) {
                return bounceEnabled ? startReturn()
                                     : (current = clampToRange(current), limitEvents(before, current));
            }
            return ScrollEvents::None;
        case Phase::Dragging:
            return ScrollEvents::None;
        case Phase::Inertia: {
            const bool outside = current < lowerLimit() || current > upperLimit();
            current += speed * seconds;
            // Exponential decay makes the loss of speed independent of the step length: two short
            // steps lose as much as one of their total length.
            speed *= std::exp(-seconds / (outside ? kOverscrollTimeConstant : kInertiaTimeConstant));
            ScrollEvents events = limitEvents(before, current);
            const bool nowOutside = current < lowerLimit() || current > upperLimit();
            if (nowOutside && !bounceEnabled) {
                current = clampToRange(current);
                state = Phase::Idle;
                speed = 0;
                return limitEvents(before, current) | ScrollEvents::Stopped;
            }
            // Past an end the glide gives way to the return at 80 points per second, well before
            // it would come to rest.
            if (nowOutside && std::fabs(speed) < kStopSpeed * 10) return events | startReturn();
            if (!nowOutside && std::fabs(speed) < kStopSpeed) {
                state = Phase::Idle;
                speed = 0;
                events |= ScrollEvents::Stopped;
            }
            return events;
        }
        case Phase::Returning:
        case Phase::Animating: {
            elapsed += seconds;
            const float progress = span > 0 ? std::min(1.0f, elapsed / span) : 1.0f;
            current = origin + (target - origin) * easeOut(progress);
            ScrollEvents events = limitEvents(before, current);
            if (progress >= 1.0f) {
                // Lands exactly on the target, free of rounding from the interpolation.
                current = target;
                return settle(events);
            }
            return events;
        }
    }
    return ScrollEvents::None;
}

}  // namespace engine::ui
