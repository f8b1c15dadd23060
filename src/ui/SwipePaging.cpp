/*
 * Turns the touches on a list into page changes. A touch listener feeds onTouch, which decides
 * once per gesture between a sideways drag and the list's own scroll, shifts the list from its
 * resting x, and on release picks a slide. The slide ends in a callback on the screen: one for a
 * list that came back, another, with the direction, for a page change. The resting x, the touch's
 * start and the two gesture flags are shared across the events, so Began has to come before Moved
 * and Ended.
 */
#include "ui/SwipePaging.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "engine/widgets/ListView.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"

namespace {

double now() {
    return engine::Director::getInstance()->getTotalTime();
}

// The watcher hears touches before the widgets do, and leaves them to the widgets.
constexpr int kWatcherPriority = -1;

}  // namespace

SwipePaging::SwipePaging(BaseLayer& owner) : screen(owner) {}

// The listener's functions hold a pointer to this object, so it must be taken off before the
// object goes.
SwipePaging::~SwipePaging() {
    if (watcher) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(watcher);
}

void SwipePaging::watch(engine::ui::ListView* list, std::function<SwipePages()> pages) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // One listener at most is kept: watching again replaces the earlier one, and a null list just
    // ends the watch.
    if (watcher) dispatcher->removeEventListener(watcher);
    watcher = nullptr;
    if (!list) return;
    watcher = engine::EventListenerTouchOneByOne::create();
    const UiRef<engine::ui::ListView> watched(&screen, list);
    auto forward = [this, watched, pages](engine::ui::TouchEventType type, engine::Touch* touch) {
        // The page numbers are asked for at every event, so a page change between two touches
        // needs no new watch. A list that is gone by then is skipped.
        if (engine::ui::ListView* view = watched.get()) onTouch(type, touch->getLocation(), view, pages());
    };
    watcher->onTouchBegan = [watched, forward](engine::Touch* touch, engine::Event*) {
        engine::ui::ListView* view = watched.get();
        if (!view || !view->isVisibleInTree() || !view->hitTest(touch->getLocation())) return false;
        forward(engine::ui::TouchEventType::Began, touch);
        return true;
    };
    watcher->onTouchMoved = [forward](engine::Touch* touch, engine::Event*) {
        forward(engine::ui::TouchEventType::Moved, touch);
    };
    watcher->onTouchEnded = [forward](engine::Touch* touch, engine::Event*) {
        forward(engine::ui::TouchEventType::Ended, touch);
    };
    watcher->onTouchCancelled = [forward](engine::Touch* touch, engine::Event*) {
        forward(engine::ui::TouchEventType::Canceled, touch);
    };
    dispatcher->addEventListenerWithFixedPriority(watcher, kWatcherPriority);
}

