/*
 * Draws three tabs into one list view, from what each request leaves in DataManager. A tab change
 * runs through switchTo, which sets the mode, resets the title bar and the held rows, and asks for
 * the tab's data; the answer then fills the list. Totals are drawn whole, while givers and log
 * entries arrive in pages that are appended. The sizes of logs and givers serve both as the next
 * row number and as the offset of the next page. As the tab may change while a request is out,
 * answers check the mode before they draw.
 */
#include "screens/gifts/GiftAcceptLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftPicker.h"
#include "screens/gifts/GiftPropLayer.h"
#include "screens/gifts/GiftRules.h"
#include "ui/FloatingNotice.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/SwipePaging.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

GiftAcceptLayer* g_GiftAcceptLayer = nullptr;

using namespace giftscreens;

namespace {

// Only this screen is stored in the global; those made by openGiftAcceptLayer leave it alone.
const ScreenRegistration registration(RegistryStep::Second, 33, "g_GiftAcceptLayer",
                                      [] { return g_GiftAcceptLayer = GiftAcceptLayer::create(); });

// Icons of a totals row start this far in and stop this far before the row's description.
constexpr float kIconInset = 30;
constexpr int kTotalsBagCounter = 1;  // gifts 1 to 7
constexpr int kBoughtCounter = 2;     // gifts 1 to 5
// Names the template and, through its clones, the icons in a row, which is how a refill finds the
// old ones and totalsIconsOf counts them.
const char* const kIconName = "Panel_gift_sortitem";

// The shown tab reads in ink over its underline; the others in the secondary colour.
constexpr engine::Color4B kShownTabColour{51, 51, 51, 255};
constexpr engine::Color4B kOtherTabColour{98, 98, 98, 255};

struct Tab {
    GiftAcceptMode mode;
    const char* button;
    const char* underline;
};
// Drives changeTitlebar: the entry whose mode is the current one gets the shown look, the other
// two the plain one.
constexpr std::array<Tab, 3> kTabs = {{
    {GiftAcceptMode::Totals, "Button_total", "Panel_totalline"},
    {GiftAcceptMode::Givers, "Button_onfriend", "Panel_friendline"},
    {GiftAcceptMode::Log, "Button_detail", "Panel_detailline"},
}};

}  // namespace

GiftAcceptLayer* GiftAcceptLayer::create() {
    return engine::create<GiftAcceptLayer>();
}

void openGiftAcceptLayer(BaseLayer& from, int user) {
    ScreenRequest::send(
        from, [user] { ProtocolManager::getInstance()->SendGetMyGiftAll(user); },
        [user] {
            // Made only in the answer, so the totals are in the hub before the first drawing. The
            // user is set before attaching because the shop button and the experience count both
            // depend on userId.
            GiftAcceptLayer* screen = GiftAcceptLayer::create();
            if (!screen) return;
            screen->setUserId(user);
            screen->attachUnlessAttached(kScreenDrawOrder);
        },
        {.showLoading = false});
}

void GiftAcceptLayer::initLogicData() {
    mode = GiftAcceptMode::Totals;
    logs.clear();
    givers.clear();
}

// The reference pushed to templates keeps the widget alive for as long as the raw pointer handed
// back is in use. Returns null when there is no such template, so users of the pointer check it.
Widget* GiftAcceptLayer::take(const std::string& name) {
    engine::RefPtr<Widget> kept = takeTemplate(*this, name);
    if (kept) templates.push_back(kept);
    return kept.get();
}

void GiftAcceptLayer::initUIData() {
    RuntimeLayer::initUIData();
    // Drops the references that an earlier iconTemplate relied on, so that pointer has to be taken
    // anew right after.
    templates.clear();
    iconTemplate = take(kIconName);
    // The row models stay in the list as its first rows of their kind (seekListView reuses them).
    totalsRowTemplate = refTo<Widget>("Panel_gfit_sort");
    logRowTemplate = refTo<Widget>("Panel_detailitem");
    giverRowTemplate = refTo<Widget>("Panel_frienditem");
    list = refTo<engine::ui::ListView>("ListView_main");
    if (auto* view = list.get()) {
        // The givers and the log refresh and page through the shared pull head and foot; the
        // totals tab hides both.
        setListViewRefresh(view, true, true);
        // A lambda rather than fixed values, because the current tab has to be read at the time of
        // the swipe. The other two values are the first and last tab, 0 and 2.
        setListViewSwipe(view, [this] {
            return SwipePages{static_cast<int>(mode), static_cast<int>(GiftAcceptMode::Totals),
                              static_cast<int>(GiftAcceptMode::Log)};
        });
    }
}

void GiftAcceptLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

void GiftAcceptLayer::initFromLocalData() {
    // The mode comes first: changeTitlebar styles the tabs by it, and initTotalModeLayer returns
    // at once in any other mode.
    mode = GiftAcceptMode::Totals;
    changeTitlebar();
    initTotalModeLayer();
}

void GiftAcceptLayer::changeTitlebar() {
    for (const Tab& tab : kTabs) {
        const bool shown = tab.mode == mode;
        if (auto* button = findAs<engine::ui::Button>(tab.button)) {
            button->setTitleColor(shown ? kShownTabColour : kOtherTabColour);
            button->setBright(!shown);
        }
        if (Widget* line = findInUI(tab.underline)) line->setVisible(shown);
    }
    // The shop is offered only when the player looks at their own gifts.
    if (Widget* shop = findInUI("Button_shop"))
        shop->setVisible(userId == DataManager::getInstance()->userid);
    // Emptied on each tab change, because their sizes number the next row and set the next page's
    // offset; leftovers would make the new tab start in the middle.
    logs.clear();
    givers.clear();
    if (auto* view = list.get()) {
        // Only the paged tabs bounce into their head and foot.
        view->setBounceEnabled(mode != GiftAcceptMode::Totals);
        cleanListView(view, nullptr);
        view->jumpToTop();
    }
}

void GiftAcceptLayer::initTotalModeLayer() {
    auto* view = list.get();
    // The answer to requestGetMyGiftAll can arrive after the player has moved to another tab, and
    // must not draw totals over that tab's rows.
    if (mode != GiftAcceptMode::Totals || !view) return;
    cleanListView(view, nullptr);
    DataManager* hub = DataManager::getInstance();
    if (Widget* head = findInUI("Panel_gift_top", view)) {
        head->setVisible(true);
        setTextHelper("total_count", std::to_string(hub->getGiftTypeCountInGiftAllByType(kTotalsBagCounter)),
                      false, head);
        setTextHelper("normal_count", std::to_string(hub->getGiftTypeCountInGiftAllByType(kBoughtCounter)),
                      false, head);
        // Looked up with find, so that a user the map doesn't hold shows 0 experience and isn't
        // added to it.
        const auto shown = hub->userMap.find(userId);
        const int experience = shown == hub->userMap.end() ? 0 : shown->second.worksummary.giftexp;
        setTextHelper("paintexp_count", std::to_string(experience), false, head);
    }
    const std::vector<GiftData> kinds = AssetManager::getInstance()->getGiftTypeDetail(-1);
    int rowNumber = 0;
    // Runs backwards, so the kinds at the end of the list get the top rows. Kinds of another type
    // are skipped inside the loop and not filtered out beforehand, because the count below is
    // asked by the position in the full list.
    for (int position = static_cast<int>(kinds.size()) - 1; position >= 0; --position) {
        const GiftData& kind = kinds[static_cast<std::size_t>(position)];
        if (kind.type != 0) continue;
        // The hub counts from 1: with 7 kinds, positions 6 down to 0 ask for indexes 7 down to 1.
        const int received = hub->getGiftCountInGiftAllByIndex(position + 1);
        if (received <= 0 || !totalsRowTemplate || !iconTemplate) continue;
        // rowNumber grows only for kinds that are drawn, so skipped kinds leave no gap between
        // rows.
        Widget* row = seekListView(view, rowNumber++, totalsRowTemplate.get());
        // The kind's id on the row is what totalsIconsOf searches for.
        row->setTag(kind.id);
        row->doLayout();
        // A reused row still holds the icons of its last filling. The loop walks a copy of the
        // children, since removing one changes the row's own container.
        for (const auto& child : std::vector(row->getChildren())) {
            if (child->getName() == kIconName) child->removeFromParent();
        }
        Widget* description = findInUI("Panel_gift_des", row);
        // The distance an icon's left edge may travel from the first place to the last. With the
        // description at 400 and icons 80 wide it is 400 - 30 - 80 - 30 = 260: the last icon may
        // start at 290 and end at 370, 30 before the description.
        const float span = (description ? description->getPositionX() : row->getContentSize().width) -
                           kIconInset - iconTemplate->getContentSize().width - kIconInset;
        for (float x : gifts::totalsIconPositions(received, kIconInset, span)) {
            Widget* icon = iconTemplate->clone();
            icon->setVisible(true);
            // Placed here by its count; the template's left edge would stack every icon on the first.
            icon->setFrameRule({});
            // x is the icon's left edge, but a position refers to the anchor point, so the
            // anchor's share of the size is added. With a width of 80 and an anchor of 0.5, x = 30
            // gives 70. The height works likewise, after centring the icon in the row.
            icon->setPosition(x + icon->getAnchorPoint().x * icon->getContentSize().width,
                              (row->getContentSize().height - icon->getContentSize().height) / 2 +
                                  icon->getAnchorPoint().y * icon->getContentSize().height);
            showGiftPicture(findAs<engine::ui::ImageView>("Image_icon", icon), kind.imagename_big);
            row->addChild(icon);
        }
        // Hidden at 9 gifts, shown from 10 on; set both ways because the row may be a reused one.
        if (Widget* more = findInUI("Image_douhao", row)) more->setVisible(received >= 10);
        setTextHelper("count", std::to_string(received), false, row);
        setTextHelper("x", "X", false, row);
        setTextHelper("giftname", kind.name, false, row);
    }
    // Goes by the rows drawn and not by the kinds known, so a user with no gift of a listed kind
    // gets the notice.
    if (Widget* empty = findInUI("Panel_nomess", view)) {
        empty->setVisible(rowNumber == 0);
        setTextHelper("nomess", getMessage(giftmsg::NoGifts), false, empty);
    }
    layOutListRows(view);
}

