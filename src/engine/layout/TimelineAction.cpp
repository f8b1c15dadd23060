#include "engine/layout/TimelineAction.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine::ui {

TimelineAction* TimelineAction::create(std::shared_ptr<const LayoutDocument> document,
                                       const TimelineSpec& timeline) {
    auto* action = new TimelineAction(std::move(document), &timeline);
    action->autorelease();
    return action;
}

TimelineAction::TimelineAction(std::shared_ptr<const LayoutDocument> owner, const TimelineSpec* declared)
    : FiniteTimeAction(declared->duration), document(std::move(owner)), timeline(declared) {}

TimelineAction* TimelineAction::clone() const {
    auto* copy = new TimelineAction(document, timeline);
    copy->autorelease();
    return copy;
}

void TimelineAction::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    elapsed = 0;
    startPositions.clear();
    for (const TimelineTrack& track : timeline->tracks) {
        if (Node* widget = node->getChildByName(track.target))
            startPositions.emplace(track.target, widget->getPosition());
    }
    applyAt(0);
}

bool TimelineAction::isDone() const {
    return !timeline->loop && elapsed >= timeline->duration;
}

void TimelineAction::step(float delta) {
    elapsed += delta;
    if (timeline->loop && timeline->duration > 0) {
        applyAt(std::fmod(elapsed, timeline->duration));
    } else {
        applyAt(std::min(elapsed, timeline->duration));
    }
}

void TimelineAction::update(float fraction) {
    applyAt(fraction * timeline->duration);
}

void TimelineAction::applyAt(float seconds) {
    if (!target) return;
    for (const TimelineTrack& track : timeline->tracks) {
        Node* widget = target->getChildByName(track.target);
        if (!widget) continue;
        const float value = track.valueAt(seconds);
        const std::string& property = track.property;
        if (property == "opacity") {
            widget->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
        } else if (property == "x" || property == "y") {
            auto start = startPositions.find(track.target);
            const Vec2 origin = start != startPositions.end() ? start->second : widget->getPosition();
            // Layout offsets are measured downward; the scene's y runs upward.
            if (property == "x") {
                widget->setPositionX(origin.x + value);
            } else {
                widget->setPositionY(origin.y - value);
            }
        } else if (property == "scale") {
            widget->setScale(value);
        } else if (property == "scaleX") {
            widget->setScaleX(value);
        } else if (property == "scaleY") {
            widget->setScaleY(value);
        } else if (property == "rotation") {
            widget->setRotation(value);
        } else if (property == "visible") {
            widget->setVisible(value >= 0.5f);
        }
    }
}

}  // namespace engine::ui
