/*
 * Plays keyframed node properties on an integer frame axis. Keyframes are grouped into one track
 * per node name and property, sorted by frame, and the playback calls only move currentFrame and
 * hand it to apply, which computes every track's value from scratch. Because apply depends on
 * nothing but the frame, jumping to a frame gives the same values as playing up to it. Without a
 * target the playback state still changes, but nothing is written to nodes.
 */
#include "engine/actions/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/RefPtr.h"

namespace engine {
namespace {

// Clamping comes before the cast, since a value outside the byte range would not convert properly:
// 300 becomes 255, -5 becomes 0 and 127.5 rounds to 128.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void applyValue(Node* node, TimelineProperty property, glm::vec4 value) {
    switch (property) {
        case TimelineProperty::Position:
            node->setPosition(value.x, value.y);
            break;
        case TimelineProperty::Scale:
            node->setScaleX(value.x);
            node->setScaleY(value.y);
            break;
        case TimelineProperty::Rotation:
            node->setRotation(value.x);
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(toByte(value.x));
            break;
        case TimelineProperty::Visible:
            node->setVisible(value.x != 0);
            break;
        case TimelineProperty::Color:
            node->setColor({toByte(value.r), toByte(value.g), toByte(value.b)});
            break;
        case TimelineProperty::AnchorPoint:
            node->setAnchorPoint({value.x, value.y});
            break;
        case TimelineProperty::ContentSize:
            node->setContentSize({value.x, value.y});
            break;
    }
}

}  // namespace

Timeline* Timeline::create() {
    auto* timeline = new Timeline();
    timeline->autorelease();
    return timeline;
}

// On an unknown name the output argument keeps its former value, so look at the result first.
bool Timeline::propertyFromName(const std::string& name, TimelineProperty& property) {
    static const std::map<std::string, TimelineProperty> kNames = {
        {"position", TimelineProperty::Position},  {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation},  {"opacity", TimelineProperty::Opacity},
        {"visible", TimelineProperty::Visible},    {"color", TimelineProperty::Color},
        {"anchor", TimelineProperty::AnchorPoint}, {"size", TimelineProperty::ContentSize}};
    auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    property = found->second;
    return true;
}

// Keeps two rules that apply relies on: a node and property pair has one track, and a track's
// frames are strictly ascending. Adding a second keyframe at the same frame replaces the first
// one.
void Timeline::addKeyframe(const std::string& nodeName, TimelineProperty property, int frame, glm::vec4 value,
                           bool tween, EaseKind easing, float easingRate) {
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const Track& existing) {
        return existing.nodeName == nodeName && existing.property == property;
    });
    if (track == tracks.end()) {
        tracks.push_back({nodeName, property, {}});
        // push_back may move the storage, so the iterator is taken anew.
        track = tracks.end() - 1;
    }
    auto& keyframes = track->keyframes;
    auto place = std::lower_bound(keyframes.begin(), keyframes.end(), frame,
                                  [](const Keyframe& keyframe, int at) { return keyframe.frame < at; });
    if (place != keyframes.end() && place->frame == frame)
        *place = {frame, value, tween, easing, easingRate};
    else
        keyframes.insert(place, {frame, value, tween, easing, easingRate});
}

// An end before the start collapses to a single frame: 30 to 10 is stored as 30 to 30. A repeated
// name overwrites the earlier range.
void Timeline::addAnimation(const std::string& name, int first, int last) {
    animations[name] = {first, std::max(first, last)};
}

// The number of the last keyed frame, not a count of frames; 0 without keyframes. Looking at
// back() is enough because tracks are sorted.
int Timeline::getDuration() const {
    int last = 0;
    for (const auto& track : tracks)
        if (!track.keyframes.empty()) last = std::max(last, track.keyframes.back().frame);
    return last;
}

bool Timeline::play(const std::string& name, bool loop) {
    auto found = animations.find(name);
    if (found == animations.end()) return false;
    gotoFrameAndPlay(found->second.first, found->second.second, loop);
    return true;
}

void Timeline::gotoFrameAndPlay(int first, int last, bool loop) {
    startFrame = first;
    endFrame = std::max(first, last);
    currentFrame = first;
    looping = loop;
    playing = true;
    // Shows the first frame at once instead of waiting for the next step.
    apply(currentFrame);
}

void Timeline::gotoFrameAndPause(int frame) {
    currentFrame = frame;
    playing = false;
    apply(frame);
}

void Timeline::startWithTarget(Node* node) {
    Action::startWithTarget(node);
}

// Advances one frame per call whatever the elapsed time, so speed follows the call rate. A loop
// over 10 to 12 shows 10, 11, 12, 10 and so on: the wrap happens on the step after the last frame,
// which therefore stays visible for a full step.
void Timeline::step(float) {
    if (!playing || !target) return;
    if (currentFrame >= endFrame) {
        if (!looping) {
            playing = false;
            return;
        }
        currentFrame = startFrame;
    } else {
        ++currentFrame;
    }
    // Hold the target: the callback may remove it.
    RefPtr<Node> hold = target;
    apply(currentFrame);
    if (currentFrame >= endFrame) {
        // Cleared before the callback runs, so that a play() made inside the callback is not
        // undone afterwards.
        if (!looping) playing = false;
        if (lastFrameCallback) {
            // Runs a copy, because the callback may set another callback and would otherwise
            // destroy the function being executed.
            auto callback = lastFrameCallback;
            callback();
        }
    }
}

void Timeline::apply(int frame) {
    if (!target) return;
    for (const auto& track : tracks) {
        if (track.keyframes.empty()) continue;
        Node* node = target->getChildByName(track.nodeName);
        if (!node) continue;
        const auto& keys = track.keyframes;
        // Finds the first keyframe strictly later than the frame. With keys at 0, 10 and 20, frame
        // 10 yields the key at 20, so the one before it is the exact match at 10.
        auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                      [](int at, const Keyframe& keyframe) { return at < keyframe.frame; });
        // Ahead of the first keyframe its value already holds.
        if (after == keys.begin()) {
            applyValue(node, track.property, keys.front().value);
            continue;
        }
        const Keyframe& before = *(after - 1);
        // Past the last keyframe, or without tweening, the earlier value is held. Visibility is
        // always held too, as a blend between 0 and 1 would count as non-zero and show the node
        // early.
        if (after == keys.end() || !before.tween || track.property == TimelineProperty::Visible) {
            applyValue(node, track.property, before.value);
            continue;
        }
        // Never zero, because frames within a track are unique. Keys at 10 and 20 give frame 15 a
        // fraction of 0.5 before easing.
        const float span = static_cast<float>(after->frame - before.frame);
        const float fraction =
            ease(before.easing, static_cast<float>(frame - before.frame) / span, before.easingRate);
        applyValue(node, track.property, before.value + (after->value - before.value) * fraction);
    }
}

// Copies the content and the callback but not the playback state: the copy is stopped at frame 0
// until played.
Timeline* Timeline::clone() const {
    auto* copy = create();
    copy->tracks = tracks;
    copy->animations = animations;
    copy->lastFrameCallback = lastFrameCallback;
    return copy;
}

}  // namespace engine
