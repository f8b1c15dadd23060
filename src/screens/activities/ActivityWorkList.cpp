// The activity page's work lists: the tab bars, the paging requests, the rows of latest and ranked
// entries and the counts that follow likes, comments and gifts made elsewhere.
#include <algorithm>
#include <array>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/CountIcons.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "ui/ThemeColours.h"
#include "util/MessageTable.h"

namespace {

// The number of entries asked for in one request. The next request begins at `start`, which counts
// rows actually added, so a short page does not leave a gap.
constexpr int kPageSize = 10;
// The lastErrorCode that onListRequestFailed takes as the end of the list, not as a failure.
constexpr int kNoMoreData = 4038;
// Theme colours of a selected and an unselected tab's text.
constexpr int kSelectedTabColour = 16;
constexpr int kOtherTabColour = 14;
// A description panel is its text plus this padding, and grows at most to the limit.
constexpr float kDescriptionPadding = 36.0f;
constexpr float kLatestDescriptionLimit = 116.0f;
constexpr float kRankedDescriptionLimit = 96.0f;
constexpr int kFullOpacity = 255;
constexpr int kDimmed = 127;

// The tab buttons of each bar in tab-index order; the copies hold the same names.
struct TabBar {
    const char* panel;
    std::array<const char*, 3> buttons;
};
// A button's position in its row is compared with `tab`, so the order of the names decides which
// one is highlighted. A null third button marks a two-button bar, and the row with a null panel
// ends the loop in setLeaderTypeMode.
constexpr std::array<TabBar, 9> kTabButtons = {{
    {"Panel_mleaderboard1", {"Button_leaderboard1", "Button_ladderleaderboard1", nullptr}},
    {"Panel_mleaderboard12", {"Button_leaderboard1", "Button_ladderleaderboard1", nullptr}},
    {"Panel_mleaderboard3", {"Button_latestwork3", "Button_leaderboard3", nullptr}},
    {"Panel_mleaderboard32", {"Button_latestwork3", "Button_leaderboard3", nullptr}},
    {"Panel_mleaderboard4", {"Button_latestwork4", "Button_leaderboard4", "Button_ladderleaderboard4"}},
    {"Panel_mleaderboard42", {"Button_latestwork4", "Button_leaderboard4", "Button_ladderleaderboard4"}},
    {"Panel_mpkleaderboard2", {"Button_pkinfo2", "Button_pkleaderboard2", nullptr}},
    {"Panel_mpkleaderboard3", {"Button_pkinfo3", "Button_pklatestwork3", "Button_pkleaderboard3"}},
    {nullptr, {nullptr, nullptr, nullptr}},
}};

// The tab's text shares the button's name after "Button_".
engine::ui::Text* tabText(Widget* button) {
    const std::string& name = button->getName();
    const std::string prefix = "Button_";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. "Button_pkinfo2" leads to "Text_pkinfo2"; a name without the prefix has no text to
    // colour.
    if (name.rfind(prefix, 0) != 0) return nullptr;
    return dynamic_cast<engine::ui::Text*>(button->findWidget("Text_" + name.substr(prefix.size())));
}

// The selected tab is the one that is not bright. onUnderRefresh reads this flag back to learn
// whether the PK information tab is open, so the two must agree.
void paintTab(Widget* button, bool selected) {
    if (!button) return;
    button->setBright(!selected);
    if (auto* text = tabText(button))
        text->setTextColor(getGameLevelColor(selected ? kSelectedTabColour : kOtherTabColour));
}

void setIcon(engine::ui::ImageView* view, const char* image) {
    if (view) view->loadTexture(image);
}

}  // namespace

// --- the work lists ---

void ActivityDetailLayer::selectTab(int index, ActivityListType type, bool leavesPk) {
    if (leavesPk)
        if (Widget* pkPanel = findInUI("Panel_pkinfo")) pkPanel->setVisible(false);
    // Both fields are set before the calls below: setLeaderTypeMode paints from `tab`, and the
    // request sends `shownList`. Asking from 0 makes the answer rebuild the list instead of adding
    // to it.
    tab = index;
    shownList = type;
    setLeaderTypeMode();
    requestActivityworklist(0);
}

