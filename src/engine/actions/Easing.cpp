/*
 * Reshapes the fraction of an inner action before passing it on. EaseAction takes the inner
 * action's duration as its own and calls the inner update directly, so the inner action's own
 * clock is not used. ease maps 0 to 0 and 1 to 1 for every curve, but between these ends the back
 * and elastic curves can leave that range, and the inner action has to accept such fractions.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Sets how far the back curves swing out: with this value BackIn drops to about -0.1 near t =
// 0.42.
constexpr float kBackOvershoot = 1.70158f;
// Length of one full swing of the elastic curve, as a share of the whole duration.
constexpr float kElasticPeriod = 0.3f;

// Four parabolas joined where each reaches 1. Subtracting from t moves the arc's lowest point to
// 0, and the added constant is its height there. At t = 2 / 2.75 the third arc gives 0.0625 +
// 0.9375 = 1, where the second one ended.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float ease(EaseKind kind, float t, float rate) {
    if (t <= 0) return 0;
    // Fixes the end exactly, which the formulas alone would not do: ExponentialOut at 1 would give
    // 1 - 1/1024.
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (kind) {
        case EaseKind::In:
            return std::pow(t, rate);
        case EaseKind::Out:
            // rate must not be 0 here. A rate of 1 leaves the fraction unchanged; with rate 2, t =
            // 0.25 gives 0.5.
            return std::pow(t, 1 / rate);
        case EaseKind::InOut:
            // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            return t < 0.5f ? 0.5f * std::pow(t * 2, rate) : 1 - 0.5f * std::pow((1 - t) * 2, rate);
        case EaseKind::SineIn:
            return 1 - std::cos(t * pi / 2);
        case EaseKind::SineOut:
            return std::sin(t * pi / 2);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(pi * t) - 1);
        case EaseKind::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        case EaseKind::BackIn:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case EaseKind::BackOut: {
            const float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case EaseKind::ElasticOut:
            // The shift by a quarter period makes the sine -1 at t = 0, so the curve begins at 0;
            // the power of two then shrinks the swings around 1.
            return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * pi * 2 / kElasticPeriod) + 1;
        case EaseKind::BounceOut:
            return bounceOut(t);
    }
    return t;
}

// The duration is read from the parameter because the base class is constructed before inner is
// set.
EaseAction::EaseAction(ActionInterval* action, EaseKind curve, float curveRate)
    : ActionInterval(action->getDuration()), inner(action), kind(curve), rate(curveRate) {}

EaseAction* EaseAction::create(ActionInterval* inner, EaseKind kind, float rate) {
    if (!inner) return nullptr;
    auto* action = new EaseAction(inner, kind, rate);
    action->autorelease();
    return action;
}

EaseAction* EaseAction::clone() const {
    return create(static_cast<ActionInterval*>(inner->clone()), kind, rate);
}

void EaseAction::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    inner->startWithTarget(node);
}

void EaseAction::stop() {
    inner->stop();
    ActionInterval::stop();
}

void EaseAction::update(float fraction) {
    // With BackIn, a MoveTo from x = 0 to 100 first backs up to about -10 before it goes forward.
    inner->update(ease(kind, fraction, rate));
}

}  // namespace engine
