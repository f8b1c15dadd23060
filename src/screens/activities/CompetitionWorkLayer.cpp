/*
 * Lists the player's own activity entries under a playing and a finished tab. Fading in or
 * changing the tab requests the first page, and the answer rebuilds the list from DataManager's
 * ownActivityWorks; on the playing tab, joins without a submission come first, from the local
 * settings. Pulling at the end asks for the page from `start` and adds its rows below. `rows` is
 * the place of the next row in the list view, while `start` counts service entries only, so local
 * rows do not shift the paging. Like and gift changes made elsewhere reach the rows through the
 * records in refreshRows.
 */
#include "screens/activities/CompetitionWorkLayer.h"

#include <algorithm>

#include "colouring/WorkPaths.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityRules.h"
#include "screens/activities/ActivityScreens.h"
#include "ui/CountIcons.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/ThemeColours.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

// Null until the registration's factory below has run, which is why openOwnEntries tests it.
CompetitionWorkLayer* g_CompetitionWorkLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 26, "g_CompetitionWorkLayer",
                                      [] { return g_CompetitionWorkLayer = CompetitionWorkLayer::create(); });

constexpr int kPageSize = 10;
// The lastErrorCode that means the service has nothing more to list. It is answered with the
// footer or the local rows, not with the failure box.
constexpr int kNoMoreData = 4038;
constexpr int kSelectedTabColour = 4;
constexpr int kOtherTabColour = 16;
constexpr int kFullOpacity = 255;
constexpr int kDimmed = 127;
// A rank of five digits no longer fits the right-aligned place and starts at the marker instead.
constexpr int kLongRank = 9999;
// Ten characters hold a date written as YYYY-MM-DD, so a time of day after it is cut off. substr
// from 0 takes a shorter or empty text as it is.
constexpr std::size_t kDateLength = 10;
// An entry's description keeps to this many lines above its rank.
constexpr int kDescriptionLines = 2;
constexpr int kLocalPictureSide = 280;
// Marks the picture button of a local row. onButtonClick then reads the button's tag as an index
// into the saved joins instead of a work id.
const std::string kUnsubmitted = "UnSubmmit";
// Stands for a value that exists but is not shown before the results.
const std::string kHidden = "??";
// Stands for a value that the judging rule does not count or never shows.
const std::string kNotCounted = "--";

// The ladder result a finished entry shows, by its settled status.
struct LadderResult {
    int status;
    int message;
    const char* image;  // null: no status image
};
// A status that is not in this table has no result to show, and showLadderResult hides the panel.
// Statuses 3 and 4 share their message and differ in the image.
constexpr LadderResult kLadderResults[] = {
    {2, activitymsg::LadderUp, "res/UI/BT_success.png"},
    {3, activitymsg::LadderStayed, "res/UI/BT_shibai.png"},
    {4, activitymsg::LadderStayed, "res/UI/BT_jiangji.png"},
    {5, activitymsg::LadderTop, "res/UI/Painting_icon_huangguan.png"},
    {6, activitymsg::LadderKept, nullptr},
};

std::string dateRange(const std::string& from, const std::string& to) {
    return from.substr(0, kDateLength) + "~~" + to.substr(0, kDateLength);
}

// Opacity is one byte, so the value must lie between 0 and 255; a larger one would wrap round in
// the cast.
void dimTo(Widget* widget, int opacity) {
    if (widget) widget->setOpacity(static_cast<std::uint8_t>(opacity));
}

}  // namespace

// Opens the screen on the playing tab. The tab is set before attaching, because the request sent
// on fade-in reads it.
void openOwnEntries() {
    if (!g_CompetitionWorkLayer) return;
    g_CompetitionWorkLayer->setTab(CompetitionWorkLayer::Tab::Playing);
    g_CompetitionWorkLayer->setPagingStart(0);
    g_CompetitionWorkLayer->attachUnlessAttached();
}

CompetitionWorkLayer::CompetitionWorkLayer() = default;

