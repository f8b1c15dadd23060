/*
 * Shows who gave gifts to one work, as ranked rows that can each unfold a list of the gifts given.
 * Answers land in DataManager's workGiftLeaderboard: a first page rebuilds the list through
 * initFromLocalData, a further one is appended by LoadData, and both draw through initLeadPanel.
 * Each row's tag is its index in rows, which is how a tap finds its data again. Unfolded panels
 * are extra items among the rows, recognised by their names. The loading flag lets only one pull
 * request run at a time.
 */
#include "screens/gifts/GiftLeadLayer.h"

#include <fmt/format.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

using namespace giftscreens;

namespace {

constexpr int kLastMedalRank = 3;
// Rank 10000 is still written as a number; from 10001 on a message takes its place.
constexpr int kLastNumberedRank = 10000;
// Marks the unfolded panels among the list's items, so that a rebuild can remove them and
// unfoldedLists can count them.
const std::string kUnfoldedPrefix = "InsertGiftList_";

struct RankLook {
    const char* medal;
    const char* margin;
};
// Ranks 1 to 3 wear medals and coloured margins; every other rank the plain margin.
constexpr RankLook kGold{"res/UI/BT_paiming_01.png", "res/UI/BT_paiming_margin_01.png"};
constexpr RankLook kSilver{"res/UI/BT_paiming_02.png", "res/UI/BT_paiming_margin_02.png"};
constexpr RankLook kBronze{"res/UI/BT_paiming_03.png", "res/UI/BT_paiming_margin_03.png"};
constexpr const char* kPlainMargin = "res/UI/BT_paiming_margin_04.png";

void loadImage(Widget* widget, const std::string& path) {
    // The cast gives null for a missing widget as well as for one that isn't an image, so callers
    // may pass the result of a search unchecked.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget)) {
        // Keeps the size set in the layout; otherwise the widget would take on the size of the
        // loaded picture.
        image->ignoreContentAdaptWithSize(false);
        image->loadTexture(path);
    }
}

// User 42 in row 3 gives "InsertGiftList_42_3". The row tag is needed because the own row and a
// ranked row can belong to the same user, and folding one must not remove the other's panel.
std::string unfoldedName(int userId, int rowTag) {
    return fmt::format("{}{}_{}", kUnfoldedPrefix, userId, rowTag);
}

}  // namespace

GiftLeadLayer* GiftLeadLayer::create() {
    return engine::create<GiftLeadLayer>();
}

void openGiftLeadLayer(BaseLayer& page, int workId) {
    // An answer without an own row must not show the one of the work asked before.
    DataManager::getInstance()->workGiftLeaderboard.mydata = GiftLeaderboardData{};
    ScreenRequest::send(
        page, [workId] { ProtocolManager::getInstance()->SendGetWorkGiftLeaderboard(workId, 0, kPageSize); },
        [workId] {
            GiftLeadLayer* board = GiftLeadLayer::create();
            if (!board || !g_BaseScene) return;
            board->setRowCount(0);
            // initLogicData sets workId to 0, so the id is given to the finished screen. Later
            // pulls ask for this work.
            board->setWorkId(workId);
            g_BaseScene->addChild(board, kScreenDrawOrder);
        });
}

void GiftLeadLayer::initLogicData() {
    rowCount = 0;
    rankedRows = 0;
    ownRow = false;
    rows.clear();
    workId = 0;
}

// Holds a reference in templates, so that the raw template pointers stay valid until initUIData
// clears them and takes new ones.
Widget* GiftLeadLayer::take(const std::string& name) {
    engine::RefPtr<Widget> kept = takeTemplate(*this, name);
    if (kept) templates.push_back(kept);
    return kept.get();
}

