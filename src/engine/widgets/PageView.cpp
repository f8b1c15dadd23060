/*
 * Lays pages side by side in the scroll view's container and shows one by moving the container
 * left by whole view widths. Drags, flicks and calls from code all go through scrollToPage, which
 * records the target and starts the scroll. Update then waits for the movement to end and reports
 * the turn once. The page list must stay in step with the scroll view's children.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// A release faster than this (points a second) turns the page whatever the distance.
constexpr float kFlickSpeed = 600;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Horizontal);
    setScrollBarEnabled(false);
    return true;
}

void PageView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}
void PageView::addChild(Node* child, int localZOrder) {
    if (auto* page = dynamic_cast<Widget*>(child)) {
        page->setLocalZOrder(localZOrder);
        addPage(page);
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}
void PageView::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}
void PageView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void PageView::addPage(Widget* page) {
    insertPage(page, getPageCount());
}

void PageView::insertPage(Widget* page, int index) {
    if (!page) return;
    index = std::clamp(index, 0, getPageCount());
    pages.insert(pages.begin() + index, RefPtr<Widget>(page));
    // Names ScrollView because this class's own addChild would lead back here without end.
    ScrollView::addChild(page, page->getLocalZOrder());
    doLayout();
}

void PageView::removePageAtIndex(int index, bool cleanup) {
    if (index < 0 || index >= getPageCount()) return;
    // Keeps the page alive between leaving the list and being removed from the scroll view.
    RefPtr<Widget> page = pages[index];
    pages.erase(pages.begin() + index);
    ScrollView::removeChild(page.get(), cleanup);
    // Removing one of three pages while page 2 is current leaves page 1 current. The inner max
    // keeps the upper bound at 0 when no pages are left, as clamp needs a valid range.
    currentPage = std::clamp(currentPage, 0, std::max(0, getPageCount() - 1));
    doLayout();
}

void PageView::removeAllPages(bool cleanup) {
    pages.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    currentPage = 0;
    doLayout();
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages[index].get() : nullptr;
}

// Every page takes the view's size. With a view 320 wide, page 2 sits at x 640 and the container
// moves to -640 to show it. The container stays one page wide even when there are none.
void PageView::doLayout() {
    const Size view = getContentSize();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        Widget* page = pages[index].get();
        page->setContentSize(view);
        const Vec2 anchor = page->getAnchorPoint();
        page->setPosition(static_cast<float>(index) * view.width + anchor.x * view.width,
                          anchor.y * view.height);
        page->doLayout();
    }
    setInnerContainerSize({view.width * static_cast<float>(std::max(1, getPageCount())), view.height});
    setInnerContainerPosition({-static_cast<float>(currentPage) * view.width, 0});
}

void PageView::onContentSizeChanged() {
    ScrollView::onContentSizeChanged();
    doLayout();
}

void PageView::scrollToPage(int index, float seconds) {
    if (pages.empty()) return;
    // The index changes when the scroll starts, so getCurrentPageIndex already gives the target
    // while the pages are still moving.
    currentPage = std::clamp(index, 0, getPageCount() - 1);
    turning = true;
    scrollToPosition({-static_cast<float>(currentPage) * getContentSize().width, 0}, seconds);
    // Without a duration the turn is reported before this returns; otherwise update reports it.
    if (seconds <= 0) turned();
}

void PageView::onDragReleased() {
    const float width = getContentSize().width;
    if (pages.empty() || width <= 0) return;
    // Read before the base handler runs, so it tells where the finger let go: a container at -480
    // in a view 320 wide gives 1.5.
    const float offset = -getInnerContainerPosition().x / width;  // pages from the first, fractional
    ScrollView::onDragReleased();
    int target = static_cast<int>(std::lround(offset));
    // The speed of the finger's last moments decides a flick.
    const float speed = horizontal.velocity();
    // A leftward flick has negative speed and goes forward: from 1.2 it lands on 2, and a
    // rightward one on 1. From exactly 1 they give 2 and 0. scrollToPage clamps targets beyond
    // either end.
    if (speed < -kFlickSpeed) target = static_cast<int>(std::floor(offset)) + 1;
    if (speed > kFlickSpeed) target = static_cast<int>(std::ceil(offset)) - 1;
    scrollToPage(target, kSnapSeconds);
}

void PageView::update(float delta) {
    ScrollView::update(delta);
    // A drag that catches the moving pages holds the event back until they settle again.
    if (turning && !isAutoScrolling() && !isDragging()) turned();
}

void PageView::turned() {
    // Cleared before the callback, so a callback that scrolls to another page can set it again.
    // The reference below keeps the view alive if a listener lets go of it.
    turning = false;
    RefPtr<Widget> self(this);
    if (pageCallback) pageCallback(this, PageEventType::Turning);
    fireEvent(kTurningEvent);
}

void PageView::copySpecialProperties(const Widget& widget) {
    ScrollView::copySpecialProperties(widget);
    if (const auto* source = dynamic_cast<const PageView*>(&widget)) {
        pageCallback = source->pageCallback;
        currentPage = source->currentPage;
    }
}

// Pages are cloned in order, and addPage lays the view out after each one.
void PageView::copyClonedWidgetChildren(const Widget& source) {
    const auto* view = dynamic_cast<const PageView*>(&source);
    if (!view) return;
    for (const RefPtr<Widget>& page : view->pages) {
        if (Widget* copy = page->clone()) addPage(copy);
    }
}

}  // namespace engine::ui
