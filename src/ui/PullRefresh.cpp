/*
 * Adds pull gestures to a list by moving its top and bottom boundaries, the lines its content
 * comes to rest on. The text shown in the head or foot row is the state: scrolling switches it
 * between pull and release, the bounce turns release into loading and calls the screen's hook, and
 * the screen ends the load with headDone or underDone. Both halves share the refreshing flag, so a
 * gesture starts no load while another runs. After the rows change, the screen calls setUnderSpace
 * or settle to work out the resting places again, with findRows before them if the rows were
 * rebuilt.
 */
#include "ui/PullRefresh.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kTurnDegrees = 180;
// The spacer spans the list's width.
constexpr float kSpacerWidth = 640;
// The last-refresh line sets its date apart from its label.
constexpr const char* kDateGap = "     ";

// The height a row takes up in the list, with its own margins: a row 80 high with margins of 5 and
// 5 spans 90.
float rowSpan(const Widget& row) {
    const auto& margin = row.getLayoutMargin();
    return row.getContentSize().height + margin[1] + margin[3];
}

}  // namespace

std::string lastRefreshLine() {
    return getMessage(pullmsg::LastRefresh) + kDateGap + get_date_now(0) + " " + get_time_now(0);
}

PullRefresh::PullRefresh(const BaseLayer& screen, engine::ui::ListView* list, bool head, bool under,
                         Hook onHead, Hook onUnder)
    : owner(&screen),
      listView(&screen, list),
      headRefreshEnabled(head),
      underRefreshEnabled(under),
      headHook(std::move(onHead)),
      underHook(std::move(onUnder)) {
    if (!list) return;
    findRows();
    if (headPanel && headText && headIcon) {
        headText->setString(getMessage(pullmsg::PullToRefresh));
        if (headDateText) headDateText->setString(lastRefreshLine());
    }
    if (underPanel && underText && underIcon) underText->setString(getMessage(pullmsg::PullToLoad));
    // The head row waits above the list's top edge until a pull uncovers it.
    list->forceDoLayout();
    // Needs the layout above to be done. In a list 800 high, a head spanning 80 with no item
    // margin puts the boundary at 880, so the head fills 800 to 880, out of sight.
    list->setTopBoundary(restingTop());
    list->jumpToTop();
}

void PullRefresh::findRows() {
    engine::ui::ListView* list = listView.get();
    if (!list) return;
    const BaseLayer& screen = *owner;
    spacer = screen.refTo<Widget>("Panel_space", list);
    if (headRefreshEnabled) {
        headPanel = screen.refTo<Widget>("Panel_freshhead", list);
        headText = screen.refTo<engine::ui::Text>("Text_freshmes", list);
        headDateText = screen.refTo<engine::ui::Text>("Text_refreshdate", list);
        headIcon = screen.refTo<Widget>("Image_refreshicon", list);
    }
    if (underRefreshEnabled) {
        underPanel = screen.refTo<Widget>("Panel_under", list);
        underText = screen.refTo<engine::ui::Text>("Text_undermes", list);
        underIcon = screen.refTo<Widget>("Image_load", list);
        // Some layouts name the foot's icon differently.
        if (!underIcon) underIcon = screen.refTo<Widget>("Image_24", list);
    }
    // A screen may take rows out of the list and drop them; the ones found here live on until the
    // next look-up, and a row that left the list no longer answers a pull.
    keptRows.clear();
    for (Widget* row : {headPanel.get(), underPanel.get(), spacer.get()}) {
        if (row) keptRows.emplace_back(row);
    }
}

void PullRefresh::settle() {
    engine::ui::ListView* list = listView.get();
    if (!list) return;
    // The foot is handled first because the head's check below may return early. A half in its
    // release or loading state keeps the boundary that holds its row in sight.
    const std::string underState = stateOf(underText);
    if (underState != getMessage(pullmsg::ReleaseToLoad) && underState != getMessage(pullmsg::Loading))
        list->setBottomBoundary(restingBottom());
    const std::string state = stateOf(headText);
    if (state == getMessage(pullmsg::ReleaseToRefresh) || state == getMessage(pullmsg::Loading)) return;
    list->setTopBoundary(restingTop());
}

float PullRefresh::restingTop() const {
    engine::ui::ListView* list = listView.get();
    if (!list) return 0;
    const float height = list->getContentSize().height;
    Widget* head = headPanel.get();
    // Only a visible head that is the first item lifts the resting place; otherwise the content
    // rests level with the list's top edge.
    if (!head || !head->isVisible() || list->getIndex(head) != 0) return height;
    return height + rowSpan(*head) + list->getItemsMargin();
}

