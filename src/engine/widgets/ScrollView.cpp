/*
 * Scrolls an inner container by keeping one ScrollMotion per axis and copying their positions into
 * it. Touches, whether the view's own or intercepted from a child, pass through handleBegan,
 * handleMoved and handleEnded into the motions, and update steps them once the finger is gone.
 * After a change the order is the same throughout: the container is moved, onScrolled runs, then
 * emit tells the listener, so that both see the new position. The limits derive from the view's
 * size, the content's scaled size and the boundaries, so whatever changes one of these calls
 * updateLimits.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Director.h"

namespace engine::ui {

namespace {

constexpr Color4B kScrollBarColour{0, 0, 0, 64};
constexpr float kScrollBarWidth = 6;
constexpr float kScrollBarInset = 4;
// The bar stays this many frames after the content stops.
constexpr int kScrollBarLingerFrames = 30;

// The one clock for touch times and drag samples, which are subtracted from each other.
double now() {
    return Director::getInstance()->getTotalTime();
}

}  // namespace

// The inner container draws only the children that overlap the view's visible box.
class ScrollView::Inner final : public Layout {
  public:
    static Inner* create() { return engine::create<Inner>(); }

    void visit(Renderer& renderer, const glm::mat4& parentTransform) override {
        if (!isVisible()) return;
        const glm::mat4 world = parentTransform * getNodeToParentTransform();
        draw(renderer, world);
        for (const RefPtr<Node>& child : getChildren()) {
            if (leavesOut(child.get())) continue;
            child->visit(renderer, world);
        }
    }

    // Rows wholly outside the view's visible box are not drawn; rows that only touch its edge are
    // not drawn either.
    bool leavesOut(const Node* child) const override {
        const auto* view = dynamic_cast<const ScrollView*>(getParent());
        if (!view || !child) return false;
        const Vec2 offset = getPosition() - getAnchorPointInPoints();
        const Size viewSize = view->getContentSize();
        // The view's box in the container's own coordinates. With the container at y -300 in a
        // view 200 high, it spans 300 to 500, so a row from 500 to 550 is left out.
        const Rect visible(-offset.x, -offset.y, viewSize.width, viewSize.height);
        const Rect box = child->getBoundingBox();
        return box.getMaxX() <= visible.getMinX() || box.getMinX() >= visible.getMaxX() ||
               box.getMaxY() <= visible.getMinY() || box.getMinY() >= visible.getMaxY();
    }

    // A child taken out of the container directly (a row's removeFromParent) is reported to the
    // view, so that a list forgets the row as it would through its own removal.
    void removeChild(Node* child, bool cleanup) override {
        // Read before the removal, after which the child may no longer name this container as its
        // parent.
        const bool mine = child && child->getParent() == this;
        // Keeps the child alive through the removal, since the view is still handed its pointer
        // afterwards.
        RefPtr<Node> keep(child);
        Layout::removeChild(child, cleanup);
        if (auto* view = dynamic_cast<ScrollView*>(getParent()); mine && view)
            view->onContainerChildRemoved(child);
    }

    // A list places its rows itself, against the inner size it has just set; here the rows only
    // lay out what they hold, so that no row is placed by its own frame rule first.
    void doLayout() override {
        const auto* view = dynamic_cast<const ScrollView*>(getParent());
        if (!view || !view->placesItsOwnChildren()) {
            Layout::doLayout();
            return;
        }
        for (const RefPtr<Node>& node : getChildren()) {
            if (auto* child = dynamic_cast<Widget*>(node.get())) child->doLayout();
        }
    }
};

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner = Inner::create();
    if (!inner) return false;
    // With the anchor at the corner, the container's position is its bottom-left corner, which the
    // limits rely on.
    inner->setAnchorPoint({0, 0});
    // Goes past this class's own addChild, which would put the container into itself.
    Node::addChild(inner.get());
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child) {
    inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container must stay for the view's whole life; other methods use it without a null
    // check.
    if (child == inner.get()) return;
    if (child && child->getParent() == inner.get()) {
        inner->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but leaves the container itself in place.
    inner->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::setDirection(ScrollDirection value) {
    direction = value;
    updateLimits();
}

// Sets the content's size, raised to at least the view's size on each axis. It ends by writing the
// position, which stops a glide or a timed scroll but not a drag.
void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    size.width = std::max(size.width, view.width);
    size.height = std::max(size.height, view.height);
    const Size before = inner->getContentSize();
    // The content's top stays where it was as the content grows or shrinks.
    const float top = inner->getPositionY() + before.height;
    inner->setContentSize(size);
    updateLimits();
    // In a view 200 high, content of 500 at y -300 has its top at 200. Grown to 800 it moves to
    // -600, and its top is still at 200.
    if (before.height > 0) {
        setInnerContainerPosition({inner->getPositionX(), top - size.height});
    } else {
        // Content that had no height has no place to keep, so it starts with its top showing. This
        // needs the limits updated above.
        setInnerContainerPosition({0, vertical.lowerLimit()});
    }
}

Size ScrollView::getInnerContainerSize() const {
    return inner->getContentSize();
}

// Writes the position unclamped and tells the listener nothing. Both motions are set as well as
// the container, because update copies their positions back over it.
void ScrollView::setInnerContainerPosition(Vec2 position) {
    horizontal.setPosition(position.x);
    vertical.setPosition(position.y);
    inner->setPosition(position);
    onScrolled();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner->getPosition();
}

void ScrollView::setBounceEnabled(bool enabled) {
    vertical.setBounceEnabled(enabled);
    horizontal.setBounceEnabled(enabled);
}

void ScrollView::setInertiaScrollEnabled(bool enabled) {
    vertical.setInertiaEnabled(enabled);
    horizontal.setInertiaEnabled(enabled);
}

void ScrollView::setTopBoundary(float y) {
    topBoundary = y;
    updateLimits();
}
void ScrollView::setBottomBoundary(float y) {
    bottomBoundary = y;
    updateLimits();
}
float ScrollView::getTopBoundary() const {
    // While no boundary is set the view's current height is used, so the top follows later changes
    // of size.
    return topBoundary.value_or(getContentSize().height);
}
void ScrollView::setLeftBoundary(float x) {
    leftBoundary = x;
    updateLimits();
}
void ScrollView::setRightBoundary(float x) {
    rightBoundary = x;
    updateLimits();
}
void ScrollView::resetBoundaries() {
    topBoundary.reset();
    rightBoundary.reset();
    bottomBoundary = leftBoundary = 0;
    updateLimits();
}

void ScrollView::updateLimits() {
    // A zoomed inner container covers its size times its scale.
    const Size content{inner->getContentSize().width * inner->getScaleX(),
                       inner->getContentSize().height * inner->getScaleY()};
    // The position is that of the bottom edge, so the top rests at its boundary when y is the
    // boundary less the height. For a view of 200 and content of 500 the range is -300, with the
    // top showing, to 0, with the bottom showing. Content shorter than the space between the
    // boundaries collapses the range to its lower end and so rests at the top.
    vertical.setLimits(getTopBoundary() - content.height, bottomBoundary);
    horizontal.setLimits(rightBoundary.value_or(getContentSize().width) - content.width, leftBoundary);
}

void ScrollView::onContentSizeChanged() {
    Layout::onContentSizeChanged();
    // Passing the old size again raises it to the new view size where needed, renews the limits
    // and keeps the content's top in place.
    setInnerContainerSize(inner->getContentSize());
}

void ScrollView::doLayout() {
    // The inner container lays its children out by their rules in the content's size.
    inner->doLayout();
}

bool ScrollView::isAutoScrolling() const {
    return vertical.isMoving() || horizontal.isMoving();
}

// Starts or makes a scroll on both axes; an axis that should stay is given its own current
// position, which also ends any glide on it. The position is not clamped here: a place out of
// range is left again by later updates on an axis the direction allows.
void ScrollView::scrollToPosition(Vec2 position, float seconds) {
    // Listeners read the position they are told of: the content moves first, then they hear of it.
    const ScrollEvents horizontalEvents = horizontal.scrollTo(position.x, seconds);
    const ScrollEvents verticalEvents = vertical.scrollTo(position.y, seconds);
    inner->setPosition(horizontal.position(), vertical.position());
    onScrolled();
    emit(horizontalEvents, false);
    emit(verticalEvents, true);
}

void ScrollView::scrollToTop(float seconds, bool) {
    // The top shows when the container is at its lowest, hence the lower limit.
    scrollToPosition({horizontal.position(), vertical.lowerLimit()}, seconds);
}
void ScrollView::scrollToBottom(float seconds, bool) {
    scrollToPosition({horizontal.position(), vertical.upperLimit()}, seconds);
}
void ScrollView::scrollToLeft(float seconds, bool) {
    // Horizontally the ends are the other way round from what their names suggest: the left edge
    // shows at the greatest x, the upper limit.
    scrollToPosition({horizontal.upperLimit(), vertical.position()}, seconds);
}
void ScrollView::scrollToRight(float seconds, bool) {
    scrollToPosition({horizontal.lowerLimit(), vertical.position()}, seconds);
}

void ScrollView::stopAutoScroll() {
    // This also takes a motion out of its drag phase; the next dragBy then begins a new drag by
    // itself.
    vertical.stop();
    horizontal.stop();
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::emit(ScrollEvents events, bool verticalAxis) {
    if (!scrollCallback || events == ScrollEvents::None) return;
    // The listener may drop the last outside reference to the view, which must live until the
    // remaining events are sent.
    RefPtr<Widget> self(this);
    if (has(events, ScrollEvents::Moved)) scrollCallback(this, ScrollEventType::Scrolling);
    if (verticalAxis) {
        if (has(events, ScrollEvents::ReachedLower)) scrollCallback(this, ScrollEventType::ScrollToTop);
        if (has(events, ScrollEvents::ReachedUpper)) scrollCallback(this, ScrollEventType::ScrollToBottom);
        if (has(events, ScrollEvents::BouncedLower)) scrollCallback(this, ScrollEventType::BounceTop);
        if (has(events, ScrollEvents::BouncedUpper)) scrollCallback(this, ScrollEventType::BounceBottom);
    } else {
        if (has(events, ScrollEvents::ReachedUpper)) scrollCallback(this, ScrollEventType::ScrollToLeft);
        if (has(events, ScrollEvents::ReachedLower)) scrollCallback(this, ScrollEventType::ScrollToRight);
        if (has(events, ScrollEvents::BouncedUpper)) scrollCallback(this, ScrollEventType::BounceLeft);
        if (has(events, ScrollEvents::BouncedLower)) scrollCallback(this, ScrollEventType::BounceRight);
    }
    // The end of a scroll is not announced while a finger still drags. handleEnded clears the flag
    // before the release, so a slow release that ends in rest is announced.
    if (has(events, ScrollEvents::Stopped) && !dragging)
        scrollCallback(this, ScrollEventType::AutoscrollEnded);
}

void ScrollView::update(float delta) {
    RefPtr<Widget> self(this);
    const bool movingVertically =
        direction == ScrollDirection::Vertical || direction == ScrollDirection::Both;
    const bool movingHorizontally =
        direction == ScrollDirection::Horizontal || direction == ScrollDirection::Both;
    const Vec2 before = inner->getPosition();
    // An axis the direction excludes is still stepped while it moves, so a scroll started in code,
    // or a glide begun before the direction changed, can finish.
    const ScrollEvents verticalEvents =
        movingVertically || vertical.isMoving() ? vertical.step(delta) : ScrollEvents::None;
    const ScrollEvents horizontalEvents =
        movingHorizontally || horizontal.isMoving() ? horizontal.step(delta) : ScrollEvents::None;
    const Vec2 after(horizontal.position(), vertical.position());
    // The motions own the position: one set directly on the container differs from theirs and is
    // overwritten here.
    if (after != before) {
        inner->setPosition(after);
        scrollBarFrames = kScrollBarLingerFrames;
        onScrolled();
    } else if (scrollBarFrames > 0 && !dragging) {
        --scrollBarFrames;
    }
    emit(verticalEvents, true);
    emit(horizontalEvents, false);
}

void ScrollView::visit(Renderer& renderer, const glm::mat4& parentTransform) {
    // The content is drawn first, so the bar lies on top of it.
    Layout::visit(renderer, parentTransform);
    if (!isVisible() || !scrollBarEnabled || scrollBarFrames <= 0) return;
    // A thin bar along the right edge shows where the view is in its content.
    const Size view = getContentSize();
    const Size content = inner->getContentSize();
    if (content.height <= view.height + 1) return;
    const glm::mat4 world = parentTransform * getNodeToParentTransform();
    // The bar's share of the view equals the view's share of the content: 200 in 500 gives a bar
    // of 80. It never gets shorter than 24 points, so it stays visible beside very long content.
    const float length = std::max(kScrollBarWidth * 4, view.height * view.height / content.height);
    const float travel = vertical.lowerLimit() - vertical.upperLimit();
    // Progress is 0 with the content's bottom showing and 1 with its top showing. The clamp holds
    // the bar at the end of its track while the content is pulled past a limit.
    const float progress =
        travel != 0 ? std::clamp((vertical.position() - vertical.upperLimit()) / travel, 0.0f, 1.0f) : 0;
    // For the view of 200 and bar of 80, y runs from 4 to 116, which leaves the inset free at both
    // ends.
    const float y = kScrollBarInset + progress * (view.height - length - 2 * kScrollBarInset);
    const glm::mat4 bar =
        glm::translate(world, glm::vec3(view.width - kScrollBarWidth - kScrollBarInset, y, 0));
    drawSolidBox(renderer, bar, *this, {kScrollBarWidth, length}, kScrollBarColour);
}

bool ScrollView::takesGesture(TouchGesture::Kind kind) const {
    switch (direction) {
        case ScrollDirection::Vertical:
            return kind == TouchGesture::Kind::DragVertical;
        case ScrollDirection::Horizontal:
            return kind == TouchGesture::Kind::DragHorizontal;
        case ScrollDirection::Both:
            return kind != TouchGesture::Kind::Tap;
        case ScrollDirection::None:
            break;
    }
    return false;
}

void ScrollView::handleBegan(Vec2 point) {
    touching = true;
    dragging = false;
    touchStart = now();
    gesture.begin(point.x, point.y, touchStart);
    // A finger put down catches moving content at once, before it is known whether the touch is a
    // tap or a drag.
    if (isAutoScrolling()) {
        vertical.stop();
        horizontal.stop();
    }
}

bool ScrollView::handleMoved(Vec2 point, Vec2 previous) {
    if (!touching) return false;
    const TouchGesture::Kind kind = gesture.move(point.x, point.y);
    if (!dragging) {
        // The direction is checked only until the drag begins; after that, no change in the
        // gesture's kind takes the drag away.
        if (!scrollingEnabled || !takesGesture(kind)) return false;
        dragging = true;
        // Both axes begin, whatever the direction, so that it can change while the finger is down.
        // An axis that is never moved ends the drag with speed 0.
        vertical.beginDrag(now());
        horizontal.beginDrag(now());
        // The part of the move inside the slop is taken along too, so the content meets the finger.
        previous = {gesture.startX(), gesture.startY()};
    }
    // Scrolling switched off in mid-drag holds the content still but keeps the drag, so the later
    // release is still handled.
    if (!scrollingEnabled) return true;
    const Vec2 delta = filterDragDelta(point - previous);
    const double time = now();
    const ScrollEvents verticalEvents =
        direction == ScrollDirection::Vertical || direction == ScrollDirection::Both
            ? vertical.dragBy(delta.y, time)
            : ScrollEvents::None;
    const ScrollEvents horizontalEvents =
        direction == ScrollDirection::Horizontal || direction == ScrollDirection::Both
            ? horizontal.dragBy(delta.x, time)
            : ScrollEvents::None;
    inner->setPosition(horizontal.position(), vertical.position());
    scrollBarFrames = kScrollBarLingerFrames;
    onScrolled();
    emit(verticalEvents, true);
    emit(horizontalEvents, false);
    return true;
}

void ScrollView::handleEnded() {
    if (!touching) return;
    // Cleared first, so a second end of the same touch, or one after onTouchTaken, does nothing.
    touching = false;
    touchDuration = static_cast<float>(now() - touchStart);
    if (dragging) {
        // Must be cleared before the call below, as emit holds back the end of a scroll while it
        // is set.
        dragging = false;
        onDragReleased();
    }
}

void ScrollView::onDragReleased() {
    emit(vertical.endDrag(now()), true);
    emit(horizontal.endDrag(now()), false);
    if (swipeReveal <= 0.0f) return;
    // The row settles open or closed instead of gliding on.
    constexpr float kSwipeSettleSeconds = 0.15f;
    // With a reveal of 120, a row let go at x -75 goes on to -120 and one let go at -40 goes back
    // to 0.
    const bool open = horizontal.position() < -kSwipeOpenThreshold;
    // Replaces the motion endDrag has just started. The range must reach as far as the reveal, or
    // the row returns into range after opening.
    scrollToPosition({open ? -swipeReveal : 0.0f, vertical.position()}, kSwipeSettleSeconds);
}

bool ScrollView::isSwipeOpen() const {
    // True for any place left of closed, so also while the row is only partly open.
    return swipeReveal > 0.0f && horizontal.position() < 0.0f;
}

void ScrollView::closeSwipe() {
    scrollToPosition({0.0f, vertical.position()}, 0.0f);
}

void ScrollView::onTouchTaken() {
    // An outer view took the drag: this one lets go without a fling.
    if (dragging) {
        // A time one second ahead makes every sample too old to count, so the speed comes out as
        // 0. The drag must still be ended: a motion left in its drag phase ignores step and would
        // never return from past an end.
        vertical.endDrag(now() + 1);
        horizontal.endDrag(now() + 1);
    }
    touching = false;
    dragging = false;
}

bool ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // Touches on the view itself arrive through its onTouch methods and must not be handled twice.
    if (sender == this || !isEnabled() || !isVisibleInTree()) return false;
    switch (type) {
        case TouchEventType::Began:
            handleBegan(touch->getLocation());
            return false;
        case TouchEventType::Moved: {
            const bool wasDragging = dragging;
            const bool nowDragging = handleMoved(touch->getLocation(), touch->getPreviousLocation());
            // True only on the move that turns the touch into a drag, so the sender learns of the
            // takeover once.
            return nowDragging && !wasDragging;
        }
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            handleEnded();
            return false;
    }
    return false;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    setHighlighted(false);
    handleBegan(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    // Told before this view moves: if onTouchTaken is called on it meanwhile, handleMoved finds no
    // touch and does nothing.
    propagateTouch(TouchEventType::Moved, touch);
    handleMoved(touch->getLocation(), touch->getPreviousLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    propagateTouch(TouchEventType::Ended, touch);
    // Read before handleEnded clears the flag. A touch that became a drag, or was taken by another
    // view, is no tap.
    const bool tapped = touching && !dragging;
    handleEnded();
    if (tapped) releaseUpEvent();
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    propagateTouch(TouchEventType::Canceled, touch);
    // A cancelled touch never clicks, but a drag is still released as usual and may glide on.
    handleEnded();
}

void ScrollView::copySpecialProperties(const Widget& widget) {
    Layout::copySpecialProperties(widget);
    const auto* source = dynamic_cast<const ScrollView*>(&widget);
    if (!source) return;
    direction = source->direction;
    scrollCallback = source->scrollCallback;
    topBoundary = source->topBoundary;
    bottomBoundary = source->bottomBoundary;
    leftBoundary = source->leftBoundary;
    rightBoundary = source->rightBoundary;
    scrollingEnabled = source->scrollingEnabled;
    scrollBarEnabled = source->scrollBarEnabled;
    swipeReveal = source->swipeReveal;
    setBounceEnabled(source->isBounceEnabled());
    // The order matters: the limits need the content's size, and the position goes last because it
    // is written to the motions and passed to onScrolled.
    inner->setContentSize(source->inner->getContentSize());
    updateLimits();
    setInnerContainerPosition(source->getInnerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget& source) {
    const auto* view = dynamic_cast<const ScrollView*>(&source);
    if (!view) return;
    // The rows are children of the source's container, not of the source. The copy has a container
    // of its own, so only the rows are cloned, with their z-order; nodes that are not widgets are
    // left out.
    for (const RefPtr<Node>& node : view->inner->getChildren()) {
        if (const auto* child = dynamic_cast<const Widget*>(node.get())) {
            if (Widget* copy = child->clone()) addChild(copy, child->getLocalZOrder());
        }
    }
}

}  // namespace engine::ui
