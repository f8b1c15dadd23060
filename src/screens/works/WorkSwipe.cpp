/*
 * Turns sideways drags on a work's page into steps through a list of work ids. The touch listener
 * records where and when a touch began, and its end decides between nothing, a step back, a step
 * on, or closing the page from the first work. The old content slides out first, and only the
 * callback at the end of that slide changes the position and loads the next work. The list has to
 * be set before the listener is attached, because attaching depends on the opener's kind.
 */
#include "screens/works/WorkSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/widgets/ListView.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/SwipeListScreen.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"

namespace {
constexpr float kDragThreshold = 20;
constexpr float kCompletingShare = 1.0f / 3.0f;
constexpr unsigned kFlickFrames = 12;  // 0.2 s at 60 frames a second
constexpr float kMoveSeconds = 0.1f;
constexpr int kListMoveTag = 9999;
constexpr int kPageMoveTag = 6666;
constexpr int kOpenerFeed = 1;
constexpr int kOpenerUserPage = 2;
constexpr int kOpenerWebCommand = 3;
constexpr int kWatchPriority = -1;

unsigned frameNow() {
    return static_cast<unsigned>(engine::Director::getInstance()->getTotalFrames());
}
}  // namespace

WorkSwipe::WorkSwipe(CommentDetailLayer& owner) : page(owner) {}

WorkSwipe::~WorkSwipe() {
    detach();
}

// The position restarts at the first id, and the offset is later added to it to find the opener's
// row. An empty list makes the kind -1, which keeps attach from listening. The held reference
// keeps the opener's node alive.
void WorkSwipe::setList(std::vector<int> workIds, int openerKind, int openerOffset,
                        SwipeListScreen* openerScreen) {
    swipeList = std::move(workIds);
    swipePosition = 0;
    kind = swipeList.empty() ? -1 : openerKind;
    offset = openerOffset;
    opener = engine::RefPtr<engine::Node>(dynamic_cast<engine::Node*>(openerScreen));
}

void WorkSwipe::scrollOpenerToShownWork() {
    // At position 0 the opener is left where it is.
    if (swipePosition <= 0 || (kind != kOpenerFeed && kind != kOpenerUserPage)) return;
    auto* screen = dynamic_cast<SwipeListScreen*>(opener.get());
    if (!screen || !opener->isRunning()) return;
    engine::ui::ListView* list = screen->swipedWorkList();
    if (!list) return;
    const float total = list->getInnerContainerSize().height;
    const float shown = list->getContentSize().height;
    // A list that fits its view has nothing to scroll, and leaving here also keeps the division
    // below from a zero divisor.
    if (total <= shown) return;
    // Position 3 with offset 2 and two works a row gives row 2. With rows of 100, a total height
    // of 1000 and 600 shown, the share is 200 / 400 = 0.5 and the target height -200.
    const int row = (swipePosition + offset) / std::max(1, screen->worksPerSwipedRow());
    const float share = std::min(1.0f, static_cast<float>(row) * screen->swipedRowHeight() / (total - shown));
    // The list's top rests at its lowest position; a share of 1 brings its end into view.
    list->scrollToPosition({0, (shown - total) * (1.0f - share)}, kMoveSeconds);
}

void WorkSwipe::attach() {
    if (listener || kind <= 0) return;
    listener =
        engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
    // The page watches its touches without taking them from the rows and buttons they land on.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return began(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { ended(touch->getLocation()); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { tracking = false; };
    // It runs before the widgets' own listeners, which take the touches they land on.
    page.getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(), kWatchPriority);
}

// Also run by the destructor, because the listener's callbacks hold a plain pointer to this object
// and must not outlast it.
void WorkSwipe::detach() {
    if (!listener) return;
    page.getEventDispatcher()->removeEventListener(listener.get());
    listener = nullptr;
}

bool WorkSwipe::began(engine::Vec2 point) {
    engine::ui::ListView* list = page.mainList();
    // Only a touch on the page's own list, while nothing lies over the page, starts a swipe.
    if (!list || !page.isOpen() || !page.isVisibleInTree() ||
        (g_MessageBoxLayer && g_MessageBoxLayer->getParent()))
        return false;
    const engine::Size size = list->getContentSize();
    const engine::Vec2 local = list->convertToNodeSpace(point);
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    tracking = true;
    start = point;
    startFrame = frameNow();
    return true;
}