// Puts the paging back to an empty playing tab; the three counters and the id list have to start
// together.
void CompetitionWorkLayer::initLogicData() {
    rows = 0;
    tab = Tab::Playing;
    start = 0;
    shownIds.clear();
}

void CompetitionWorkLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

// The first page is requested here and not in onEnter, so it is asked for anew whenever the screen
// fades in.
void CompetitionWorkLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    requestActivityWorks();
}

void CompetitionWorkLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    playingTemplate = findInUI("Panel_detail0");
    finishedTemplate = findInUI("Panel_detail1");
    // The two models leave the layout so that they do not appear as rows themselves. nextRow
    // clones them from the members, and removeRows recognises the rows by the models' names.
    for (Widget* model : {playingTemplate.get(), finishedTemplate.get()})
        if (model) model->removeFromParent();
    setTextHelper("playing", getMessage(activitymsg::EntriesPlaying));
    setTextHelper("finished", getMessage(activitymsg::EntriesFinished));
    setTextHelper("nowork", getMessage(activitymsg::NoEntries), true);
    setTextHelper("title", getMessage(activitymsg::OwnEntriesTitle));
    setTextHelper("undermes", getMessage(activitymsg::PullToLoad));
    if (auto* view = list.get()) {
        view->setScrollBarEnabled(true);
        // Reaching the end can be reported again while a page is still loading; onUnderRefresh
        // ignores the repeats.
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

// Empties the list without asking the service. The spacers and the footer stay in the list view
// and are merely hidden, so a later rebuild can show them again.
void CompetitionWorkLayer::initFromLocalData() {
    refreshRows.clear();
    removeRows();
    if (auto* view = list.get())
        for (const auto& item : view->getItems()) item->setVisible(false);
    setStatus();
}

// The selected tab's button is the one that is not bright. The shared name finds both parts:
// "playing" gives "Button_playing" and "Text_playing".
void CompetitionWorkLayer::setStatus() {
    const std::pair<const char*, Tab> buttons[] = {{"playing", Tab::Playing}, {"finished", Tab::Finished}};
    for (const auto& [name, which] : buttons) {
        Widget* button = findInUI(std::string("Button_") + name);
        if (!button) continue;
        const bool selected = which == tab;
        button->setBright(!selected);
        if (auto* text = findAs<engine::ui::Text>(std::string("Text_") + name, button))
            text->setTextColor(getGameLevelColor(selected ? kSelectedTabColour : kOtherTabColour));
    }
}

// Starts the list over. Clearing loadingMore lets pulls work again even if the flag was still set
// from an earlier page.
void CompetitionWorkLayer::requestActivityWorks() {
    start = 0;
    rows = 0;
    loadingMore = false;
    const int shownTab = static_cast<int>(tab);
    ScreenRequest::send(
        *this, [shownTab] { ProtocolManager::getInstance()->SendMyActivityWorks(shownTab, 0, kPageSize); },
        [this] {
            if (getUIRoot()) initActivityWorkPanel();
        },
        {.showLoading = false, .showFailureBox = false},
        [this] {
            // The answer can come after the screen's interface is gone, and there is nothing to
            // fill then.
            if (!getUIRoot()) return;
            DataManager* hub = DataManager::getInstance();
            // The local rows still show when the service has no entries or cannot be reached.
            hub->ownActivityWorks.clear();
            initActivityWorkPanel();
            if (hub->lastErrorCode != kNoMoreData) showRequestFailureBox();
        });
}

// Takes out entry rows by name and leaves the spacers and the footer in place.
void CompetitionWorkLayer::removeRows() {
    engine::ui::ListView* view = list.get();
    if (!view) return;
    // Runs from the last item to the first, because removing one shifts the items behind it. With
    // five items the index goes from 4 to 0; with none the body never runs, since the test comes
    // before the decrement.
    for (std::size_t index = view->getItems().size(); index-- > 0;) {
        const std::string& name = view->getItems()[index]->getName();
        if (name == "Panel_detail0" || name == "Panel_detail1") view->removeItem(static_cast<int>(index));
    }
}

// Clones a model into the list and returns the new row, or null without a list or a model. The top
// spacer holds index 0, so the first row goes to 1 and the fourth, with `rows` at 3, to 4. `rows`
// therefore has to be reset whenever the rows are removed.
Widget* CompetitionWorkLayer::nextRow(Widget* model) {
    engine::ui::ListView* view = list.get();
    if (!view || !model) return nullptr;
    Widget* row = model->clone();
    row->setVisible(true);
    // Rows follow the top spacer, in the order they were made.
    view->insertCustomItem(row, rows + 1);
    // Laid out at once, so that wrapped texts wrap at the row's width.
    view->forceDoLayout();
    ++rows;
    return row;
}

// Rebuilds the whole list for the current tab. Counters and records are cleared along with the
// rows they describe; then everything left is hidden, and the parts that are needed are shown
// again one by one.
void CompetitionWorkLayer::initActivityWorkPanel() {
    rows = 0;
    refreshRows.clear();
    shownIds.clear();
    removeRows();
    if (auto* view = list.get())
        for (const auto& item : view->getItems()) item->setVisible(false);
    setStatus();
    if (Widget* space = findInUI("Panel_space1")) space->setVisible(true);
    const std::vector<ActivityWorkListData>& entries = DataManager::getInstance()->ownActivityWorks;

    // Finished entries come from the service alone, so this tab returns before the local joins are
    // touched.
    if (tab == Tab::Finished) {
        if (Widget* empty = findInUI("Panel_noWork")) empty->setVisible(entries.empty());
        initServerRows();
        return;
    }

    // Joins whose judging has ended can no longer be entered: they leave the settings.
    SaveManager* saves = SaveManager::getInstance();
    // A reference, so the erasing below changes the settings themselves.
    std::vector<JoinActivityInfo>& joined = saves->setting.m_myActivityWork;
    const int now = get_time_int();
    // A join goes once its judging end lies before now. With an end of 1000 it is still kept at
    // 1000 and leaves at 1001.
    std::erase_if(joined, [now](const JoinActivityInfo& record) {
        return calc_time_int_from_string(record.activityData.judgeend) < now;
    });
    // Saved before any row is made. The rows below carry indexes into this vector, so the erasing
    // has to be finished by then.
    saves->SaveSetting();

    // A submitted join gets no local row, so just the unsubmitted ones keep the list from being
    // empty.
    const bool anyUnsubmitted = std::any_of(
        joined.begin(), joined.end(), [](const JoinActivityInfo& record) { return !record.havesubmmit; });
    if (entries.empty() && !anyUnsubmitted) {
        if (Widget* empty = findInUI("Panel_noWork")) empty->setVisible(true);
        finishList();
        return;
    }
    // The index counts submitted joins too: if the first record is submitted and the second is
    // not, the local row carries index 1, which is where resumeLocalEntry looks.
    for (std::size_t index = 0; index < joined.size(); ++index)
        if (!joined[index].havesubmmit) initLocalRow(joined[index], static_cast<int>(index));
    initServerRows();
}

// Fills a row for a join that has no submission yet. It uses the playing model, but hides the
// container with the counts and shows a notice in its place.
void CompetitionWorkLayer::initLocalRow(const JoinActivityInfo& joined, int index) {
    Widget* row = nextRow(playingTemplate.get());
    if (!row) return;
    if (Widget* container = findInUI("Panel_container", row)) container->setVisible(false);
    if (Widget* notice = findInUI("Text_nosubmmit", row)) notice->setVisible(true);
    // The notice was hidden when the row was laid out; it wraps at its laid-out width.
    row->doLayout();
    setTextHelper("nosubmmit", getMessage(activitymsg::NotSubmitted), true, row);
    if (Widget* picture = findInUI("Button_pic", row)) {
        // The tag is an index here, not a work id, and the callback type set next is what tells
        // the two apart on a click.
        picture->setTag(index);
        picture->setCallbackType(kUnsubmitted);
    }
    const ActivityData& activity = joined.activityData;
    setTextHelper("competitionname", activity.competition_name, false, row);
    if (Widget* name = findInUI("Button_competitionname", row)) name->setTag(activity.competitionid);
    setTextHelper("competitiontime", dateRange(activity.startdate, activity.judgeend), false, row);
    // The colouring so far, from the activity's copy of the work.
    const std::string picture = std::to_string(joined.picid);
    // If the saved colouring cannot be shown, the catalogue's picture takes its place.
    showSavedWorkOrPicture(
        findAs<engine::ui::ImageView>("Image_pic", row), picture,
        WorkPaths::activity(engine::writablePath(), std::to_string(activity.competitionid), picture),
        kLocalPictureSide);
}

// Adds a row for the service's current page, behind whatever is already listed. It serves both the
// rebuild and the added pages, so it resets nothing itself.
void CompetitionWorkLayer::initServerRows() {
    for (const ActivityWorkListData& entry : DataManager::getInstance()->ownActivityWorks) {
        // A work shown already (a page that moved under a new entry) keeps its one row.
        if (pointsOf(entry.workid)) continue;
        Widget* row = nextRow(tab == Tab::Playing ? playingTemplate.get() : finishedTemplate.get());
        // Without a list or a model no further row could be made either; the loop ends and the
        // foot of the list is still shown.
        if (!row) break;
        if (tab == Tab::Playing)
            initDetail0Panel(row, entry);
        else
            initDetail1Panel(row, entry);
        // Moves the offset of the next page past this entry. After a first page of ten new works
        // `start` is 10, however many local rows stand above them.
        ++start;
        shownIds.push_back(entry.workid);
    }
    finishList();
}

// Shows the items that close the list, which the rebuild had hidden, and lays the list out with
// its final rows.
void CompetitionWorkLayer::finishList() {
    if (Widget* footer = findInUI("Panel_under")) footer->setVisible(true);
    if (Widget* space = findInUI("Panel_space")) space->setVisible(true);
    if (auto* view = list.get()) {
        view->forceDoLayout();
    }
}

void CompetitionWorkLayer::fillCommonRow(Widget* row, const ActivityWorkListData& entry) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[entry.workid];
    setTextHelper("competitionname", entry.activity_name, false, row);
    // The id in the tag comes from the work, while the name on the button comes from the entry.
    if (Widget* name = findInUI("Button_competitionname", row)) name->setTag(work.activity_id);
    setTextHelper("competitiontime", dateRange(entry.start_time, entry.end_time), false, row);
    setTextHelper("leadernum", std::to_string(entry.rank), false, row);
    showImageAddress(findAs<engine::ui::ImageView>("Image_pic", row), work.preview_m);
    if (Widget* picture = findInUI("Button_pic", row)) {
        picture->setTag(work.workid);
        picture->setCallbackType("");
    }
    // The description wraps at its laid-out width, which a row just cloned does not have yet, and
    // keeps to the two lines above the rank, ending in "..." when cut.
    if (row) row->doLayout();
    auto* description = findAs<engine::ui::Text>("Text_submmitdes", row);
    setTextHelper(description, work.mdesc, true);
    if (description && description->getLineCount() > kDescriptionLines) {
        std::string kept = work.mdesc;
        // Drops one character per round and measures again with the dots in place, since they take
        // up width as well. It stops when the text fits or nothing is left.
        while (!kept.empty() && description->getLineCount() > kDescriptionLines) {
            // Whole characters go: UTF-8 continuation bytes leave with their lead byte.
            while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80) kept.pop_back();
            // Removes the lead byte, or a plain one-byte character. For a character of three bytes
            // the loop above has taken the last two, so no broken character is left before the
            // dots.
            if (!kept.empty()) kept.pop_back();
            setTextHelper(description, kept + "...", true);
        }
    }
    setTextHelper("score", getMessage(activitymsg::EntryScore), false, row);
    setTextHelper("laddername", getMessage(activitymsg::JudgesLikes), false, row);
    // Has to come before fillCounts, which dims the icons that do not count under the entry's
    // rule.
    for (const char* name : {"Image_ladder", "Image_like", "Image_gift"})
        dimTo(findInUI(name, row), kFullOpacity);
    if (Widget* like = findInUI("Button_like", row)) like->setTag(work.workid);
}