float PullRefresh::restingBottom() const {
    Widget* foot = underPanel.get();
    if (!footBelowEdge || !foot || !foot->isVisible() || !listView) return 0;
    // Negative because the foot lies under the edge at 0: a foot spanning 60 with an item margin
    // of 4 gives -64.
    return -(rowSpan(*foot) + listView->getItemsMargin());
}

// A missing label gives an empty string, so callers can compare states without a null check.
std::string PullRefresh::stateOf(const UiRef<engine::ui::Text>& text) const {
    return text ? text->getString() : std::string();
}

bool PullRefresh::inList(const UiRef<Widget>& row) const {
    return row && listView && listView->getIndex(row.get()) >= 0;
}

bool PullRefresh::headReady() const {
    return headRefreshEnabled && inList(headPanel) && headText && headIcon && headPanel->isVisible();
}

bool PullRefresh::underReady() const {
    return underRefreshEnabled && inList(underPanel) && underText && underIcon && underPanel->isVisible();
}

// Setting the start angle drops what is left of an unfinished turn, so quick changes of direction
// do not add up to a crooked arrow. Pull to release runs from 0 to 180, and the way back from 180
// to 360.
void PullRefresh::turn(Widget* icon, float from) {
    icon->stopAllActions();
    icon->setRotation(from);
    icon->runAction(engine::RotateBy::create(kTurnSeconds, kTurnDegrees));
}

void PullRefresh::onListEvent(engine::ui::ScrollEventType type) {
    engine::ui::ListView* list = listView.get();
    if (!list) return;
    using engine::ui::ScrollEventType;
    const float y = list->getInnerContainerPosition().y;
    const float content = list->getInnerContainerSize().height;
    const float top = restingTop();
    if (type == ScrollEventType::Scrolling) {
        if (headReady()) {
            headIcon->setVisible(true);
            const float headHeight = headPanel->getContentSize().height;
            // The content's y at which its top has come down by the head's height. With a resting
            // top of 880, content 2000 high and a head of 80, the content rests at y = -1120 and
            // this is -1200.
            const float pulledFar = top - content - headHeight;
            const std::string state = stateOf(headText);
            // Only a finger on the list can arm the refresh; content that moves by itself past
            // this point does not.
            if (list->isTouching() && y <= pulledFar && state == getMessage(pullmsg::PullToRefresh)) {
                turn(headIcon.get(), 0);
                headText->setString(getMessage(pullmsg::ReleaseToRefresh));
                // The boundary comes down by the head's height and the item margin, 880 to 800 in
                // a list without margin, so the bounce after the release stops with the head still
                // in sight.
                list->setTopBoundary(top - headHeight - list->getItemsMargin());
            } else if (y > pulledFar && state == getMessage(pullmsg::ReleaseToRefresh)) {
                turn(headIcon.get(), kTurnDegrees);
                headText->setString(getMessage(pullmsg::PullToRefresh));
                list->setTopBoundary(top);
            }
        }
        if (underReady()) {
            underIcon->setVisible(true);
            const float underHeight = underPanel->getContentSize().height;
            const float rest = restingBottom();
            // A short list without a spacer rests with its top at the top, above its bottom rest.
            const float bottomRest = footBelowEdge ? rest : std::max(rest, top - content);
            const std::string state = stateOf(underText);
            // In a long list the rest is 0, so a foot 60 high arms once the content has been
            // raised to y = 60.
            if (y >= bottomRest + underHeight && state == getMessage(pullmsg::PullToLoad)) {
                turn(underIcon.get(), 0);
                underText->setString(getMessage(pullmsg::ReleaseToLoad));
                list->setBottomBoundary(rest + underHeight);
            } else if (y < bottomRest + underHeight && state == getMessage(pullmsg::ReleaseToLoad)) {
                turn(underIcon.get(), kTurnDegrees);
                underText->setString(getMessage(pullmsg::PullToLoad));
                list->setBottomBoundary(rest);
            }
        }
        return;
    }
    if (type == ScrollEventType::BounceTop && headReady() && !refreshing &&
        stateOf(headText) == getMessage(pullmsg::ReleaseToRefresh)) {
        // Flag and text are set before the hook runs, so a hook that answers at once through
        // headDone finds the loading state it looks for.
        refreshing = true;
        headIcon->setVisible(false);
        headText->setString(getMessage(pullmsg::Loading));
        if (headHook) headHook();
        return;
    }
    if (type == ScrollEventType::BounceBottom && underReady() && !refreshing &&
        stateOf(underText) == getMessage(pullmsg::ReleaseToLoad)) {
        refreshing = true;
        underIcon->setVisible(false);
        underText->setString(getMessage(pullmsg::Loading));
        if (underHook) underHook();
    }
}

