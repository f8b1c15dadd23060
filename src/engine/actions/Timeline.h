#pragma once
// A layout's timeline: keyframes of node properties on a frame axis (60 frames a second) and named
// animations that are ranges of it. Run it on the layout's root; nodes are found by name below the
// root (depth first, the root included). It is never done by itself: play() starts an animation again.
#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, AnchorPoint, ContentSize };

class Timeline : public Action {
  public:
    static Timeline* create();

    // A property by its name in layout files: "position", "scale", "rotation", "opacity", "visible",
    // "color", "anchor", "size". False for an unknown name.
    static bool propertyFromName(const std::string& name, TimelineProperty& property);

    // value: x and y for position, scale, anchor and size; x alone for rotation, opacity (0-255) and
    // visible (non-zero shows); r, g, b (0-255) for colour. Between two keyframes the value eases from
    // the first to the second unless the first has tween false.
    void addKeyframe(const std::string& nodeName, TimelineProperty property, int frame, glm::vec4 value,
                     bool tween = true, EaseKind easing = EaseKind::In, float easingRate = 1);
    void addAnimation(const std::string& name, int startFrame, int endFrame);
    bool hasAnimation(const std::string& name) const { return animations.count(name) > 0; }
    // False (and nothing changes) for an unknown name.
    bool play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { playing = false; }
    void resume() { playing = true; }
    bool isPlaying() const { return playing; }
    int getCurrentFrame() const { return currentFrame; }
    int getDuration() const;
    // Called each time a non-looping play reaches its last frame, and at the end of every loop round.
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback = std::move(callback); }

    void startWithTarget(Node* node) override;
    void step(float delta) override;
    bool isDone() const override { return false; }
    Timeline* clone() const override;

  private:
    Timeline() = default;
    struct Keyframe {
        int frame;
        glm::vec4 value;
        bool tween;
        EaseKind easing;
        float easingRate;
    };
    struct Track {
        std::string nodeName;
        TimelineProperty property;
        std::vector<Keyframe> keyframes;
    };
    void apply(int frame);

    std::vector<Track> tracks;
    std::map<std::string, std::pair<int, int>> animations;
    int startFrame = 0;
    int endFrame = 0;
    int currentFrame = 0;
    bool looping = false;
    bool playing = false;
    std::function<void()> lastFrameCallback;
};

}  // namespace engine