// Fills a playing entry. The container and the notice are set the opposite way to initLocalRow,
// because both kinds of row come from the same model.
void CompetitionWorkLayer::initDetail0Panel(Widget* row, const ActivityWorkListData& entry) {
    fillCommonRow(row, entry);
    if (Widget* container = findInUI("Panel_container", row)) container->setVisible(true);
    if (Widget* notice = findInUI("Text_nosubmmit", row)) notice->setVisible(false);
    setTextHelper("leadernumword", getMessage(activitymsg::RankNow), false, row);
    // A rank of 9999 keeps its right-aligned place; 10000 is aligned left and moved to the
    // marker's left edge, or to 0 if the marker has no left rule.
    if (entry.rank > kLongRank) {
        auto* rank = findAs<engine::ui::Text>("Text_leadernum", row);
        Widget* marker = findInUI("Text_leadernumwork", row);
        if (rank && marker) {
            rank->setTextHorizontalAlignment(engine::TextHAlignment::Left);
            setLaidOutLeft(rank, marker->getFrameRule().left.value_or(0));
        }
    }
    fillCounts(row, entry, false);
}

void CompetitionWorkLayer::initDetail1Panel(Widget* row, const ActivityWorkListData& entry) {
    fillCommonRow(row, entry);
    const WorkDetaile& work = DataManager::getInstance()->workMap[entry.workid];
    setTextHelper("leadernumword", getMessage(activitymsg::RankFinal), false, row);
    // The score of a finished entry is written here, because fillCounts writes it for playing
    // entries only. It stays hidden until the work is settled.
    setTextHelper("scorenum", isSettled(work) ? std::to_string(work.activity_score) : kHidden, false, row);
    showLadderResult(row, work);
    fillCounts(row, entry, true);
}