// Paints the bars in the table that the layout contains, not just the visible one, so a bar shown
// later already has the right highlight. A tab outside 0 to 2 changes nothing.
void ActivityDetailLayer::setLeaderTypeMode() {
    constexpr int kLastTwoButtonTab = 1;
    constexpr int kThirdTab = 2;
    if (tab < 0 || tab > kThirdTab) return;
    for (const TabBar& bar : kTabButtons) {
        if (!bar.panel) break;
        Widget* panel = findInUI(bar.panel);
        if (!panel) continue;
        const bool threeButtons = bar.buttons[kThirdTab] != nullptr;
        // A two-button bar keeps its highlight when the third tab is chosen.
        if (tab > kLastTwoButtonTab && !threeButtons) continue;
        // Buttons are searched for inside their own panel because names repeat between copies:
        // "Button_leaderboard1" stands in two panels, and a search from the root could not tell
        // them apart.
        for (int position = 0; position <= kThirdTab; ++position) {
            if (!bar.buttons[position]) continue;
            paintTab(findInUI(bar.buttons[position], panel), position == tab);
        }
    }
}

// Besides changing the text this makes the footer visible, which onUnderRefresh requires before it
// accepts a pull.
void ActivityDetailLayer::setFooter(Footer state) {
    int message = activitymsg::PullToLoad;
    switch (state) {
        case Footer::PullToLoad:
            break;
        case Footer::Loading:
            message = activitymsg::Loading;
            break;
        case Footer::NoMore:
            message = activitymsg::NoMoreEntries;
            break;
        case Footer::Failed:
            message = activitymsg::LoadFailed;
            break;
    }
    if (Widget* footer = findInUI("Panel_under")) {
        footer->setVisible(true);
        setTextHelper("undermes", getMessage(message), false, footer);
    }
}

// `first` is kept in `start`, and the answer reads it there: 0 clears the list, any other value
// adds to it. The request takes its own copies of id, first and type, so a later change of the
// members does not alter what is sent.
void ActivityDetailLayer::requestActivityworklist(int first) {
    start = first;
    const int id = activity.competitionid;
    const int type = static_cast<int>(shownList);
    ScreenRequest::send(
        *this,
        [id, first, type] {
            ProtocolManager::getInstance()->SendActivityWorkList(id, first, kPageSize, type);
        },
        [this] {
            // The append flag is worked out before the call, because filling the rows raises
            // `start`.
            initActivityWorkPanel(start != 0);
            // The footer returns to its resting text only if no judging offer was taken up.
            if (!takeJudgingOffer(true)) setFooter(Footer::PullToLoad);
        },
        {.showFailureBox = false, .stillShowing = stillShowing()}, [this] { onListRequestFailed(); });
}

// Reads and clears goJudging in one step, before any jump, so that one offer cannot be acted on
// twice. The result tells whether an offer was pending, even when `offer` is false and it is
// merely dropped.
bool ActivityDetailLayer::takeJudgingOffer(bool offer) {
    const bool wasSet = goJudging;
    goJudging = false;
    if (wasSet && offer) jumpToJudgetLayer();
    return wasSet;
}

void ActivityDetailLayer::onListRequestFailed() {
    // While judging is on offer, the answer offers it (nothing more to list) or shows the error.
    if (DataManager::getInstance()->lastErrorCode == kNoMoreData) {
        if (!takeJudgingOffer(true)) setFooter(Footer::NoMore);
        return;
    }
    // Passing false drops the pending offer without a jump. A failure then shows the box if
    // judging was on offer, and otherwise the footer's text.
    if (takeJudgingOffer(false))
        showRequestFailureBox();
    else
        setFooter(Footer::Failed);
}

// Loads the next page of whatever the open tab lists. A hidden footer means that no paged list is
// on show, so the pull is ignored.
void ActivityDetailLayer::onUnderRefresh() {
    Widget* footer = findInUI("Panel_under");
    if (!footer || !footer->isVisible()) return;
    if (isPkActivity(activity)) {
        // The PK information tab sits in a different bar depending on whether the activity is
        // calculated. When its button is not bright that tab is selected, and the pull continues
        // its comments rather than the works.
        auto* info = findInUI(activity.calculated != 0 ? "Button_pkinfo2" : "Button_pkinfo3");
        if (info && !info->isBright()) {
            requestActivityCommentlist(start);
            return;
        }
    }
    if (shownList == ActivityListType::Initial) return;
    setFooter(Footer::Loading);
    requestActivityworklist(start);
}