int GiftAcceptLayer::totalsIconsOf(int kindId) const {
    auto* view = list.get();
    if (!view) return -1;
    // Hidden rows can still be in the list, so they are passed over; otherwise a kind that is no
    // longer shown would report old icons in place of -1.
    for (const auto& row : view->getItems()) {
        if (row->getName() != "Panel_gfit_sort" || !row->isVisible() || row->getTag() != kindId) continue;
        int icons = 0;
        for (const auto& child : row->getChildren()) icons += child->getName() == kIconName ? 1 : 0;
        return icons;
    }
    return -1;
}

// Appends the page now in the hub to the rows already held, for the log or the givers by mode. It
// doesn't clear anything itself: for a first page the caller empties logs and givers beforehand.
void GiftAcceptLayer::initfriendpanel() {
    auto* view = list.get();
    if (!view) return;
    DataManager* hub = DataManager::getInstance();
    AssetManager* assets = AssetManager::getInstance();
    if (mode == GiftAcceptMode::Log && logRowTemplate) {
        for (const GiftLog& log : hub->receivedGiftLog.giftLogs) {
            // The number of entries held is the new row's number: with 10 held, the next page
            // starts at row 10. The entry is therefore pushed only at the end of the loop body.
            Widget* row = seekListView(view, static_cast<int>(logs.size()), logRowTemplate.get());
            const GiftData kind = assets->getGiftDetailByGiftId(log.giftid);
            setTextHelper("des", getMessage(giftmsg::Gave), false, row);
            setTextHelper("des_2", kind.name, false, row);
            setTextHelper("giftnum", "x" + std::to_string(log.count), false, row);
            setTextHelper("nickname", log.sender_name, false, row);
            setTextHelper("time", getSmartDate(log.sendtime, true, false), false, row);
            showGiftPicture(findAs<engine::ui::ImageView>("Image_gift", row), kind.imagename_big);
            showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_avar", row), log.sender_image);
            showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_giftpic", row), log.work_image);
            // onButtonClick has nothing but the button to go by, so the ids of the work and the
            // sender travel in the tags.
            if (Widget* work = findInUI("Button_toWorkDetail", row)) work->setTag(log.workid);
            if (Widget* sender = findInUI("Button_toSender", row)) sender->setTag(log.sender);
            if (Widget* avatar = findInUI("Button_avar", row)) avatar->setTag(log.sender);
            row->doLayout();
            logs.push_back(log);
        }
    } else if (mode == GiftAcceptMode::Givers && giverRowTemplate) {
        for (const GiftFriendData& giver : hub->giftFriends.friends) {
            Widget* row = seekListView(view, static_cast<int>(givers.size()), giverRowTemplate.get());
            setTextHelper("nickname", giver.name, false, row);
            setTextHelper("giftcount", std::to_string(giver.count), false, row);
            setTextHelper("exp", hub->UseKShowNumber(giver.exp), false, row);
            showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_avar", row), giver.image);
            setTextHelper("mes_1", getMessage(giftmsg::Gave), false, row);
            setTextHelper("mes_2", getMessage(giftmsg::GiftsWord), false, row);
            setTextHelper("mes_3", getMessage(giftmsg::Brought), false, row);
            // The unit is written to follow a number directly; here the line's own gap parts them.
            const std::string unit = getMessage(giftmsg::ExperienceWord);
            // For a text of blanks only, find_first_not_of returns npos, and substr throws when it
            // starts past the end. The min turns npos into the size, which gives an empty text; "
            // exp" starts at 1 and gives "exp".
            setTextHelper("mes_4", unit.substr(std::min(unit.find_first_not_of(' '), unit.size())), false,
                          row);
            setTextHelper("level", hub->CalculatePaintLevelStringByExp(giver.draw_exp, false), false, row);
            if (Widget* avatar = findInUI("Button_avar", row)) avatar->setTag(giver.userid);
            row->doLayout();
            givers.push_back(giver);
        }
    }
    // Judged by all rows held, not by the latest page, so an empty further page doesn't bring up
    // the notice under a filled list.
    const bool empty = mode == GiftAcceptMode::Log ? logs.empty() : givers.empty();
    if (Widget* notice = findInUI("Panel_nomess", view)) {
        notice->setVisible(empty);
        setTextHelper("nomess", getMessage(giftmsg::NoGifts), false, notice);
    }
    layOutListRows(view);
}