// Writes the counts as the entry's judging rule allows and, unless the rule is blind, records the
// row for later updates. `finished` tells which of the two models the row comes from.
void CompetitionWorkLayer::fillCounts(Widget* row, const ActivityWorkListData& entry, bool finished) {
    const WorkDetaile& work = DataManager::getInstance()->workMap[entry.workid];
    const JudgeRule rule = static_cast<JudgeRule>(entry.rule_judge);
    auto* likeIcon = findAs<engine::ui::ImageView>("Image_like", row);
    auto* giftIcon = findAs<engine::ui::ImageView>("Image_gift", row);
    if (rule == JudgeRule::Blind) {
        // Blind judging hides every count until the results are out.
        if (!finished) setTextHelper("scorenum", kHidden, false, row);
        setTextHelper("laddernum",
                      finished && isSettled(work) ? std::to_string(work.judge_like_count) : kHidden, false,
                      row);
        if (likeIcon) likeIcon->loadTexture(likeCountIcon(false));
        if (giftIcon) giftIcon->loadTexture(giftCountIcon(false));
        dimTo(likeIcon, kDimmed);
        dimTo(giftIcon, kDimmed);
        setTextHelper("likenum", kNotCounted, false, row);
        setTextHelper("giftnum", kNotCounted, false, row);
        // Leaving here means that no record is made, so a like or gift given elsewhere does not
        // write a count into a blind row.
        return;
    }
    // With visible judging likes and gifts are shown as they are. The judges' count waits until
    // the entry is both finished and settled, and a playing entry's score stays hidden.
    if (rule == JudgeRule::Visible) {
        if (!finished) setTextHelper("scorenum", kHidden, false, row);
        setTextHelper("laddernum",
                      !finished || !isSettled(work) ? kHidden : std::to_string(work.judge_like_count), false,
                      row);
    } else {
        // Without judging the score is known while the activity runs, and the judges' count is
        // marked as not counting.
        if (!finished) setTextHelper("scorenum", std::to_string(work.activity_score), false, row);
        setTextHelper("laddernum", kNotCounted, false, row);
        dimTo(findInUI("Image_ladder", row), kDimmed);
    }
    if (likeIcon) likeIcon->loadTexture(likeCountIcon(work.alreadylike != 0));
    if (giftIcon) giftIcon->loadTexture(giftCountIcon(work.alreadygift != 0));
    setTextHelper("likenum", std::to_string(shownLikes(work)), false, row);
    setTextHelper("giftnum", std::to_string(shownGiftScore(work)), false, row);

    CompetitionRowPoints points;
    points.ruleJudge = entry.rule_judge;
    points.points.workId = work.workid;
    points.points.likeIcon = refTo<engine::ui::ImageView>("Image_like", row);
    points.points.likeCount = refTo<engine::ui::Text>("Text_likenum", row);
    points.points.giftCount = refTo<engine::ui::Text>("Text_giftnum", row);
    points.points.giftIcon = refTo<engine::ui::ImageView>("Image_gift", row);
    // Without judging the score is the total of likes and gifts, which follows them until settled; a
    // judged score stays hidden whatever the counts do.
    points.hasTotal = rule == JudgeRule::None && (!finished || !isSettled(work));
    // The score view is recorded only where the update methods may write to it.
    if (points.hasTotal) points.points.score = refTo<engine::ui::Text>("Text_scorenum", row);
    refreshRows.push_back(points);
}