void SwipePaging::onTouch(engine::ui::TouchEventType type, engine::Vec2 point, engine::ui::ListView* list,
                          SwipePages pages) {
    if (!list) return;
    const bool snapping = list->getActionByTag(kSnapActionTag) != nullptr;
    const float width = list->getContentSize().width;
    switch (type) {
        case engine::ui::TouchEventType::Began:
            if (!touching) {
                touchBeganPos = point;
                lastTouchX = point.x;
                touchStarted = now();
                // While a snap slide runs, the list stands somewhere between two places, so its x
                // must not be taken as the resting one. The value from before the slide is kept.
                if (!snapping) restingX = list->getPositionX();
                touching = true;
            }
            break;
        case engine::ui::TouchEventType::Moved: {
            const engine::Vec2 moved = point - touchBeganPos;
            // The distance is measured in a straight line from where the touch began: 12 across
            // and 16 down make exactly 20, which is still no gesture.
            if (snapping || !touching || std::hypot(moved.x, moved.y) <= kGestureStart ||
                verticalScrollChosen)
                break;
            // Once the list has moved sideways, the drag stays a swipe even if the finger then
            // goes mostly up or down. Once the vertical scroll is chosen, the test above ends
            // every further move until release.
            if (swipeMoved || std::abs(moved.x) > std::abs(moved.y)) {
                // On the first page a drag to the right shifts nothing, and on the last page
                // neither does one to the left. With a single page, first and last are equal and
                // both directions are held.
                const bool towardsPrevious = moved.x > 0 && pages.page != pages.first;
                const bool towardsNext = moved.x < 0 && pages.page != pages.last;
                if (towardsPrevious || towardsNext) {
                    list->setScrollingEnabled(false);
                    list->setScrollBarEnabled(false);
                    BaseScene::setClickBusy(kBusyFramesWhileSwiping);
                    // The list moves by the finger's step since the last applied move, and at most
                    // one width from rest. With a width of 600, a list 590 to the right and a step
                    // of 30 give 620, which is cut to 600.
                    const float offset =
                        std::clamp(list->getPositionX() - restingX + (point.x - lastTouchX), -width, width);
                    list->setPositionX(restingX + offset);
                    lastTouchX = point.x;
                    swipeMoved = true;
                }
            } else {
                verticalScrollChosen = true;
                list->setScrollingEnabled(true);
                list->setScrollBarEnabled(true);
            }
            break;
        }
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Canceled: {
            touching = false;
            const float offset = list->getPositionX() - restingX;
            if (offset == 0) {
                list->setScrollingEnabled(true);
            } else if (!snapping) {
                const double held = now() - touchStarted;
                const bool quick = held > 0 && held < kQuickSeconds;
                const bool towardsRight = point.x > touchBeganPos.x;
                // A slow release needs a third of the width: at 600, a drag of 150 to the right
                // slides back and one of 250 goes to the previous page. Under 0.2 seconds, 30 is
                // enough. When the finger ends on one side of its start but the list still stands
                // on the other, the list returns to rest.
                if (towardsRight) {
                    if (offset < 0 || (!quick && offset < width / 3)) {
                        slideTo(list, restingX, 0);
                    } else {
                        slideTo(list, restingX + width, kSwipeToPrevious);
                    }
                } else if (offset >= 0 || (!quick && offset > -width / 3)) {
                    slideTo(list, restingX, 0);
                } else {
                    slideTo(list, restingX - width, kSwipeToNext);
                }
            }
            break;
        }
    }
    // The flags are cleared after the release has been judged, so the next touch can choose its
    // direction afresh.
    if (!touching) {
        swipeMoved = false;
        verticalScrollChosen = false;
    }
}

void slideSwipedListBack(BaseLayer& screen, engine::ui::ListView* list) {
    if (!list) return;
    const UiRef<engine::ui::ListView> slid(&screen, list);
    BaseLayer* owner = &screen;
    list->runAction(engine::Sequence::create(
        {engine::MoveTo::create(SwipePaging::kSlideSeconds, {0, list->getPositionY()}),
         engine::CallFunc::create(screen.whileOpen([owner, slid] {
             // Scrolling is turned on again before the screen hears that the slide is over.
             if (engine::ui::ListView* view = slid.get()) {
                 view->setScrollingEnabled(true);
                 owner->ScrollLeftAndRightCallback2(view, 1);
             }
         }))}));
}

void SwipePaging::slideTo(engine::ui::ListView* list, float x, int direction) {
    list->setScrollingEnabled(false);
    const UiRef<engine::ui::ListView> slid(&screen, list);
    BaseLayer* owner = &screen;
    auto* slide = engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, {x, list->getPositionY()}),
                                            engine::CallFunc::create([owner, slid, direction] {
                                                engine::ui::ListView* view = slid.get();
                                                if (!view) return;
                                                if (direction == 0) {
                                                    owner->ScrollLeftAndRightCallback2(view, 1);
                                                } else {
                                                    owner->ScrollLeftAndRightCallback(view, direction);
                                                }
                                            })});
    // onTouch looks for this tag on the list: while the slide runs, moves do not shift the list
    // and a release starts no second slide.
    slide->setTag(kSnapActionTag);
    list->runAction(slide);
}