void GiftAcceptLayer::initDetailModeLayerOrFriendModeLayer(bool loadMore) {
    auto* view = list.get();
    if (!view) return;
    if (loadMore) {
        if (Widget* space = findInUI("Panel_space", view)) space->setVisible(false);
    } else {
        // A first page replaces what is there. The vectors have to be empty before initfriendpanel
        // runs, or its rows would be numbered after the old ones.
        cleanListView(view, nullptr);
        logs.clear();
        givers.clear();
        if (Widget* head = findInUI("Panel_freshhead", view)) {
            head->setVisible(true);
            setTextHelper("refreshdate", get_date_now(0) + " " + get_time_now(0), false, head);
        }
    }
    initfriendpanel();
    if (Widget* under = findInUI("Panel_under", view)) under->setVisible(true);
    setUnderSpace();
    // Laid out once more, because the foot and the space under the rows have changed since
    // initfriendpanel did it.
    layOutListRows(view);
    // A first page is read from its top, with the head out of sight above it.
    if (!loadMore) view->jumpToTop();
}

// Choosing the shown tab again does nothing, not even a reload. The mode is set before the other
// steps because the title bar and requestList both read it.
void GiftAcceptLayer::switchTo(GiftAcceptMode next) {
    if (next == mode) return;
    mode = next;
    changeTitlebar();
    if (mode == GiftAcceptMode::Totals) {
        requestGetMyGiftAll();
    } else {
        requestList(false, false);
    }
}

// Puts the list one width to the side, switches the tab and lets the list slide back in. At the
// first or last tab no switch happens, but the list is still moved and brought back.
void GiftAcceptLayer::ScrollLeftAndRightCallback(engine::ui::ListView* swiped, int direction) {
    if (!swiped) return;
    const float width = swiped->getContentSize().width;
    const int at = static_cast<int>(mode);
    if (direction == kSwipeToPrevious) {
        swiped->setPositionX(-width);
        if (at > static_cast<int>(GiftAcceptMode::Totals)) switchTo(static_cast<GiftAcceptMode>(at - 1));
    } else if (direction == kSwipeToNext) {
        swiped->setPositionX(width);
        if (at < static_cast<int>(GiftAcceptMode::Log)) switchTo(static_cast<GiftAcceptMode>(at + 1));
    }
    slideSwipedListBack(*this, swiped);
}

void GiftAcceptLayer::requestGetMyGiftAll() {
    const int user = userId;
    ScreenRequest::send(
        *this, [user] { ProtocolManager::getInstance()->SendGetMyGiftAll(user); },
        [this] { initTotalModeLayer(); });
}