// Shows how the entry ended on the ladder. `result` points into the table, or stays null for a
// status that is not listed, and the panel is then hidden.
void CompetitionWorkLayer::showLadderResult(Widget* row, const WorkDetaile& work) {
    Widget* panel = findInUI("Panel_promotiondes", row);
    auto* image = findAs<engine::ui::ImageView>("Image_promotionstatus", row);
    const LadderResult* result = nullptr;
    for (const LadderResult& candidate : kLadderResults)
        if (candidate.status == work.activity_status) result = &candidate;
    if (panel) panel->setVisible(result != nullptr);
    // Status 6 has a message but no image, so the image is hidden while the panel stays.
    if (image) image->setVisible(result && result->image);
    if (!result) return;
    setTextHelper("promotiondes0", getMessage(result->message), false, row);
    setTextHelper("promotiondes1", "", false, row);
    setTextHelper("promotiondes2", "", false, row);
    if (image && result->image) image->loadTexture(result->image);
}

void CompetitionWorkLayer::onUnderRefresh() {
    // A second pull during loading would ask for the same offset again.
    if (loadingMore || !getUIRoot()) return;
    loadingMore = true;
    setFooter(activitymsg::Loading);
    const int shownTab = static_cast<int>(tab);
    // Copied now, so the request keeps the offset it was made with.
    const int first = start;
    ScreenRequest::send(
        *this,
        [shownTab, first] {
            ProtocolManager::getInstance()->SendMyActivityWorks(shownTab, first, kPageSize);
        },
        [this] {
            loadingMore = false;
            loadData();
        },
        {.showFailureBox = false},
        [this] {
            // Cleared on failure as well as on success; otherwise a single failed page would block
            // further pulls until the list is requested anew.
            loadingMore = false;
            const bool noMore = DataManager::getInstance()->lastErrorCode == kNoMoreData;
            setFooter(noMore ? activitymsg::NoMoreOwnEntries : activitymsg::OwnEntriesFailed);
            // The list rests on its end, where the footer tells what happened.
            if (auto* view = list.get())
                view->setInnerContainerPosition({view->getInnerContainerPosition().x, 0});
        });
}

