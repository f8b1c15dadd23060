#pragma once
// The motion of one scroll axis: dragging with resistance past the ends, inertia after release,
// the bounce back to the nearest end and animated scrolls started in code. It knows nothing of
// widgets, so that list, scroll and page views share it and tests can step it by hand.
#include <cstdint>
#include <deque>

namespace engine::ui {

// What a step of the motion did; flags, so that one step can report several.
enum class ScrollEvents : std::uint8_t {
    None = 0,
    Moved = 1 << 0,
    ReachedLower = 1 << 1,  // the position came to the lower limit (a vertical list's top end)
    ReachedUpper = 1 << 2,
    BouncedLower = 1 << 3,  // the position settled at the lower limit after being pulled past it
    BouncedUpper = 1 << 4,
    Stopped = 1 << 5,  // inertia or an animated scroll ended
};

constexpr ScrollEvents operator|(ScrollEvents left, ScrollEvents right) {
    return static_cast<ScrollEvents>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}
constexpr bool has(ScrollEvents events, ScrollEvents flag) {
    return (static_cast<std::uint8_t>(events) & static_cast<std::uint8_t>(flag)) != 0;
}
inline ScrollEvents& operator|=(ScrollEvents& left, ScrollEvents right) {
    return left = left | right;
}

class ScrollMotion {
  public:
    enum class Phase { Idle, Dragging, Inertia, Returning, Animating };

    // The range the position rests in; a lower above the upper collapses to the lower.
    void setLimits(float lower, float upper);
    float lowerLimit() const { return lower; }
    float upperLimit() const { return upper < lower ? lower : upper; }
    void setBounceEnabled(bool enabled) { bounceEnabled = enabled; }
    bool isBounceEnabled() const { return bounceEnabled; }
    void setInertiaEnabled(bool enabled) { inertiaEnabled = enabled; }

    float position() const { return current; }
    // Puts the position anywhere, stopping any motion; the next step brings it back into range.
    void setPosition(float position);
    Phase phase() const { return state; }
    bool isMoving() const { return state != Phase::Idle && state != Phase::Dragging; }
    float velocity() const { return speed; }

    // A finger went down: any motion stops where it is.
    void beginDrag(double time);
    ScrollEvents dragBy(float delta, double time);
    // The finger lifted: inertia from the speed of the last moments, or a return into range.
    ScrollEvents endDrag(double time);
    // Starts an eased scroll to `target` over `seconds`; zero seconds jumps at once.
    ScrollEvents scrollTo(float target, float seconds);
    void stop();

    ScrollEvents step(float seconds);

  private:
    struct Sample {
        double time;
        float delta;
    };
    float clampToRange(float value) const;
    ScrollEvents limitEvents(float before, float after) const;
    ScrollEvents startReturn();
    ScrollEvents settle(ScrollEvents events);

    float lower = 0;
    float upper = 0;
    float current = 0;
    float speed = 0;
    bool bounceEnabled = true;
    bool inertiaEnabled = true;
    Phase state = Phase::Idle;
    std::deque<Sample> samples;
    // Returning and animated scrolls run from `origin` to `target` over `span` seconds.
    float origin = 0;
    float target = 0;
    float span = 0;
    float elapsed = 0;
    bool returningFromOverscroll = false;
};

}  // namespace engine::ui