void GiftAcceptLayer::requestList(bool loadMore, bool pulled) {
    // The mode is kept as it was when asked, since the player may change tabs before the answer
    // comes.
    const GiftAcceptMode asked = mode;
    const int user = userId;
    // The offset is the number of rows held: with 10 log entries on screen the next page is asked
    // from 10, while a refresh starts at 0.
    const int start = loadMore ? (asked == GiftAcceptMode::Log ? logRowsHeld() : giversHeld()) : 0;
    loading = true;
    ScreenRequest::send(
        *this,
        [asked, user, start] {
            if (asked == GiftAcceptMode::Log) {
                ProtocolManager::getInstance()->SendGetMyGiftLog(user, start, kPageSize);
            } else {
                ProtocolManager::getInstance()->SendGetMyGiftFriends(user, start, kPageSize);
            }
        },
        [this, asked, loadMore, pulled] {
            loading = false;
            // An answer for a tab left in the meantime draws nothing, but ends its pull.
            if (asked == mode) {
                DataManager* hub = DataManager::getInstance();
                // A successful answer can also carry an empty page, which a pull at the foot
                // reports as the end of the data.
                const bool emptyPage = asked == GiftAcceptMode::Log ? hub->receivedGiftLog.giftLogs.empty()
                                                                    : hub->giftFriends.friends.empty();
                initDetailModeLayerOrFriendModeLayer(loadMore);
                if (pulled && loadMore) onUnderRefreshDone(emptyPage ? RefreshText::kNoMoreData : kLoadDone);
            }
            // Each pull is ended exactly once. A pull at the head ends here whichever tab is
            // shown; one at the foot ends above if its tab is still shown, and below if not.
            if (pulled && !loadMore) onHeadRefreshDone(kRefreshDone);
            if (pulled && loadMore && asked != mode) onUnderRefreshDone(kLoadDone);
        },
        {.showFailureBox = !pulled},
        [this, loadMore, pulled] {
            // Has to be reset on failure too, or every later pull would be turned away. A pull
            // shows its failure in the head or foot, which is why the failure box is kept for
            // requests that weren't pulled.
            loading = false;
            if (!pulled) return;
            if (!loadMore) {
                onHeadRefreshDone(kRefreshFailed);
                return;
            }
            // Two constants share this name: the one in giftscreens is the service's code, the one
            // in RefreshText is what the foot shows. The qualifiers keep them apart.
            const bool ended = DataManager::getInstance()->lastErrorCode == giftscreens::kNoMoreData;
            onUnderRefreshDone(ended ? RefreshText::kNoMoreData : kLoadFailed);
        });
}

void GiftAcceptLayer::onHeadRefresh() {
    // A pull that meets a tab's own request in flight ends at once; that answer redraws the tab.
    if (mode == GiftAcceptMode::Totals || loading) {
        onHeadRefreshDone(kRefreshDone);
        return;
    }
    if (mode == GiftAcceptMode::Log) {
        // Only the held entries go now; the rows are cleaned when the answer is drawn.
        logs.clear();
    } else {
        givers.clear();
    }
    requestList(false, true);
}

void GiftAcceptLayer::onUnderRefresh() {
    // The totals come in one piece and have no next page. The pull is still reported as done, so
    // that the foot doesn't stay in its loading state.
    if (mode == GiftAcceptMode::Totals || loading) {
        onUnderRefreshDone(kLoadDone);
        return;
    }
    requestList(true, true);
}

void GiftAcceptLayer::onButtonClick(Widget* button) {
    if (!button) return;
    // A swipe moves the list a full width aside, so a press during the slide puts it back in place
    // before anything else happens.
    if (auto* view = list.get()) view->setPositionX(0);
    const std::string& name = button->getCallbackName();
    if (name == "onTotal") {
        switchTo(GiftAcceptMode::Totals);
    } else if (name == "onFriend") {
        switchTo(GiftAcceptMode::Givers);
    } else if (name == "onDetail") {
        switchTo(GiftAcceptMode::Log);
    } else if (name == "onToSender" || name == "onToMySubmmitLayer") {
        openUser(button->getTag());
    } else if (name == "onToWorkDetail") {
        openWork(button->getTag());
    } else if (name == "onGiftShop") {
        // The bag is fetched first, so the shop opens on fresh data. The shop screen is a shared
        // one that may not exist yet, and its mode is set before it is attached.
        ScreenRequest::send(
            *this, [] { ProtocolManager::getInstance()->SendGetMyGiftBag(); },
            [] {
                if (!g_GiftPropLayer) return;
                g_GiftPropLayer->setMode(GiftPropMode::Shop);
                g_GiftPropLayer->detachThenAttach(kScreenDrawOrder);
            });
    }
}