// Does not call the head hook, as the screen starts this load itself; it still has to end it with
// headDone.
void PullRefresh::showHeadLoading() {
    engine::ui::ListView* list = listView.get();
    if (!list || !headReady()) return;
    refreshing = true;
    headIcon->setVisible(false);
    headText->setString(getMessage(pullmsg::Loading));
    const float headSpan = restingTop() - list->getContentSize().height;
    // This comes to the list's own height, so the jump shows the head at the top edge.
    list->setTopBoundary(restingTop() - headSpan);
    list->jumpToTop();
}

bool PullRefresh::headDone() {
    bool wasLoading = false;
    engine::ui::ListView* list = listView.get();
    // Checks the text and not headReady, so a head that was hidden or taken out of the list during
    // the load is still put back to its pull state.
    if (list && headRefreshEnabled && headText && headIcon &&
        stateOf(headText) == getMessage(pullmsg::Loading)) {
        headIcon->setVisible(true);
        headIcon->stopAllActions();
        headIcon->setRotation(0);
        headText->setString(getMessage(pullmsg::PullToRefresh));
        list->setTopBoundary(restingTop());
        if (headDateText) headDateText->setString(lastRefreshLine());
        wasLoading = true;
    }
    refreshing = false;
    return wasLoading;
}

// The bottom boundary goes back to its rest before the optional scroll, so the scroll does not run
// towards the place held for loading.
bool PullRefresh::underDone(bool toEnd) {
    bool wasLoading = false;
    engine::ui::ListView* list = listView.get();
    if (list && underRefreshEnabled && underText && underIcon &&
        stateOf(underText) == getMessage(pullmsg::Loading)) {
        underIcon->setVisible(true);
        underIcon->stopAllActions();
        underIcon->setRotation(0);
        underText->setString(getMessage(pullmsg::PullToLoad));
        list->setBottomBoundary(restingBottom());
        constexpr float kToEndSeconds = 0.1f;
        if (toEnd) list->scrollToBottom(kToEndSeconds);
        wasLoading = true;
    }
    refreshing = false;
    return wasLoading;
}

void PullRefresh::setUnderSpace() {
    engine::ui::ListView* list = listView.get();
    if (!list) return;
    // Without a spacer there is nothing to size, so the boundaries are just put back to rest.
    if (!underRefreshEnabled || !spacer) {
        settle();
        return;
    }
    Widget* foot = underPanel.get();
    // Foot and spacer are hidden first so that the loop below, which skips hidden rows, measures
    // only the screen's own rows.
    if (foot) foot->setVisible(false);
    spacer->setVisible(false);
    // The rows below the hidden head, each with the margin that follows it.
    const float margin = list->getItemsMargin();
    float rows = 0;
    for (const auto& item : list->getItems()) {
        if (!item->isVisible() || item.get() == headPanel.get()) continue;
        rows += rowSpan(*item) + margin;
    }
    // Rows that leave the list partly empty are followed by a spacer down to its bottom edge, and
    // the foot waits just below that edge, as the head waits above the top, until a pull uncovers it.
    const float gap = list->getContentSize().height - rows;
    // Three rows of 150 with an item margin of 10 take 480 of a list 800 high: the gap is 320, and
    // the foot goes below the edge. Rows of 800 or more need no spacer, and the foot simply ends
    // the content. restingBottom reads this flag, so it must be set before settle runs.
    footBelowEdge = foot && gap > 0;
    if (gap > 0) {
        // A spacer placed by a layout rule takes its height from the rule at every layout.
        engine::ui::FrameRule rule = spacer->getFrameRule();
        if (!rule.isEmpty()) {
            rule.height = {engine::ui::Extent::Unit::Points, gap};
            spacer->setFrameRule(rule);
        }
        spacer->setContentSize({kSpacerWidth, gap});
        spacer->setVisible(true);
    }
    if (foot) foot->setVisible(true);
    list->forceDoLayout();
    // The rows changed: the head goes back to its rest above the top edge.
    settle();
}
