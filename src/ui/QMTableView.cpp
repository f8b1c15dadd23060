/*
 * Replaces the scroll view's inertia with a glide of its own. Dragging stores the last move, the
 * release schedules a step that repeats and damps that move, and the glide ends when it is spent,
 * runs past the bounce inset or meets a new touch. While it runs, the decelerating flag holds back
 * the base class's update; after it ends by itself, the content is scrolled back between its two
 * limits. The end of a touch also tells the listener when the content was pulled beyond the bounce
 * inset.
 */
#include "ui/QMTableView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kDecelerationKey = "deaccelerateScrolling";

}  // namespace

QMTableView* QMTableView::create(engine::ui::TableViewDataSource* source, engine::Size viewSize,
                                 engine::Node* container) {
    QMTableView* table = create();
    if (!table) return nullptr;
    table->setContentSize(viewSize);
    // The optional container moves with the content and, at order -1, is drawn behind children of
    // order 0 and up.
    if (container) {
        container->setPosition(0, 0);
        table->getInnerContainer()->addChild(container, -1);
    }
    table->setDataSource(source);
    table->reloadData();
    return table;
}

engine::Vec2 QMTableView::maxContainerOffset() const {
    return offsetPoint;
}

// The offset at which the content's far end meets the view's. A view 600 high over content 1000
// high, at scale 1 and with a zero offsetPoint, gives -400; content only 400 high gives 200, which
// lies above the maximum of 0.
engine::Vec2 QMTableView::minContainerOffset() const {
    const engine::Size view = getContentSize();
    const engine::ui::Layout* container = getInnerContainer();
    const engine::Size content = container->getContentSize();
    return {view.width - content.width * container->getScaleX() - offsetPoint.x,
            view.height - content.height * container->getScaleY() - offsetPoint.y};
}

// With bouncing off the inset is zero, so the glide ends right at the limits.
engine::Size QMTableView::bounceInset() const {
    if (!isBounceEnabled()) return {0, 0};
    const engine::Size view = getContentSize();
    return {view.width * kBounceInsetFraction, view.height * kBounceInsetFraction};
}

engine::Vec2 QMTableView::filterDragDelta(engine::Vec2 delta) {
    // The glide after the finger lifts starts from the last move, along the table's direction.
    const engine::ui::ScrollDirection direction = getDirection();
    // The axis the table does not scroll along is set to zero, so it can neither drift in the
    // glide nor keep it from counting as spent.
    scrollDistance = {direction == engine::ui::ScrollDirection::Vertical ? 0.0f : delta.x,
                      direction == engine::ui::ScrollDirection::Horizontal ? 0.0f : delta.y};
    return delta;
}

void QMTableView::onDragReleased() {
    // The table glides by its own deceleration instead of the scroll view's inertia.
    vertical.stop();
    horizontal.stop();
    decelerating = true;
    schedule([this](float seconds) { deaccelerateScrolling(seconds); }, kDecelerationKey);
}

void QMTableView::update(float delta) {
    // While the table glides the scroll view must not pull the content back under it.
    if (!decelerating) TableView::update(delta);
}

void QMTableView::deaccelerateScrolling(float /*seconds*/) {
    // A new touch takes over at once, and the content is left where it is for the finger to move.
    if (isDragging() || isTouching()) {
        stopDeceleration();
        return;
    }
    const engine::Vec2 position = getInnerContainerPosition() + scrollDistance;
    // The move is damped after it is used, so the first step repeats the finger's last move in
    // full; a move of 20 at rate r goes 20, 20r, 20r² and so on.
    scrollDistance = scrollDistance * kDecelerationRate;
    setInnerContainerPosition(position);

    const engine::Vec2 lowest = minContainerOffset();
    const engine::Vec2 highest = maxContainerOffset();
    const engine::Size inset = bounceInset();
    // Only the axes the table scrolls along have ends to meet: a vertical table's width is the
    // view's, so its x always sits on both of its offsets.
    const engine::ui::ScrollDirection direction = getDirection();
    const bool alongX = direction == engine::ui::ScrollDirection::Horizontal ||
                        direction == engine::ui::ScrollDirection::Both;
    const bool alongY = direction != engine::ui::ScrollDirection::Horizontal;
    // With limits of -400 and 0 and an inset of 60, a vertical glide ends at -460 or lower, or at
    // 60 or higher.
    const bool atEndX =
        alongX && (position.x <= lowest.x - inset.width || position.x >= highest.x + inset.width);
    const bool atEndY =
        alongY && (position.y <= lowest.y - inset.height || position.y >= highest.y + inset.height);
    const bool spent =
        std::fabs(scrollDistance.x) <= kStopDistance && std::fabs(scrollDistance.y) <= kStopDistance;
    if (spent || atEndX || atEndY) {
        // Stopping first clears the flag, so the base update runs again while the content scrolls
        // back.
        stopDeceleration();
        relocateContainer();
    }
}

// Flag and schedule go together: a flag left set without the step would keep the base update
// switched off.
void QMTableView::stopDeceleration() {
    decelerating = false;
    unschedule(kDecelerationKey);
}

void QMTableView::relocateContainer() {
    const engine::Vec2 lowest = minContainerOffset();
    const engine::Vec2 highest = maxContainerOffset();
    const engine::Vec2 position = getInnerContainerPosition();
    // std::clamp needs its lower bound not above its upper one. Content shorter than the view has
    // limits such as 200 and 0, and taking the smaller as the lower bound pins it at 0.
    const engine::Vec2 inside{std::clamp(position.x, std::min(lowest.x, highest.x), highest.x),
                              std::clamp(position.y, std::min(lowest.y, highest.y), highest.y)};
    if (inside != position) scrollToPosition(inside, kRelocateSeconds);
}

void QMTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Holds the table through the call, since the base handler or the listener may drop it.
    engine::RefPtr<engine::ui::Widget> self(this);
    TableView::onTouchEnded(touch, event);
    if (!listener) return;
    const float y = getInnerContainerPosition().y;
    const float inset = bounceInset().height;
    // Strictly beyond the inset: with a limit of -400 and an inset of 60, -461 is reported and
    // -460 is not.
    if (y < minContainerOffset().y - inset) {
        listener(this, kPulledBelowLowerBounce);
    } else if (y > maxContainerOffset().y + inset) {
        listener(this, kPulledAboveUpperBounce);
    }
}

void QMTableView::initScrollBar() {
    // A repeated call keeps the first bar, so the table never has two.
    if (scrollBar) return;
    scrollBar = QMScrollBar::create();
    // The bar sits on the view itself, not in the content that scrolls.
    Node::addChild(scrollBar.get(), kScrollBarOrder);  // NOLINT(bugprone-parent-virtual-call)
}

void QMTableView::updateScrollBar(engine::Vec2 offset) {
    // Before initScrollBar there is no bar, and the offset is ignored.
    if (scrollBar) scrollBar->onScrolled(offset);
}
