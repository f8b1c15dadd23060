#pragma once
// Moves a ProgressTimer's percentage from its current value (or a given one) to a target.
#include "engine/actions/Action.h"

namespace engine {

class ProgressTo : public ActionInterval {
  public:
    static ProgressTo* create(float seconds, float percent);
    static ProgressTo* create(float seconds, float fromPercent, float toPercent);
    void startWithTarget(Node* node) override;
    void update(float fraction) override;
    ProgressTo* clone() const override;

  private:
    ProgressTo(float seconds, bool fromGiven, float fromPercent, float toPercent)
        : ActionInterval(seconds), hasFrom(fromGiven), from(fromPercent), to(toPercent) {}
    bool hasFrom;
    float from;
    float to;
    float start = 0;
};

}  // namespace engine