// Turns the works stored in DataManager into rows. Without `append` the counters, the row records
// and the list are reset together, since rowIndex and workRows must describe the rows that are
// really there.
void ActivityDetailLayer::initActivityWorkPanel(bool append) {
    if (!getUIRoot()) return;
    if (!append) {
        rowIndex = 0;
        workRows.clear();
        start = 0;
        for (Widget* model : {latestTemplate.get(), rankedTemplate.get(), commentTemplate.get()})
            if (model) cleanListView(list.get(), model);
        if (Widget* pkPanel = findInUI("Panel_pkinfo")) pkPanel->setVisible(false);
    }
    if (shownList != ActivityListType::Initial) {
        DataManager* hub = DataManager::getInstance();
        const int type = static_cast<int>(shownList);
        // A copy, so the loops below do not depend on the stored list staying unchanged while rows
        // are filled.
        const std::vector<ActivityWorkListData> entries = hub->activityWorks[type][activity.competitionid];
        if (shownList == ActivityListType::Latest) {
            for (const ActivityWorkListData& entry : entries)
                if (!showsWork(entry.workid)) initLatestPanel(entry);
        } else {
            const ActivityWorkListData own = hub->ownActivityWork[type][activity.competitionid];
            // An own rank of 0 or less gives no pinned row.
            const bool pinned = own.rank > 0;
            // Pinned on the first page only; an added page finds the pinned row already at index 0
            // of workRows.
            if (!append && pinned) initOneRankPanel(own, true);
            // The own entry is pinned on top and also listed at its place in the ranking.
            const std::size_t firstUnpinned = pinned ? 1 : 0;
            for (const ActivityWorkListData& entry : entries) {
                bool shown = false;
                // The search skips the pinned record. With the own work ranked third and pinned at
                // index 0, the first page still lists it in third place, because index 0 is not
                // looked at. If a later page brings it again, its ranked record is found and no
                // further row is made.
                for (std::size_t index = firstUnpinned; index < workRows.size(); ++index)
                    shown = shown || workRows[index].workId == entry.workid;
                if (!shown) initOneRankPanel(entry, false);
            }
        }
    }
    if (Widget* footer = findInUI("Panel_under")) footer->setVisible(shownList != ActivityListType::Initial);
    if (auto* view = list.get()) view->forceDoLayout();
}

// Fills what latest and ranked rows have in common and returns the row, or null when the list
// gives none. The caller sets `rowIndex` beforehand and advances it afterwards.
Widget* ActivityDetailLayer::fillCommonRow(const WorkDetaile& work, Widget* model, float descriptionLimit) {
    Widget* row = seekListView(list.get(), rowIndex, model);
    if (!row) return nullptr;
    DataManager* hub = DataManager::getInstance();
    showImageAddress(findAs<engine::ui::ImageView>("Image_pic", row), work.preview_m);
    // The tags carry the ids to the click handlers: the work's id on the picture, the owner's on
    // the avatar.
    if (Widget* picture = findInUI("Button_pic", row)) picture->setTag(work.workid);
    showAvatarAddress(findAs<engine::ui::ImageView>("Image_avar", row), work.owneravar);
    if (Widget* author = findInUI("Button_avar", row)) author->setTag(work.ownerid);
    setTextHelper("nickname", work.ownernickname, false, row);
    setTextHelper("paintlevel", paintLevelText(work.exp), false, row);
    setTextHelper("ladderlevel", hub->CalculateLadderLevelStringByLevel(work.ladderlevel), false, row);

    // The description wraps inside its panel, which grows with it up to the row's limit.
    auto* description = findAs<engine::ui::Text>("Text_submmitdescription", row);
    Widget* descriptionPanel = findInUI("Panel_submmitdescription", row);
    setTextHelper(description, work.mdesc.empty() ? " " : work.mdesc, true);
    if (description && descriptionPanel) {
        const float rendered = description->getAutoRenderSize().height;
        // With the limit 116, a text rendered 60 high gives a panel of 60 + 36 = 96. One rendered
        // 100 high would need 136, so the panel stops at 116 and the text keeps 80.
        const float panelHeight = std::min(rendered + kDescriptionPadding, descriptionLimit);
        // The row swaps the panel's present height for the new one. A row of 300 with a panel of
        // 50 becomes 300 - 50 + 96 = 346. Because the present height is subtracted, filling the
        // same row twice does not make it grow twice.
        const float rowHeight =
            row->getContentSize().height - descriptionPanel->getContentSize().height + panelHeight;
        setLaidOutHeight(description, panelHeight - kDescriptionPadding);
        setLaidOutHeight(descriptionPanel, panelHeight);
        setLaidOutHeight(row, rowHeight);
        // The height setters do not lay anything out, so the row does it once after all three
        // changes.
        row->doLayout();
    }
    return row;
}

