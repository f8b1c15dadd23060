/*
 * Carries a touch through a widget and its ancestors, and implements layout, cloning and search
 * for the widget tree. The listener made by setTouchEnabled feeds the four onTouch handlers, which
 * show each step to the ancestors before telling the widget's own listeners. An ancestor that
 * intercepts the touch causes cancelTouch, and touchStolen then silences the rest of that touch
 * here. Layout runs from parent to child, started by a size change or by a direct call to
 * doLayout.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/Lookups.h"

namespace engine::ui {

Widget::~Widget() = default;

bool Widget::init() {
    setAnchorPoint({0, 0});
    return true;
}

void Widget::setTouchEnabled(bool enable) {
    if (enable == touchEnabled) return;
    touchEnabled = enable;
    if (!enable) {
        // The listener's lambdas hold a plain `this`, so it is taken out of the dispatcher before
        // the reference to it is dropped.
        if (touchListener) getEventDispatcher()->removeEventListener(touchListener.get());
        touchListener.reset();
        return;
    }
    touchListener = EventListenerTouchOneByOne::create();
    // setSwallowTouches may have been called while there was no listener; the stored choice is
    // applied to the new one here.
    touchListener->setSwallowTouches(swallowTouches);
    touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches = swallow;
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    // Cleared directly, so that the enabled and pressed changes reach onPressStateChanged as one
    // call.
    if (!enabled) highlighted = false;
    onPressStateChanged();
}

void Widget::setBright(bool value) {
    if (bright == value) return;
    bright = value;
    onPressStateChanged();
}

void Widget::setHighlighted(bool value) {
    if (highlighted == value) return;
    highlighted = value;
    onPressStateChanged();
}

void Widget::fireEvent(int event) {
    if (eventCallback) eventCallback(this, event);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!Node::hitTest(worldPoint)) return false;
    // `below` trails the walk by one step, so each ancestor is asked about its own direct child on
    // the path to this widget, not about the widget itself.
    const Node* below = this;
    for (const Node* ancestor = getParent(); ancestor; below = ancestor, ancestor = ancestor->getParent()) {
        const auto* holder = dynamic_cast<const Widget*>(ancestor);
        if (!holder) continue;
        // The qualified call tests the holder's box alone. The virtual hitTest would climb the
        // holder's ancestors as well, which this loop already does.
        if (holder->isClippingEnabled() && !holder->Node::hitTest(worldPoint)) return false;
        // What is not drawn cannot be touched: a page of a page view that lies out of sight may
        // still reach into the view with a child placed past its own edge.
        if (holder->leavesOut(below)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!enabled || !touchEnabled || !isVisibleInTree() || !hitTest(touch->getLocation())) return false;
    // Keep this widget alive through its own callbacks, which may remove it.
    RefPtr<Widget> self(this);
    touchBegan = touchMoved = touch->getLocation();
    // Reset before the touch is offered upwards, since an ancestor may take it as early as Began
    // and set the flag again.
    touchStolen = false;
    setHighlighted(true);
    propagateTouch(TouchEventType::Began, touch);
    if (!touchStolen && touchCallback) touchCallback(this, TouchEventType::Began);
    // A touch taken during Began is still claimed. The later events must keep arriving here,
    // because propagateTouch is what passes them on to the ancestor.
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    touchMoved = touch->getLocation();
    // Ancestors see the move first. If one takes it, cancelTouch has already dropped the pressed
    // look and sent Canceled, so nothing more is reported.
    propagateTouch(TouchEventType::Moved, touch);
    if (touchStolen) return;
    setHighlighted(hitTest(touchMoved));
    if (touchCallback) touchCallback(this, TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    touchEnded = touch->getLocation();
    propagateTouch(TouchEventType::Ended, touch);
    if (touchStolen) {
        touchStolen = false;
        return;
    }
    // The pressed look doubles as the record of whether the finger was last seen on the widget, so
    // it is read before being cleared. Sliding off and back on still clicks; lifting the finger
    // outside reports Canceled.
    const bool inside = highlighted;
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else if (touchCallback) {
        touchCallback(this, TouchEventType::Canceled);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> self(this);
    propagateTouch(TouchEventType::Canceled, touch);
    setHighlighted(false);
    if (!touchStolen && touchCallback) touchCallback(this, TouchEventType::Canceled);
    touchStolen = false;
}

void Widget::releaseUpEvent() {
    // Touch listeners hear Ended before the click listener runs.
    if (touchCallback) touchCallback(this, TouchEventType::Ended);
    if (clickCallback) clickCallback(this);
}

void Widget::cancelTouch() {
    // More than one ancestor may intercept, and one may do so again on later moves; the flag keeps
    // Canceled and onTouchTaken to one call per touch.
    if (touchStolen) return;
    touchStolen = true;
    setHighlighted(false);
    onTouchTaken();
    if (touchCallback) touchCallback(this, TouchEventType::Canceled);
}

void Widget::propagateTouch(TouchEventType type, Touch* touch) {
    // The walk goes on after an ancestor has intercepted, so views further out still see the
    // event.
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor)) {
            if (widget->interceptTouchEvent(type, this, touch)) cancelTouch();
        }
    }
}

bool Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {
    return false;
}

void Widget::setFrameRule(const FrameRule& rule) {
    frameRule = rule;
}

void Widget::onContentSizeChanged() {
    doLayout();
}

void Widget::doLayout() {
    const Size size = getContentSize();
    for (const RefPtr<Node>& node : getChildren()) {
        auto* child = dynamic_cast<Widget*>(node.get());
        if (!child) continue;
        const Size before = child->getContentSize();
        if (!child->frameRule.isEmpty()) {
            // Asked for before the resize below, so that the rule can fall back on the child's own
            // size.
            const Size natural = child->getNaturalSize();
            const FrameRule::Box box =
                child->frameRule.place(size.width, size.height, natural.width, natural.height);
            child->setContentSize({box.width, box.height});
            const Vec2 anchor = child->getAnchorPoint();
            // The rule yields the box's corner, while a node's position is that of its anchor. A
            // box at x 10, 100 wide, with anchor 0.5 puts the position at 60.
            child->setPosition(box.x + anchor.x * box.width, box.y + anchor.y * box.height);
        }
        // A child whose size changed has laid itself out already.
        if (child->getContentSize() == before) child->doLayout();
    }
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    // Common properties come first, then what the class adds, then the children, so a class can
    // rely on name, size and callbacks being in place when its own step runs.
    copy->copyProperties(*this);
    copy->copySpecialProperties(*this);
    copy->copyClonedWidgetChildren(*this);
    return copy;
}

void Widget::copyFrom(const Widget& source, bool withChildren) {
    copyProperties(source);
    copySpecialProperties(source);
    if (withChildren) copyClonedWidgetChildren(source);
}

void Widget::copyProperties(const Widget& source) {
    setName(source.getName());
    setTag(source.getTag());
    setTextMark(source.getTextMark());
    setUserObject(source.getUserObject());
    setAnchorPoint(source.getAnchorPoint());
    setContentSize(source.getContentSize());
    setPosition(source.getPosition());
    setScaleX(source.getScaleX());
    setScaleY(source.getScaleY());
    setRotation(source.getRotation());
    setVisible(source.isVisible());
    setLocalZOrder(source.getLocalZOrder());
    setOpacity(source.getOpacity());
    setColor(source.getColor());
    setCascadeOpacityEnabled(source.isCascadeOpacityEnabled());
    setCascadeColorEnabled(source.isCascadeColorEnabled());
    // Set before touches are enabled, so the copy's listener starts with the right swallow
    // setting.
    setSwallowTouches(source.swallowTouches);
    // Goes through the setter, which gives the copy a listener bound to itself instead of sharing
    // the source's.
    setTouchEnabled(source.touchEnabled);
    // Written straight to the fields, so onPressStateChanged does not run for these two here.
    enabled = source.enabled;
    bright = source.bright;
    clickCallback = source.clickCallback;
    touchCallback = source.touchCallback;
    eventCallback = source.eventCallback;
    callbackName = source.callbackName;
    callbackType = source.callbackType;
    frameRule = source.frameRule;
    layoutMargin = source.layoutMargin;
    marginSet = source.marginSet;
}

void Widget::copySpecialProperties(const Widget&) {}

void Widget::copyClonedWidgetChildren(const Widget& source) {
    for (const RefPtr<Node>& node : const_cast<Widget&>(source).getChildren()) {
        // Children that are plain nodes, not widgets, are left out of the copy.
        if (const auto* child = dynamic_cast<const Widget*>(node.get())) {
            if (Widget* copy = child->clone()) addChild(copy, child->getLocalZOrder());
        }
    }
}

Widget* Widget::findWidget(const std::string& wanted) const {
    if (getName() == wanted) return const_cast<Widget*>(this);
    for (const RefPtr<Node>& node : const_cast<Widget*>(this)->getChildren()) {
        if (auto* child = dynamic_cast<Widget*>(node.get())) {
            // A match inside an earlier child wins over a later sibling, even one nearer the top.
            if (Widget* found = child->findWidget(wanted)) return found;
        } else if (Node* deeper = node->getChildByName(wanted)) {
            if (auto* widget = dynamic_cast<Widget*>(deeper)) return widget;
        }
    }
    return nullptr;
}

Widget* Widget::getWidget(const std::string& wanted) const {
    Widget* found = findWidget(wanted);
    if (!found) reportMissingLookup(LookupKind::Widget, wanted, getName());
    return found;
}

}  // namespace engine::ui
