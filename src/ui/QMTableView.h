#pragma once
// A table view that glides on after a fling by its own deceleration, with container offsets of its
// own and an event when a drag ends pulled past either bounce limit (for a refresh or a next page).
#include <functional>

#include "engine/scene/Geometry.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/TableView.h"
#include "ui/QMScrollBar.h"

class QMTableView : public engine::ui::TableView {
  public:
    // What the event listener is told when a drag ends.
    static constexpr int kPulledBelowLowerBounce = 5;
    static constexpr int kPulledAboveUpperBounce = 6;
    // Each frame of the glide keeps this much of the last frame's distance.
    static constexpr float kDecelerationRate = 0.95f;
    // The glide ends once a frame moves no more than this in both directions.
    static constexpr float kStopDistance = 1.0f;
    // With bouncing on, the content may glide this fraction of the view past its ends.
    static constexpr float kBounceInsetFraction = 0.2f;
    static constexpr float kRelocateSeconds = 0.2f;
    static constexpr int kScrollBarOrder = 2;

    using EventListener = std::function<void(QMTableView* table, int event)>;

    static QMTableView* create() { return engine::create<QMTableView>(); }
    // A table of the view size over the data source. The container, when given, scrolls with the
    // cells behind them.
    static QMTableView* create(engine::ui::TableViewDataSource* source, engine::Size viewSize,
                               engine::Node* container);
    std::string_view getDescription() const override { return "QMTableView"; }

    // Where the container's corner may rest: the largest offset is the stored offset point, the
    // smallest is where the content's far end meets the view's.
    engine::Vec2 maxContainerOffset() const;
    engine::Vec2 minContainerOffset() const;
    void setContainerOffsetPoint(engine::Vec2 point) { offsetPoint = point; }
    // How far past the offsets the content may glide: a share of the view when bouncing, else none.
    engine::Size bounceInset() const;

    // One frame of the glide after a fling.
    void deaccelerateScrolling(float seconds);
    bool isDecelerating() const { return decelerating; }
    engine::Vec2 getScrollDistance() const { return scrollDistance; }

    void addEventListener(EventListener callback) { listener = std::move(callback); }
    void initScrollBar();
    void updateScrollBar(engine::Vec2 offset);
    QMScrollBar* getScrollBar() const { return scrollBar.get(); }

    void update(float delta) override;

  protected:
    Widget* createCloneInstance() const override { return QMTableView::create(); }
    engine::Vec2 filterDragDelta(engine::Vec2 delta) override;
    void onDragReleased() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  private:
    void stopDeceleration();
    // Moves the container back inside its offsets.
    void relocateContainer();

    engine::Vec2 offsetPoint{0, 0};
    engine::Vec2 scrollDistance{0, 0};
    bool decelerating = false;
    EventListener listener;
    engine::RefPtr<QMScrollBar> scrollBar;
};