// Joins the title of the outer level, the number of the inner level and a suffix. The result is
// empty when the calculation returns fewer than two values.
std::string ActivityDetailLayer::paintLevelText(int exp) const {
    DataManager* hub = DataManager::getInstance();
    const std::vector<int> level = hub->CalculateLevelAndInnerLevel(exp);
    if (level.size() < 2) return "";
    const auto& titles = AssetManager::getInstance()->paintLevelTable();
    // A level beyond the table has no title to show.
    if (level[0] < 0 || level[0] >= static_cast<int>(titles.size())) return "";
    return titles[static_cast<std::size_t>(level[0])].title + std::to_string(level[1]) +
           getMessage(activitymsg::LevelSuffix);
}

void ActivityDetailLayer::initLatestPanel(const ActivityWorkListData& entry) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[entry.workid];
    Widget* row = fillCommonRow(work, latestTemplate.get(), kLatestDescriptionLimit);
    if (!row) return;
    // Keeps the views that can change while the row is on show, so the update methods can repaint
    // them by work id without searching the list again.
    WorkInfoPoints points;
    points.workId = entry.workid;
    points.likeIcon = refTo<engine::ui::ImageView>("Image_like", row);
    points.likeCount = refTo<engine::ui::Text>("Text_likenum", row);
    points.commentIcon = refTo<engine::ui::ImageView>("Image_comment", row);
    points.commentCount = refTo<engine::ui::Text>("Text_commentnum", row);
    points.giftCount = refTo<engine::ui::Text>("Text_giftnum", row);
    points.giftIcon = refTo<engine::ui::ImageView>("Image_gift", row);
    points.score = refTo<engine::ui::Text>("Text_scorenum", row);
    setIcon(points.likeIcon.get(), likeCountIcon(work.alreadylike != 0));
    setIcon(points.giftIcon.get(), giftCountIcon(work.alreadygift != 0));
    setTextHelper(points.likeCount.get(), std::to_string(shownLikes(work)));
    setTextHelper(points.giftCount.get(), std::to_string(shownGiftScore(work)));
    setTextHelper(points.score.get(), " ");
    setIcon(points.commentIcon.get(), commentCountIcon(work.alreadycomment != 0));
    setTextHelper(points.commentCount.get(), std::to_string(work.commentcounts));
    if (Widget* comment = findInUI("Button_comment", row)) comment->setTag(work.workid);
    workRows.push_back(points);
    // `start` is the offset of the next page and `rowIndex` the place of the next row. Both move
    // only once a row exists, so a failed row is not counted.
    ++start;
    ++rowIndex;
}

