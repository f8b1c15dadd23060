/*
 * Pairs fixed settings, given to create, with start values that are filled in only when an action
 * starts. Constructors are not public, so outside code obtains an action through create or clone.
 * A clone is built from the settings alone and carries over no progress, which lets the composite
 * actions copy a whole tree and start it on another node. The members duration and target come
 * from the base classes.
 */
#pragma once
// The timed changes of a node's properties. Every "To" action takes its start value from the node when
// it starts; every "By" action adds to it. Create them with create(...) (handed to the frame's pool)
// and pass them to Node::runAction, alone or inside a Sequence, Spawn or Repeat (Composition.h).
#include <functional>

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

// Goes to a fixed position wherever the node stands at the start; when repeated, later rounds
// start at the end position unless something else moves the node.
class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float seconds, Vec2 position);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    MoveTo* clone() const override { return create(duration, end); }

  protected:
    MoveTo(float seconds, Vec2 position) : ActionInterval(seconds), end(position) {}
    // A placeholder until startWithTarget stores the node's position.
    Vec2 start{0, 0};
    Vec2 end;
};

// Moves by an offset from the position at the start. Repeated, each round starts where the last
// one ended: three rounds of (10, 0) move the node by (30, 0).
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float seconds, Vec2 offset);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    MoveBy* clone() const override { return create(duration, delta); }

  private:
    MoveBy(float seconds, Vec2 offset) : ActionInterval(seconds), delta(offset) {}
    Vec2 start{0, 0};
    // The whole offset over the full duration, not an amount per frame or per second.
    Vec2 delta;
};

// Scales both axes to absolute values, each from its own start.
class ScaleTo : public ActionInterval {
  public:
    // One value for both axes; a separate value per axis goes through the overload below.
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    ScaleTo* clone() const override { return create(duration, endX, endY); }

  private:
    ScaleTo(float seconds, float x, float y) : ActionInterval(seconds), endX(x), endY(y) {}
    // endX and endY have no default here because the only constructor sets both.
    float startX = 1, startY = 1, endX, endY;
};

// Multiplies the scale found at the start, so repeats compound: two rounds with factor 2 take a
// scale of 1 to 4.
class ScaleBy : public ActionInterval {
  public:
    static ScaleBy* create(float seconds, float factor) { return create(seconds, factor, factor); }
    static ScaleBy* create(float seconds, float factorX, float factorY);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    // Passes the factors on, not the scales reached, so the copy multiplies whatever scale its own
    // node has.
    ScaleBy* clone() const override { return create(duration, factorX, factorY); }

  private:
    ScaleBy(float seconds, float x, float y) : ActionInterval(seconds), factorX(x), factorY(y) {}
    float startX = 1, startY = 1, factorX, factorY;
};

// Degrees, clockwise, like Node::setRotation.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    RotateTo* clone() const override { return create(duration, end); }

  private:
    RotateTo(float seconds, float degrees) : ActionInterval(seconds), end(degrees) {}
    // end is an absolute angle and is not brought into the range 0 to 360, so 720 from a start of
    // 0 gives two full turns.
    float start = 0, end;
};

// Adds to the angle at the start; a negative value turns the other way.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    RotateBy* clone() const override { return create(duration, delta); }

  private:
    RotateBy(float seconds, float degrees) : ActionInterval(seconds), delta(degrees) {}
    float start = 0, delta;
};

// Ends on exactly the given opacity.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    FadeTo* clone() const override { return create(duration, end); }

  protected:
    FadeTo(float seconds, uint8_t opacity) : ActionInterval(seconds), end(opacity) {}
    // Whole steps from 0 to 255; update does the interpolation in float and rounds back.
    uint8_t start = 255, end;
};

// Fades to 255 from the opacity the node has at the start. A node that is already at 255 shows no
// change, so set its opacity to 0 first for a full fade.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float seconds);
    FadeIn* clone() const override { return create(duration); }

  private:
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
};

// Ends at opacity 0 but leaves the node's visible flag alone; put a Hide after it in a Sequence if
// the node should be hidden as well.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float seconds);
    FadeOut* clone() const override { return create(duration); }

  private:
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
};

// A cubic Bezier path relative to the start position (By) or ending at the end point (To).
struct BezierConfig {
    // The control points pull the curve towards themselves; the path generally does not pass
    // through them.
    Vec2 controlPoint1{0, 0};
    Vec2 controlPoint2{0, 0};
    Vec2 endPosition{0, 0};
};

class BezierBy : public ActionInterval {
  public:
    static BezierBy* create(float seconds, const BezierConfig& config);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    BezierBy* clone() const override { return create(duration, config); }

  protected:
    BezierBy(float seconds, const BezierConfig& bezier) : ActionInterval(seconds), config(bezier) {}
    // Always relative to start when update reads it. BezierTo overwrites it on each start.
    BezierConfig config;
    Vec2 start{0, 0};
};

// Takes absolute points and reuses the relative update of BezierBy by converting them when the
// action starts.
class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float seconds, const BezierConfig& config);
    void startWithTarget(Node* node) override;
    // Copies absolute and not config, because config holds offsets from this action's own start
    // position once it has run.
    BezierTo* clone() const override { return create(duration, absolute); }

  private:
    BezierTo(float seconds, const BezierConfig& bezier) : BezierBy(seconds, bezier), absolute(bezier) {}
    // The points as given to create; not changed afterwards.
    BezierConfig absolute;
};

// Changes the content size (for nodes that lay out from it), usually inside an easing.
class ResizeTo : public ActionInterval {
  public:
    static ResizeTo* create(float seconds, Size size);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    ResizeTo* clone() const override { return create(duration, end); }

  private:
    ResizeTo(float seconds, Size size) : ActionInterval(seconds), end(size) {}
    Size start, end;
};

// Calls a function with the fraction each frame: for values no other action covers.
class ActionTween : public ActionInterval {
  public:
    static ActionTween* create(float seconds, std::function<void(float)> apply);
    void update(float fraction) override {
        // An empty function is skipped, so the action then only takes up time. The fraction may
        // lie outside 0 to 1 when the tween runs inside an easing.
        if (apply) apply(fraction);
    }
    // Copies the std::function: captured values are copied with it, while captured pointers and
    // references still lead to the same objects.
    ActionTween* clone() const override { return create(duration, apply); }

  private:
    ActionTween(float seconds, std::function<void(float)> callback)
        : ActionInterval(seconds), apply(std::move(callback)) {}
    std::function<void(float)> apply;
};

}  // namespace engine
