#pragma once
// A view that scrolls an inner container under the finger, with inertia and a bounce past its
// ends. The boundaries where the content comes to rest can be moved (a pull-to-refresh header
// moves the top one), the inner position can be written, the direction can change while a finger
// is down, and drags that begin on a child button scroll the view while taps still click. Children
// outside the visible box are not drawn.
#include <functional>

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollMotion.h"
#include "engine/widgets/TouchGesture.h"

namespace engine::ui {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEventType {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    AutoscrollEnded,
};

class ScrollView : public Layout {
  public:
    using ScrollCallback = std::function<void(Widget* sender, ScrollEventType type)>;

    static ScrollView* create() { return engine::create<ScrollView>(); }
    bool init() override;
    std::string_view getDescription() const override { return "ScrollView"; }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Layout* getInnerContainer() const { return inner.get(); }

    virtual void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return direction; }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // Where the inner container's bottom-left corner sits in the view; any value may be written.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled);
    bool isBounceEnabled() const { return vertical.isBounceEnabled(); }
    void setInertiaScrollEnabled(bool enabled);
    // The y at which the content's top comes to rest (normally the view's height) and the one at
    // which its bottom comes to rest (normally 0); the x of its left and right edges likewise.
    void setTopBoundary(float y);
    void setBottomBoundary(float y);
    float getTopBoundary() const;
    float getBottomBoundary() const { return bottomBoundary; }
    void setLeftBoundary(float x);
    void setRightBoundary(float x);
    void resetBoundaries();

    // False stops the content from following the finger (touches still reach the children).
    void setScrollingEnabled(bool enabled) { scrollingEnabled = enabled; }
    bool isScrollingEnabled() const { return scrollingEnabled; }
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled; }
    // True while a finger is down on the view or on one of its children.
    bool isTouching() const { return touching; }
    // How long the finger was down during the last gesture, in seconds.
    float getTouchDuration() const { return touchDuration; }
    bool isDragging() const { return dragging; }
    bool isAutoScrolling() const;

    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    // Scrolls the inner container to a position over some seconds (0 jumps).
    void scrollToPosition(Vec2 position, float seconds);
    void jumpToTop() { scrollToTop(0); }
    void jumpToBottom() { scrollToBottom(0); }
    void stopAutoScroll();

    void addScrollEventListener(ScrollCallback callback) { scrollCallback = std::move(callback); }

    // A row that a swipe to the left opens: a horizontal slide that ends more than
    // kSwipeOpenThreshold points left of the closed place scrolls the content open by `distance`,
    // uncovering what lies under the view's right edge; any other slide scrolls it back closed.
    // Zero turns it off.
    static constexpr float kSwipeOpenThreshold = 60.0f;
    void setSwipeLeftReveal(float distance) { swipeReveal = distance; }
    float getSwipeLeftReveal() const { return swipeReveal; }
    bool isSwipeOpen() const;
    // Jumps back to the closed place.
    void closeSwipe();

    void onEnter() override;
    void update(float delta) override;
    void visit(Renderer& renderer, const glm::mat4& parentTransform) override;
    void doLayout() override;

    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

  protected:
    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget& source) override;
    void copyClonedWidgetChildren(const Widget& source) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onContentSizeChanged() override;
    void onTouchTaken() override;
    // True when the view places the inner container's children itself (a list's rows), so the
    // inner container must not place them by their frame rules when its size changes.
    virtual bool placesItsOwnChildren() const { return false; }
    // A child of the inner container was removed, by whatever path.
    virtual void onContainerChildRemoved(Node* /*child*/) {}
    // Called when a drag, inertia or animated scroll moved the content.
    virtual void onScrolled() {}
    // Called when a finger lifts after dragging; starts the inertia. A page view snaps here instead.
    virtual void onDragReleased();
    // Each move of a drag passes through here first; a list that resists the finger scales it.
    virtual Vec2 filterDragDelta(Vec2 delta) { return delta; }
    // Whether a drag along this kind of gesture belongs to this view.
    bool takesGesture(TouchGesture::Kind kind) const;
    void updateLimits();
    void emit(ScrollEvents events, bool verticalAxis);
    void handleBegan(Vec2 point);
    // Returns whether the view is now dragging.
    bool handleMoved(Vec2 point, Vec2 previous);
    void handleEnded();

    ScrollMotion vertical;
    ScrollMotion horizontal;

  private:
    class Inner;
    RefPtr<Layout> inner;
    ScrollDirection direction = ScrollDirection::Vertical;
    ScrollCallback scrollCallback;
    TouchGesture gesture;
    std::optional<float> topBoundary;
    float bottomBoundary = 0;
    float leftBoundary = 0;
    std::optional<float> rightBoundary;
    bool scrollingEnabled = true;
    float swipeReveal = 0.0f;
    bool scrollBarEnabled = true;
    bool touching = false;
    bool dragging = false;
    double touchStart = 0;
    float touchDuration = 0;
    int scrollBarFrames = 0;
};

}  // namespace engine::ui