void GiftLeadLayer::initUIData() {
    BaseLayer::initUIData();
    templates.clear();
    giftTemplate = take("Panel_gift");
    spaceTemplate = take("Panel_giftspace");
    giftListTemplate = take("Panel_giftlist");
    rowTemplate = refTo<Widget>("Panel_giftleader");
    list = refTo<engine::ui::ListView>("ListView_main");
    setTextHelper("title", getMessage(giftmsg::LeaderboardTitle));
    setTextHelper("freshmes", getMessage(giftmsg::PullToRefresh));
    setTextHelper("undermes", getMessage(giftmsg::PullToLoad));
    if (auto* view = list.get()) {
        // Bouncing at the top reloads the first page, bouncing at the bottom asks for the next.
        // Bounces that come while a request is out are dropped.
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            if (loading) return;
            if (type == engine::ui::ScrollEventType::BounceTop) onHeadRefresh();
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

void GiftLeadLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

// Rebuilds the whole board from the hub. The counters and rows go back to zero first, because
// initLeadPanel numbers each row by them.
void GiftLeadLayer::initFromLocalData() {
    rowCount = 0;
    rankedRows = 0;
    ownRow = false;
    rows.clear();
    auto* view = list.get();
    if (!view) return;
    cleanListView(view, rowTemplate.get());
    // Unfolded panels belong to the old rows and would be left between the new ones. The loop
    // walks a copy, as removeItem changes the list's own items.
    for (const auto& item : std::vector(view->getItems())) {
        if (item->getName().starts_with(kUnfoldedPrefix)) view->removeItem(view->getIndex(item.get()));
    }
    if (Widget* head = findInUI("Panel_freshhead", view)) head->setVisible(true);
    const GiftLeaderboradDataList& board = DataManager::getInstance()->workGiftLeaderboard;
    // An empty name means that the answer had no own row. When there is one it is drawn first and
    // so takes row 0, above the ranked rows.
    if (!board.mydata.name.empty()) initLeadPanel(board.mydata, true);
    for (const GiftLeaderboardData& row : board.list) initLeadPanel(row, false);
    layOutListRows(view);
    fitInnerContainer();
}

void GiftLeadLayer::LoadData() {
    auto* view = list.get();
    if (!getUIRoot() || !view) return;
    // The hub's list holds just the page that has arrived, so all of it is added after the rows
    // already shown.
    for (const GiftLeaderboardData& row : DataManager::getInstance()->workGiftLeaderboard.list)
        initLeadPanel(row, false);
    layOutListRows(view);
    fitInnerContainer();
}

void GiftLeadLayer::fitInnerContainer() {
    // The list keeps its own content size; the footer still rests at the end.
    if (auto* view = list.get()) view->forceDoLayout();
}

void GiftLeadLayer::initLeadPanel(const GiftLeaderboardData& row, bool own) {
    auto* view = list.get();
    if (!view || !rowTemplate) return;
    // rows and rowCount grow together, once per call, so the tag set below is this entry's index
    // in rows. Leaving early above changes neither.
    rows.push_back(row);
    Widget* item = seekListView(view, rowCount, rowTemplate.get());
    item->setTag(rowCount);
    if (Widget* ground = findInUI("Panel_bg", item)) ground->setVisible(own);
    Widget* margin = findInUI("Image_leftmargin", item);
    Widget* medal = findInUI("Image_leadernum", item);
    Widget* number = findInUI("Text_leadernum", item);
    // Loaded for every rank, since a reused row may still wear the coloured margin of a former
    // one; ranks with a medal replace it further down.
    loadImage(margin, kPlainMargin);
    // Each branch sets both the medal and the number, because a reused row may show either. Rank 4
    // shows "4" and no medal, rank 2 the silver medal with its margin.
    if (row.rank > kLastMedalRank) {
        if (medal) medal->setVisible(false);
        if (number) number->setVisible(true);
        setTextHelper("leadernum",
                      row.rank <= kLastNumberedRank ? std::to_string(row.rank) : getMessage(giftmsg::RankFar),
                      false, item);
    } else {
        if (number) number->setVisible(false);
        if (medal) medal->setVisible(true);
        setTextHelper("leadernum1", std::to_string(row.rank), false, item);
        const RankLook look = row.rank == 1 ? kGold : row.rank == 2 ? kSilver : kBronze;
        loadImage(medal, look.medal);
        loadImage(margin, look.margin);
    }
    if (Widget* avatar = findInUI("Button_avar", item)) avatar->setTag(row.userid);
    showGiftScreenPicture(findAs<engine::ui::ImageView>("Image_avar", item), row.image);
    setTextHelper("nickname", row.name, false, item);
    setTextHelper("giftlevel", DataManager::getInstance()->CalculateRichLevelStringByExp(row.wealth, false),
                  false, item);
    setTextHelper("cost1", getMessage(giftmsg::Brought), false, item);
    setTextHelper("cost2", std::to_string(row.wealth), false, item);
    setTextHelper("cost3", getMessage(giftmsg::WealthWord), false, item);
    if (Widget* fold = findInUI("Button_change", item)) {
        // A reused row may have been left unfolded. Tag 0 and no rotation match the list, from
        // which the unfolded panels have been removed.
        fold->setTag(0);
        fold->setRotation(0);
    }
    if (Widget* line = findInUI("Image_line", item)) line->setVisible(true);
    ++rowCount;
    // The own row counts in rowCount but not in rankedRows, which is the offset of the next page.
    // With the own row and 10 ranked ones, rowCount is 11 and the next page is asked from 10.
    if (own) {
        ownRow = true;
    } else {
        ++rankedRows;
    }
}

// Clones the panel, fills its inner list with one cell per gift between two spacers, and puts it
// into the main list at index. Nothing happens if one of the three templates is missing.
void GiftLeadLayer::insertgiftlistPanel(const GiftLeaderboardData& row, int index, bool /*own*/, int rowTag) {
    auto* view = list.get();
    if (!view || !giftListTemplate || !giftTemplate || !spaceTemplate) return;
    Widget* panel = giftListTemplate->clone();
    panel->setVisible(true);
    panel->setName(unfoldedName(row.userid, rowTag));
    auto* gifts = findAs<engine::ui::ListView>("ListView_giftlist", panel);
    if (gifts) {
        // The clone may bring the template's own items along, which must not show among the gifts.
        gifts->removeAllItems();
        auto pushSpace = [&] {
            Widget* space = spaceTemplate->clone();
            space->setVisible(true);
            gifts->pushBackCustomItem(space);
        };
        pushSpace();
        const std::vector<GiftData> kinds = AssetManager::getInstance()->getGiftTypeDetail(-1);
        for (const IDAndCount& gift : row.gifts.gifts) {
            Widget* cell = giftTemplate->clone();
            cell->setVisible(true);
            // Looks up the picture by the gift's id. If no kind matches, the cell keeps the
            // template's picture and still shows its count.
            for (const GiftData& kind : kinds) {
                if (kind.id != gift.id) continue;
                showGiftPicture(findAs<engine::ui::ImageView>("Image_gift", cell), kind.imagename_big);
                break;
            }
            setTextHelper("giftnum2", "x" + std::to_string(gift.count), false, cell);
            gifts->pushBackCustomItem(cell);
        }
        pushSpace();
    }
    // The items from this index on move down by one, so an item's place in the list isn't its row
    // number.
    view->insertCustomItem(panel, index);
    layOutListRows(view);
    fitInnerContainer();
}

int GiftLeadLayer::unfoldedLists() const {
    auto* view = list.get();
    if (!view) return 0;
    int count = 0;
    for (const auto& item : view->getItems()) count += item->getName().starts_with(kUnfoldedPrefix) ? 1 : 0;
    return count;
}

void GiftLeadLayer::requestGetWorkGiftLeaderboard(int start, bool more) {
    // A reload that brings no own row must not show the former one. A further page leaves it
    // alone, as the row stays on screen.
    if (!more) DataManager::getInstance()->workGiftLeaderboard.mydata = GiftLeaderboardData{};
    loading = true;
    if (auto* view = list.get())
        setTextHelper(more ? "undermes" : "freshmes", getMessage(giftmsg::Loading), false, view);
    const int work = workId;
    engine::RefPtr<GiftLeadLayer> self(this);
    ScreenRequest::send(
        *this,
        [work, start] { ProtocolManager::getInstance()->SendGetWorkGiftLeaderboard(work, start, kPageSize); },
        [this, more] {
            loading = false;
            auto* view = list.get();
            if (!view) return;
            // A first page redraws everything, even when it is empty. A further page is drawn only
            // if it has rows; otherwise the foot says that there are no more.
            if (!more) {
                initFromLocalData();
                setTextHelper("freshmes", getMessage(giftmsg::PullToRefresh), false, view);
            } else if (!DataManager::getInstance()->workGiftLeaderboard.list.empty()) {
                LoadData();
                setTextHelper("undermes", getMessage(giftmsg::PullToLoad), false, view);
            } else {
                setTextHelper("undermes", getMessage(giftmsg::NoMoreGifts), false, view);
            }
        },
        {.showFailureBox = false},
        [this, more] {
            loading = false;
            auto* view = list.get();
            if (!view) return;
            // The service can also report the end of the list as an error. At the foot that code
            // reads as no more gifts and other codes as a failed load; at the head any error reads
            // as a failed load. These labels stand in for the failure box, which is switched off.
            const bool ended = DataManager::getInstance()->lastErrorCode == kNoMoreData;
            if (more) {
                setTextHelper("undermes", getMessage(ended ? giftmsg::NoMoreGifts : giftmsg::LoadFailed),
                              false, view);
            } else {
                setTextHelper("freshmes", getMessage(giftmsg::LoadFailed), false, view);
            }
            fitInnerContainer();
        });
}

void GiftLeadLayer::onHeadRefresh() {
    if (!loading) requestGetWorkGiftLeaderboard(0, false);
}

void GiftLeadLayer::onUnderRefresh() {
    // The service pages its ranked givers; the own row is not one of them.
    if (!loading) requestGetWorkGiftLeaderboard(rankedRows, true);
}

void GiftLeadLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onToMySubmmitLayer") {
        openUser(button->getTag());
        return;
    }
    if (name != "onExtern") return;
    auto* view = list.get();
    // The button has to be a direct child of its row, as the parent's tag is taken as the index
    // into rows.
    auto* item = dynamic_cast<Widget*>(button->getParent());
    if (!view || !item) return;
    const int rowTag = item->getTag();
    // Guards the lookup below against a tag that doesn't belong to a held row.
    if (rowTag < 0 || rowTag >= static_cast<int>(rows.size())) return;
    const GiftLeaderboardData& row = rows[static_cast<std::size_t>(rowTag)];
    Widget* line = findInUI("Image_line", item);
    // The button's tag holds the fold state: 0 is closed, 1 is open. It changes together with the
    // rotation and the dividing line.
    if (button->getTag() != 0) {
        button->setTag(0);
        button->setRotation(0);
        if (line) line->setVisible(true);
        // Finds the panel by its name, since its place shifts whenever a panel above it opens or
        // closes. Again a copy is walked because of the removal.
        for (const auto& unfolded : std::vector(view->getItems())) {
            if (unfolded->getName() == unfoldedName(row.userid, rowTag))
                view->removeItem(view->getIndex(unfolded.get()));
        }
        layOutListRows(view);
        fitInnerContainer();
    } else {
        button->setTag(1);
        button->setRotation(180);
        if (line) line->setVisible(false);
        Widget* ground = findInUI("Panel_bg", item);
        // The panel goes directly below its row: a row at place 4 gets it at place 5. The place is
        // asked from the list and not taken from rowTag, because the head and other open panels
        // count as items too.
        insertgiftlistPanel(row, view->getIndex(item) + 1, ground && ground->isVisible(), rowTag);
    }
}
