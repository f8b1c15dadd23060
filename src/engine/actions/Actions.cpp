/*
 * Turns a fraction of elapsed time into a property value on the target node. Each action with a
 * start value reads it from the node in startWithTarget, after the base class call, and each
 * update computes the new value from that stored start, not from the node's present value.
 * Rounding errors therefore do not add up over frames, but two actions that change the same
 * property at once overwrite each other.
 */
#include "engine/actions/Actions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Hands a new action to the frame's pool.
template <typename T>
T* adopt(T* action) {
    // The caller gets a plain pointer it does not own; ActionManager and the composite actions
    // take their own reference when the action is handed to them.
    action->autorelease();
    return action;
}

// Not exact at fraction 1 for every pair: from 1e8 to 1 the float difference rounds to -1e8 and
// the sum is 0, not 1. The "To" actions therefore write their end value directly from fraction 1
// on.
float lerp(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

// The four weights add up to 1 for every t. With a = 0, b = 30, c = 60, d = 90 and t = 0.5 this
// gives 0 + 11.25 + 22.5 + 11.25 = 45.
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

MoveTo* MoveTo::create(float seconds, Vec2 position) {
    return adopt(new MoveTo(seconds, position));
}
void MoveTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getPosition();
}
void MoveTo::update(float fraction) {
    // From (0, 0) to (100, 50), fraction 0.25 gives (25, 12.5).
    if (target) target->setPosition(fraction >= 1 ? end : start + (end - start) * fraction);
}

MoveBy* MoveBy::create(float seconds, Vec2 offset) {
    return adopt(new MoveBy(seconds, offset));
}
void MoveBy::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getPosition();
}
void MoveBy::update(float fraction) {
    // A fraction below 0 or above 1, as some easing curves give, carries the node outside the path
    // between start and start + delta.
    if (target) target->setPosition(start + delta * fraction);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return adopt(new ScaleTo(seconds, scaleX, scaleY));
}
void ScaleTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    startX = node->getScaleX();
    startY = node->getScaleY();
}
void ScaleTo::update(float fraction) {
    if (!target) return;
    target->setScaleX(fraction >= 1 ? endX : lerp(startX, endX, fraction));
    target->setScaleY(fraction >= 1 ? endY : lerp(startY, endY, fraction));
}

ScaleBy* ScaleBy::create(float seconds, float x, float y) {
    return adopt(new ScaleBy(seconds, x, y));
}
void ScaleBy::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    startX = node->getScaleX();
    startY = node->getScaleY();
}
void ScaleBy::update(float fraction) {
    if (!target) return;
    // The factor multiplies the start scale: from 2 with factor 3, fraction 0.5 gives lerp(2, 6,
    // 0.5) = 4. A start scale of 0 stays 0.
    target->setScaleX(lerp(startX, startX * factorX, fraction));
    target->setScaleY(lerp(startY, startY * factorY, fraction));
}

RotateTo* RotateTo::create(float seconds, float degrees) {
    return adopt(new RotateTo(seconds, degrees));
}
void RotateTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getRotation();
}
void RotateTo::update(float fraction) {
    // Interpolates the plain numbers and does not look for the shorter turn: from 350 to 10 the
    // halfway value is 180.
    if (target) target->setRotation(fraction >= 1 ? end : lerp(start, end, fraction));
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return adopt(new RotateBy(seconds, degrees));
}
void RotateBy::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getRotation();
}
void RotateBy::update(float fraction) {
    if (target) target->setRotation(start + delta * fraction);
}

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    return adopt(new FadeTo(seconds, opacity));
}
void FadeTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getOpacity();
}
void FadeTo::update(float fraction) {
    if (!target) return;
    const float value = fraction >= 1 ? end : lerp(start, end, fraction);
    // The clamp is needed because an eased fraction can be negative. Fading from 255 to 0 at -0.08
    // gives 275.4, which would round to 275 and wrap to 19 in a uint8_t. Rounding instead of
    // truncating turns 127.5 into 128.
    target->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeIn* FadeIn::create(float seconds) {
    return adopt(new FadeIn(seconds));
}
FadeOut* FadeOut::create(float seconds) {
    return adopt(new FadeOut(seconds));
}

BezierBy* BezierBy::create(float seconds, const BezierConfig& config) {
    return adopt(new BezierBy(seconds, config));
}
void BezierBy::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getPosition();
}
void BezierBy::update(float fraction) {
    if (!target) return;
    // The path is relative to the start position, so its first point is 0 on both axes and start
    // is added afterwards.
    const float x = bezier(0, config.controlPoint1.x, config.controlPoint2.x, config.endPosition.x, fraction);
    const float y = bezier(0, config.controlPoint1.y, config.controlPoint2.y, config.endPosition.y, fraction);
    target->setPosition(start + Vec2(x, y));
}

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    return adopt(new BezierTo(seconds, config));
}
void BezierTo::startWithTarget(Node* node) {
    // The base call must come first, since it stores the start position subtracted below.
    BezierBy::startWithTarget(node);
    // Worked out anew from absolute on each start, so a repeated action still ends at the same
    // point. Starting at (10, 0) with the end at (100, 50) gives a relative end of (90, 50).
    config.controlPoint1 = absolute.controlPoint1 - start;
    config.controlPoint2 = absolute.controlPoint2 - start;
    config.endPosition = absolute.endPosition - start;
}

ResizeTo* ResizeTo::create(float seconds, Size size) {
    return adopt(new ResizeTo(seconds, size));
}
void ResizeTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getContentSize();
}
void ResizeTo::update(float fraction) {
    if (!target) return;
    // Width and height are interpolated separately, so the proportions may change on the way.
    target->setContentSize(fraction >= 1 ? end
                                         : Size{lerp(start.width, end.width, fraction),
                                                lerp(start.height, end.height, fraction)});
}

ActionTween* ActionTween::create(float seconds, std::function<void(float)> apply) {
    return adopt(new ActionTween(seconds, std::move(apply)));
}

}  // namespace engine
