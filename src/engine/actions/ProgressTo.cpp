/*
 * Moves a progress percentage by linear interpolation between a start value and an end value. The
 * start is settled only when the action begins on a node, so startWithTarget must run before
 * update.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/render/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float seconds, float percent) {
    auto* action = new ProgressTo(seconds, false, 0, percent);
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::create(float seconds, float fromPercent, float toPercent) {
    auto* action = new ProgressTo(seconds, true, fromPercent, toPercent);
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::clone() const {
    return hasFrom ? create(duration, from, to) : create(duration, to);
}

void ProgressTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    // An explicit start wins, otherwise the timer's percentage at this moment. A node that is no
    // ProgressTimer gives 0, and update then changes nothing.
    start = hasFrom ? from : timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float fraction) {
    // At the end the exact target is set, so float rounding cannot leave it just short. From 20 to
    // 80, fraction 0.5 gives 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target))
        timer->setPercentage(fraction >= 1 ? to : start + (to - start) * fraction);
}

}  // namespace engine
