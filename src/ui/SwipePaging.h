#pragma once
// Paging a list sideways: a horizontal drag moves the list with the finger (its own scrolling held
// still), and on release it either snaps back or slides off a whole width to the previous or the next
// page, after which the screen loads that page and puts the list back. A drag that starts vertical
// stays the list's own scroll. The first and last page cannot be dragged past.
#include <functional>
#include <memory>

#include "engine/scene/Geometry.h"

namespace engine {
class EventListenerTouchOneByOne;
}
namespace engine::ui {
class ListView;
enum class TouchEventType;
}  // namespace engine::ui
class BaseLayer;

// After a page change the screen places its list a width aside; this slides it back to x 0, after
// which it scrolls again and rests there.
void slideSwipedListBack(BaseLayer& screen, engine::ui::ListView* list);

// Where the screen stands among its pages.
struct SwipePages {
    int page = 0;
    int first = 0;
    int last = 0;
};

// Which way a page change went: the previous page (content off to the right) or the next.
enum PageSwipe : int { kSwipeToPrevious = 1, kSwipeToNext = 2 };

class SwipePaging {
  public:
    // The tag of the slide that snaps the list back or pages it aside.
    static constexpr int kSnapActionTag = 9999;
    // A drag shorter than this is no gesture yet.
    static constexpr float kGestureStart = 20;
    // A release after a drag this short in time pages at any distance.
    static constexpr float kQuickSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr int kBusyFramesWhileSwiping = 30;

    explicit SwipePaging(BaseLayer& screen);
    ~SwipePaging();
    SwipePaging(const SwipePaging&) = delete;
    SwipePaging& operator=(const SwipePaging&) = delete;

    // One touch event of the list, at `point`.
    void onTouch(engine::ui::TouchEventType type, engine::Vec2 point, engine::ui::ListView* list,
                 SwipePages pages);
    // Watches every touch that starts on `list`, without taking it from the list or its rows.
    void watch(engine::ui::ListView* list, std::function<SwipePages()> pages);

    bool isTouching() const { return touching; }
    bool hasMoved() const { return swipeMoved; }
    // The list's x where it rests between gestures.
    float restingPositionX() const { return restingX; }

  private:
    void slideTo(engine::ui::ListView* list, float x, int direction);

    BaseLayer& screen;
    engine::Vec2 touchBeganPos{0, 0};
    float lastTouchX = 0;
    float restingX = 0;
    double touchStarted = 0;
    bool touching = false;
    bool swipeMoved = false;
    bool verticalScrollChosen = false;
    engine::EventListenerTouchOneByOne* watcher = nullptr;
};