// Fills one ranked row; `pinned` marks the own entry at the top, which gets the background panel.
// The row is fetched here for that background, and fillCommonRow asks for the same index again, so
// `rowIndex` must not change between the two.
void ActivityDetailLayer::initOneRankPanel(const ActivityWorkListData& entry, bool pinned) {
    Widget* model = rankedTemplate.get();
    Widget* row = seekListView(list.get(), rowIndex, model);
    if (!row) return;
    if (Widget* background = findInUI("Panel_bg", row)) background->setVisible(pinned);
    const WorkDetaile& work = DataManager::getInstance()->workMap[entry.workid];
    fillCommonRow(work, model, kRankedDescriptionLimit);
    // The visible end panel decides the wording: a final rank once the activity has ended, a
    // current one before that.
    const bool ended = endPanel && endPanel->isVisible();
    setTextHelper("ranking", getMessage(ended ? activitymsg::RankFinal : activitymsg::RankNow), true, row);
    setTextHelper("rankingnum", std::to_string(entry.rank), false, row);
    // The cases below dim some of these views. Full opacity comes first, so a row filled again
    // under another rule does not keep the old dimming.
    for (const char* name :
         {"Text_mangxuannum", "Image_mangxuan", "Image_like", "Text_likenum", "Image_gift", "Text_giftnum"})
        if (Widget* widget = findInUI(name, row)) widget->setOpacity(kFullOpacity);

    WorkInfoPoints points;
    points.workId = entry.workid;
    points.likeIcon = refTo<engine::ui::ImageView>("Image_like", row);
    points.likeCount = refTo<engine::ui::Text>("Text_likenum", row);
    points.giftCount = refTo<engine::ui::Text>("Text_giftnum", row);
    points.giftIcon = refTo<engine::ui::ImageView>("Image_gift", row);
    points.score = refTo<engine::ui::Text>("Text_scorenum", row);
    const JudgeRule rule = static_cast<JudgeRule>(entry.rule_judge);
    setTextHelper("score", getMessage(activitymsg::Score), false, row);
    switch (rule) {
        case JudgeRule::Blind:
            // Blind judging never shows likes and gifts, not even after the settlement.
            workRows.push_back(points);
            setTextHelper(points.score.get(), shownScore(work, rule));
            setTextHelper("mangxuannum", shownJudgeLikes(work, rule), false, row);
            setIcon(points.likeIcon.get(), likeCountIcon(false));
            setIcon(points.giftIcon.get(), giftCountIcon(false));
            for (Widget* widget :
                 std::initializer_list<Widget*>{points.likeIcon.get(), points.giftIcon.get(),
                                                points.likeCount.get(), points.giftCount.get()})
                if (widget) widget->setOpacity(kDimmed);
            setTextHelper(points.likeCount.get(), "--");
            setTextHelper(points.giftCount.get(), "--");
            break;
        case JudgeRule::None:
        case JudgeRule::Visible:
            setTextHelper(points.score.get(), shownScore(work, rule));
            setTextHelper("mangxuannum", shownJudgeLikes(work, rule), false, row);
            // Without judging the judges' count has no meaning, so its text and icon are dimmed
            // while likes and gifts stay in full colour.
            if (rule == JudgeRule::None)
                for (const char* name : {"Text_mangxuannum", "Image_mangxuan"})
                    if (Widget* widget = findInUI(name, row)) widget->setOpacity(kDimmed);
            setIcon(points.likeIcon.get(), likeCountIcon(work.alreadylike != 0));
            setIcon(points.giftIcon.get(), giftCountIcon(work.alreadygift != 0));
            setTextHelper(points.likeCount.get(), std::to_string(shownLikes(work)));
            setTextHelper(points.giftCount.get(), std::to_string(shownGiftScore(work)));
            workRows.push_back(points);
            break;
        default:
            break;
    }
    // The pinned row is an extra one and takes no place in the ranking's paging. A first page of
    // ten with a pinned row ends with rowIndex 11 and start 10, so the next request begins at the
    // eleventh ranked entry.
    if (!pinned) ++start;
    ++rowIndex;
    if (Widget* judged = findInUI("Button_mangxuan", row)) judged->setTag(work.workid);
}

bool ActivityDetailLayer::showsWork(int workId) const {
    for (const WorkInfoPoints& row : workRows)
        if (row.workId == workId) return true;
    return false;
}

// Repaints the likes after a change made elsewhere. The loop goes on after a match because a
// pinned work can have a second row at its ranked place.
void ActivityDetailLayer::updateZanByWorkId(int workId) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    for (WorkInfoPoints& row : workRows) {
        if (row.workId != workId) continue;
        setTextHelper(row.likeCount.get(), std::to_string(shownLikes(work)));
        // The total of likes and gifts is the score only where nobody judges; under the other
        // rules a like leaves the score text as it is.
        if (activity.rule_judge == static_cast<int>(JudgeRule::None))
            setTextHelper(row.score.get(), std::to_string(shownTotal(work)));
        setIcon(row.likeIcon.get(), likeCountIcon(work.alreadylike != 0));
    }
}

// Works like updateZanByWorkId, for the gift count and icon, and also visits both rows of a pinned
// work.
void ActivityDetailLayer::updateGiftByWorkId(int workId) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    for (WorkInfoPoints& row : workRows) {
        if (row.workId != workId) continue;
        setTextHelper(row.giftCount.get(), std::to_string(shownGiftScore(work)));
        if (activity.rule_judge == static_cast<int>(JudgeRule::None))
            setTextHelper(row.score.get(), std::to_string(shownTotal(work)));
        setIcon(row.giftIcon.get(), giftCountIcon(work.alreadygift != 0));
    }
}

void ActivityDetailLayer::updateCommentByWorkId(int workId) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[workId];
    for (WorkInfoPoints& row : workRows) {
        if (row.workId != workId) continue;
        setTextHelper(row.commentCount.get(), std::to_string(work.commentcounts));
        setIcon(row.commentIcon.get(), commentCountIcon(work.alreadycomment != 0));
        // One match is enough: comment views are recorded for latest rows, where showsWork keeps a
        // work from being listed twice.
        return;
    }
}