// Adds the page that has just arrived, leaving the rows on show and the scroll counters as they
// are.
void CompetitionWorkLayer::loadData() {
    if (!getUIRoot()) return;
    if (Widget* empty = findInUI("Panel_noWork")) empty->setVisible(false);
    initServerRows();
    // The page came: the foot asks for the next one again.
    setFooter(activitymsg::PullToLoad);
}

void CompetitionWorkLayer::setFooter(int messageId) {
    if (Widget* footer = findInUI("Panel_under")) {
        footer->setVisible(true);
        setTextHelper("undermes", getMessage(messageId), false, footer);
    }
}

// Acts on the button's callback name; the tag holds the index or id that the row's filling put
// there.
void CompetitionWorkLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onPlayingList" || name == "onFinishedList") {
        // The tab changes first, since both the highlight and the request read it.
        tab = name == "onPlayingList" ? Tab::Playing : Tab::Finished;
        setStatus();
        requestActivityWorks();
    } else if (name == "onToCommentDetailLayer") {
        if (button->getCallbackType() == kUnsubmitted)
            resumeLocalEntry(button->getTag());
        else
            openWork(button->getTag());
    } else if (name == "onToActivityDetailLayer") {
        openActivityPage(button->getTag());
    }
}

// Continues the colouring of a local row. An index outside the saved joins is ignored, as the
// settings may have changed since the row was made.
void CompetitionWorkLayer::resumeLocalEntry(int index) {
    const std::vector<JoinActivityInfo>& joined = SaveManager::getInstance()->setting.m_myActivityWork;
    if (index < 0 || index >= static_cast<int>(joined.size())) return;
    // A copy, so opening the colouring does not depend on the record staying in place in the
    // settings.
    const JoinActivityInfo record = joined[static_cast<std::size_t>(index)];
    startActivityColouring(record.activityData, record.picid, true);
}

