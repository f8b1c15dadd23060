#pragma once
// Easing: runs an inner action with its fraction reshaped by a curve. Rates and curves are the usual
// ones: in (slow start), out (slow end), in-out, sine, back (overshoots), elastic and bounce.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/scene/RefPtr.h"

namespace engine {

enum class EaseKind {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

// The curve itself: fraction in, eased fraction out. rate applies to In, Out and InOut.
float ease(EaseKind kind, float fraction, float rate = 2);

class EaseAction : public ActionInterval {
  public:
    static EaseAction* create(ActionInterval* inner, EaseKind kind, float rate = 2);
    void startWithTarget(Node* node) override;
    void stop() override;
    void update(float fraction) override;
    EaseAction* clone() const override;

  private:
    EaseAction(ActionInterval* action, EaseKind curve, float curveRate);
    RefPtr<ActionInterval> inner;
    EaseKind kind;
    float rate;
};

// Short forms.
inline EaseAction* EaseIn(ActionInterval* inner, float rate = 2) {
    return EaseAction::create(inner, EaseKind::In, rate);
}
inline EaseAction* EaseOut(ActionInterval* inner, float rate = 2) {
    return EaseAction::create(inner, EaseKind::Out, rate);
}
inline EaseAction* EaseInOut(ActionInterval* inner, float rate = 2) {
    return EaseAction::create(inner, EaseKind::InOut, rate);
}

}  // namespace engine