void WorkSwipe::ended(engine::Vec2 point) {
    if (!tracking) return;
    tracking = false;
    engine::ui::ListView* list = page.mainList();
    // While an earlier slide still runs, a new swipe is dropped, so one slide cannot start a
    // second step.
    if (!list || list->getActionByTag(kListMoveTag) || page.getActionByTag(kPageMoveTag)) return;
    const engine::Vec2 moved{point.x - start.x, point.y - start.y};
    // A mostly vertical drag scrolls the comments and swipes nothing.
    if (std::fabs(moved.x) <= kDragThreshold || std::fabs(moved.x) <= std::fabs(moved.y)) return;
    const float width = list->getContentSize().width;
    // The unsigned difference stays right even if the frame counter wraps. On a list 600 wide a
    // slow drag must cover 200, while one ended within 11 frames needs only to pass the 20
    // threshold.
    const bool flick = frameNow() - startFrame < kFlickFrames;
    if (!flick && std::fabs(moved.x) < width * kCompletingShare) return;
    if (moved.x > 0) {
        if (swipePosition == 0) {
            // For a list from a web command, a swipe back on the first work does nothing.
            if (kind == kOpenerWebCommand) return;
            // On the first work the whole page goes aside and closes.
            page.resumeLowerLayer();
            engine::Action* aside = engine::Sequence::create(
                {engine::MoveTo::create(kMoveSeconds, {width, page.getPosition().y}),
                 engine::CallFunc::create([this] { ScrollLeftAndRightCallback(SwipeEnd::PageAside); })});
            aside->setTag(kPageMoveTag);
            page.runAction(aside);
            return;
        }
        moveListThen(width, SwipeEnd::Previous);
    } else {
        moveListThen(-width, SwipeEnd::Next);
    }
}

// The tag lets the end of another touch see that this move is still running. The step itself waits
// for the callback, after the old content has left the view.
void WorkSwipe::moveListThen(float x, SwipeEnd end) {
    engine::ui::ListView* list = page.mainList();
    if (!list) return;
    engine::Action* move = engine::Sequence::create(
        {engine::MoveTo::create(kMoveSeconds, {x, list->getPosition().y}),
         engine::CallFunc::create(page.whileOpen([this, end] { ScrollLeftAndRightCallback(end); }))});
    move->setTag(kListMoveTag);
    list->runAction(move);
}

void WorkSwipe::ScrollLeftAndRightCallback(SwipeEnd end) {
    engine::ui::ListView* list = page.mainList();
    const float width = list ? list->getContentSize().width : 0;
    switch (end) {
        case SwipeEnd::Previous:
            if (--swipePosition < 0) {
                swipePosition = 0;
                page.onBackButtonClick(nullptr);
                return;
            }
            // The list left to the right, so it is put beyond the left edge and the previous work
            // slides in from there. The next work does the reverse.
            if (list) list->setPositionX(-width);
            commonTail();
            return;
        case SwipeEnd::Next:
            // With five works, a step on from position 4 gives 5, which fails the test, and the
            // position is set back to 4 below.
            if (++swipePosition < size()) {
                if (list) list->setPositionX(width);
                commonTail();
                return;
            }
            // Past the last work: say so and let the shown work slide back. A web page's list
            // has no end of its own to name.
            page.setSuspensionFrame(kind == kOpenerWebCommand ? kNoMoreData : kNoMoreWorks);
            swipePosition = size() - 1;
            if (list) {
                list->jumpToTop();
                list->runAction(engine::MoveTo::create(kMoveSeconds, {0, list->getPosition().y}));
            }
            return;
        case SwipeEnd::PageAside:
            page.hideLowerLayer();
            if (swipePosition == 0) {
                page.onBackButtonClick(nullptr);
                return;
            }
            commonTail();
            return;
        case SwipeEnd::PageBack:
            page.hideLowerLayer();
            commonTail();
            return;
    }
}

// Needs a position inside the list, as it is used as an index unchecked. The new id is set before
// the two loading calls, so that they work on the new work and not the one just left.
void WorkSwipe::commonTail() {
    engine::ui::ListView* list = page.mainList();
    if (list) {
        list->jumpToTop();
        list->runAction(engine::MoveTo::create(kMoveSeconds, {0, list->getPosition().y}));
    }
    page.setWorkId(swipeList[static_cast<std::size_t>(swipePosition)]);
    page.initFromLocalData();
    page.refreshLayer();
}
