#pragma once
// Plays one named timeline of a layout on the widgets of a loaded tree: each track drives one
// property of the widget it names, found depth-first under the node the action runs on. Positions
// move relative to where the layout placed the widget when the timeline started.
#include <map>
#include <memory>
#include <string>

#include "engine/actions/Action.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/scene/Geometry.h"

namespace engine::ui {

class TimelineAction : public FiniteTimeAction {
  public:
    static TimelineAction* create(std::shared_ptr<const LayoutDocument> document,
                                  const TimelineSpec& timeline);

    void startWithTarget(Node* node) override;
    bool isDone() const override;
    void step(float delta) override;
    void update(float fraction) override;
    TimelineAction* clone() const override;
    const std::string& getTimelineName() const { return timeline->name; }

  private:
    TimelineAction(std::shared_ptr<const LayoutDocument> owner, const TimelineSpec* declared);
    void applyAt(float seconds);

    // The document keeps the timeline alive while the action runs.
    std::shared_ptr<const LayoutDocument> document;
    const TimelineSpec* timeline;
    float elapsed = 0;
    std::map<std::string, Vec2> startPositions;
};

}  // namespace engine::ui