// Returns a copy, or a default record when the work is not among the loaded entries, so the caller
// has to check the id.
ActivityWorkListData CompetitionWorkLayer::getActivityWorkListDataByWorkId(int workId) const {
    for (const ActivityWorkListData& entry : DataManager::getInstance()->ownActivityWorks)
        if (entry.workid == workId) return entry;
    return {};
}

// The pointer leads into refreshRows and is valid only until a row is added or the records are
// cleared. It is meant for use at once, not for keeping.
const CompetitionRowPoints* CompetitionWorkLayer::pointsOf(int workId) const {
    for (const CompetitionRowPoints& row : refreshRows)
        if (row.points.workId == workId) return &row;
    return nullptr;
}

// Knows service entries only: a local join has no work id to look for.
bool CompetitionWorkLayer::showsWork(int workId) const {
    return std::find(shownIds.begin(), shownIds.end(), workId) != shownIds.end();
}

// Repaints the likes of one row. Nothing happens if the work has no record here, as with blind
// judging, or if its data is not loaded; find is used so that looking does not create an entry.
void CompetitionWorkLayer::updateZanByWorkId(int workId) {
    const CompetitionRowPoints* row = pointsOf(workId);
    const auto found = DataManager::getInstance()->workMap.find(workId);
    if (!row || found == DataManager::getInstance()->workMap.end()) return;
    const WorkDetaile& work = found->second;
    setTextHelper(row->points.likeCount.get(), std::to_string(shownLikes(work)));
    // hasTotal is false for judged or settled entries, whose score must not follow the counts.
    if (row->hasTotal) setTextHelper(row->points.score.get(), std::to_string(shownTotal(work)));
    if (auto* iconView = row->points.likeIcon.get())
        iconView->loadTexture(likeCountIcon(work.alreadylike != 0));
}

// The same for gifts, going through the records directly; an unknown work leaves the rows
// unchanged.
void CompetitionWorkLayer::updateGiftByWorkId(int workId) {
    const auto found = DataManager::getInstance()->workMap.find(workId);
    if (found == DataManager::getInstance()->workMap.end()) return;
    const WorkDetaile& work = found->second;
    for (const CompetitionRowPoints& row : refreshRows) {
        if (row.points.workId != workId) continue;
        setTextHelper(row.points.giftCount.get(), std::to_string(shownGiftScore(work)));
        if (row.hasTotal) setTextHelper(row.points.score.get(), std::to_string(shownTotal(work)));
        if (auto* iconView = row.points.giftIcon.get())
            iconView->loadTexture(giftCountIcon(work.alreadygift != 0));
    }
}
