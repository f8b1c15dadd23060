/*
 * Runs the page of one activity, from fetching its record to joining, judging and switching
 * between its lists. An opener copies the record in and attaches the page; the fade-in then
 * requests the detail again, and the answer goes through initActivityDetail, which fills the
 * header, decides the phase and shows the panels that fit it. The update loop comes back to that
 * same method when the countdown ends or a poll is answered. Requests sent by the page itself
 * remember the activity's id, since the single page object can be given another activity while an
 * answer is on its way. Answers arrive through the shared DataManager, from which the page copies
 * the record it keeps.
 */
#include "screens/activities/ActivityDetailLayer.h"

#include <array>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "screens/activities/JudgetActivityPicLayer.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "screens/activities/SelectJoinActivityPicLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/ThemeColours.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

// Null until the registered factory below has run, so code that uses it tests it first.
ActivityDetailLayer* g_ActivityDetailLayer = nullptr;

namespace {

// Constructing this namespace-scope object hands the factory over. The lambda stores the new page
// in the global and returns the same pointer, so both refer to one object.
const ScreenRegistration registration(RegistryStep::Second, 28, "g_ActivityDetailLayer",
                                      [] { return g_ActivityDetailLayer = ActivityDetailLayer::create(); });

const OpenerRegistration opener(OpenedThing::Activity, [](int activityId, const std::vector<int>&) {
    openActivityPage(activityId);
});

constexpr int kTenths = 10;
// Room between a card's edge and what it holds.
constexpr float kCardMargin = 24.0f;

// Second copies of the four tab bars. They start hidden, and showOnlyHeader hides them again
// whenever the page is rebuilt.
constexpr std::array<const char*, 4> kTabBarCopies = {"Panel_mleaderboard12", "Panel_mleaderboard22",
                                                      "Panel_mleaderboard32", "Panel_mleaderboard42"};

// One tab button: the callback name it sends, followed by the three arguments that selectTab
// receives for it.
struct TabCallback {
    const char* callback;
    int index;
    ActivityListType type;
    bool leavesPk;
};
// The same list sits at a different index on different bars, so the type cannot be worked out from
// the index: Ranking is 0 for onLeaderBoard1, 1 for onToLeaderBoard4 and 2 for onTopkleaderboard3.
// Keep the array size equal to the number of rows; a surplus element would hold a null name, and
// comparing a std::string with null is undefined.
constexpr std::array<TabCallback, 10> kTabCallbacks = {{
    {"onLeaderBoard1", 0, ActivityListType::Ranking, false},
    {"onLadderLeaderBoard1", 1, ActivityListType::Ladder, false},
    {"onToLatestLeaderBoard3", 0, ActivityListType::Latest, false},
    {"onToLeaderBoard3", 1, ActivityListType::Ranking, false},
    {"onLatestWork4", 0, ActivityListType::Latest, false},
    {"onToLeaderBoard4", 1, ActivityListType::Ranking, false},
    {"onToLadderLeaderBoard4", 2, ActivityListType::Ladder, false},
    {"onTopkleaderboard2", 1, ActivityListType::Ranking, true},
    {"onTopklatestwork3", 1, ActivityListType::Latest, true},
    {"onTopkleaderboard3", 2, ActivityListType::Ranking, true},
}};

}  // namespace

ActivityDetailLayer::ActivityDetailLayer() = default;

void openActivityPage(int activityId) {
    // The activity is fetched first: a web activity opens as a web page, not as this page.
    ProtocolManager::getInstance()->SendGetActivityDetail(activityId);
    HTTPManager::getInstance()->setHttpCallback(
        [] {
            // Read when the answer arrives, not when the request is sent, so this is whatever
            // record the DataManager holds at that moment.
            const ActivityData& activity = DataManager::getInstance()->currentActivity;
            if (isWebActivity(activity)) {
                openWebPage(activity.activityurl, activity.title);
                return;
            }
            if (!g_ActivityDetailLayer) return;
            // The record must be in place before the page is attached, because onFadeIn requests
            // the detail by the id in it. If the page held another activity, changing the id here
            // also makes stillShowing false for the requests of the earlier one.
            g_ActivityDetailLayer->setActivity(activity);
            g_ActivityDetailLayer->attachUnlessAttached();
        },
        showRequestFailureBox, true);
}

// Leaves `activity` alone, so a record handed over through setActivity survives this reset.
void ActivityDetailLayer::initLogicData() {
    shownList = ActivityListType::Initial;
    tab = 0;
    start = 0;
    lastPollTime = 0;
    rowIndex = 0;
    goJudging = false;
}

void ActivityDetailLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    detailPanel = refTo<Widget>("Panel_detail");
    previewPanel = refTo<Widget>("Panel_preview");
    endPanel = refTo<Widget>("Panel_end");
    playingPanel = refTo<Widget>("Panel_playing");
    latestTemplate = refTo<Widget>("Panel_latestworkdetail");
    rankedTemplate = refTo<Widget>("Panel_workdetail");
    commentTemplate = refTo<Widget>("Panel_usercomment");

    // A null panel means the text is looked up without a narrower root. A named panel limits the
    // lookup, which is needed because a bar and its copy contain texts of the same name, such as
    // leaderboard1.
    struct FixedText {
        const char* panel;
        const char* text;
        int message;
    };
    static constexpr FixedText kFixedTexts[] = {
        {"Panel_mleaderboard1", "leaderboard1", activitymsg::Ranking},
        {"Panel_mleaderboard1", "ladderleaderboard1", activitymsg::LadderRanking},
        {"Panel_mleaderboard12", "leaderboard1", activitymsg::Ranking},
        {"Panel_mleaderboard12", "ladderleaderboard1", activitymsg::LadderRanking},
        {"Panel_mleaderboard2", "leaderboard", activitymsg::Ranking},
        {"Panel_mleaderboard22", "leaderboard", activitymsg::Ranking},
        {"Panel_mleaderboard3", "latestwork3", activitymsg::Newest},
        {"Panel_mleaderboard3", "leaderboard3", activitymsg::Ranking},
        {"Panel_mleaderboard32", "latestwork3", activitymsg::Newest},
        {"Panel_mleaderboard32", "leaderboard3", activitymsg::Ranking},
        {"Panel_mleaderboard4", "latestwork4", activitymsg::Newest},
        {"Panel_mleaderboard4", "leaderboard4", activitymsg::Ranking},
        {"Panel_mleaderboard4", "ladderleaderboard4", activitymsg::LadderRanking},
        {"Panel_mleaderboard42", "latestwork4", activitymsg::Newest},
        {"Panel_mleaderboard42", "leaderboard4", activitymsg::Ranking},
        {"Panel_mleaderboard42", "ladderleaderboard4", activitymsg::LadderRanking},
        {nullptr, "activitymore", activitymsg::Rules},
        {nullptr, "judges2", activitymsg::JudgeButton},
        {nullptr, "word", activitymsg::StartsIn},
        {nullptr, "dayword", activitymsg::Days},
        {nullptr, "hourword", activitymsg::Hours},
        {nullptr, "minutesword", activitymsg::Minutes},
        {nullptr, "secondword", activitymsg::Seconds},
        {"Panel_detail", "ladderLevel", activitymsg::OwnLadderTitle},
    };
    for (const FixedText& fixed : kFixedTexts) {
        Widget* root = fixed.panel ? findInUI(fixed.panel) : nullptr;
        // Without this skip a missing panel would pass a null root, just as the rows without a
        // panel do, and the text could land in another bar that has a text of the same name.
        if (fixed.panel && !root) continue;
        setTextHelper(fixed.text, getMessage(fixed.message), false, root);
    }
    for (const char* copy : kTabBarCopies)
        if (Widget* bar = findInUI(copy)) bar->setVisible(false);
    if (auto* view = list.get()) {
        // Pulling past the end of the list asks for the next page. The listener keeps a bare
        // `this`, so it must not be called after the page is gone.
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
        });
    }
}

void ActivityDetailLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void ActivityDetailLayer::onExit() {
    // A judging offer belongs to the opening that asked for it.
    goJudging = false;
    BaseLayer::onExit();
}

// Blanks what the previous activity left in the header, because the same page object is reused and
// the detail answer comes later.
void ActivityDetailLayer::initFromLocalData() {
    rowIndex = 0;
    tab = 0;
    showOnlyHeader();
    // The cover of the activity shown before goes until the new one arrives.
    showImageAddress(findAs<engine::ui::ImageView>("Image_cover", detailPanel.get()), "res/UI/bg_none.png");
    setTextHelper("title", "");
    setTextHelper("activityname", "", false, detailPanel.get());
    setTextHelper("activitydescription", "", false, detailPanel.get());
}

// Brings the page back to a bare header, so that a phase can be built on it again and again.
// workRows is emptied together with the list, since its entries refer to widgets of rows that were
// just removed.
void ActivityDetailLayer::showOnlyHeader() {
    for (const char* copy : kTabBarCopies)
        if (Widget* bar = findInUI(copy)) bar->setVisible(false);
    cleanListView(list.get(), nullptr);
    if (auto* header = detailPanel.get()) header->setVisible(true);
    workRows.clear();
}

void ActivityDetailLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    requestActivityDetail();
}

// Builds a test that compares the id at the time of the request with the id the page has now. A
// request sent for activity 7 yields false once the page has been given activity 9, so its answer
// does not fill the wrong page.
std::function<bool()> ActivityDetailLayer::stillShowing() const {
    return [this, id = activity.competitionid] { return activity.competitionid == id; };
}

// Sent on fade-in and by the polling in update. The answer replaces the page's record and rebuilds
// everything, which also returns the user to the first tab and empties the list; the request runs
// without the loading display because it can happen while the user is reading.
void ActivityDetailLayer::requestActivityDetail() {
    ScreenRequest::send(
        *this, [id = activity.competitionid] { ProtocolManager::getInstance()->SendGetActivityDetail(id); },
        [this] {
            activity = DataManager::getInstance()->currentActivity;
            initActivityDetail();
        },
        {.showLoading = false, .stillShowing = stillShowing()});
}

int ActivityDetailLayer::ownLadderLevel() const {
    DataManager* hub = DataManager::getInstance();
    // A user missing from the map is added with the record's default, ladder level 1.
    return hub->userMap[hub->userid].ladderlevel;
}

// Safe to call repeatedly for the same record, since it first strips the page to its header. The
// phase is decided afresh from the record and the current time on each call.
void ActivityDetailLayer::initActivityDetail() {
    if (!getUIRoot()) return;
    showOnlyHeader();
    Widget* header = detailPanel.get();
    showImageAddress(findAs<engine::ui::ImageView>("Image_cover", header), activity.coverimage);
    setTextHelper("title", activity.competition_name);
    setTextHelper("activityname", activity.title, false, header);
    // The service marks line breaks with a bar: "Draw a cat|Use two colours" is shown on two
    // lines.
    setTextHelper("activitydescription", replaced(activity.description, "|", "\n"), true, header);

    // An activity without a rules page offers none.
    if (Widget* rules = findInUI("Button_rule", header)) rules->setVisible(!activity.activityurl.empty());
    const bool ladder = activity.activitytype == static_cast<int>(ActivityType::Ladder);
    if (Widget* ladderButton = findInUI("Button_leaderdetail", header)) ladderButton->setVisible(ladder);
    if (Widget* ladderLine = findInUI("Text_ladderLevel", header)) ladderLine->setVisible(ladder);
    if (ladder)
        setTextHelper("ladderLevelnum",
                      DataManager::getInstance()->CalculateLadderLevelStringByLevel(ownLadderLevel()), false,
                      header);
    // Must follow the visibility changes above: the height depends on whether the rules link or
    // the ladder button is visible.
    fitDescription(header);

    // Taken once, so the whole phase decision rests on a single moment. startTime is kept for
    // update, which compares it with the clock while the countdown is visible.
    const int now = get_time_int();
    startTime = calc_time_int_from_string(activity.startdate);
    // A new phase decision starts at the first tab of its bar.
    tab = 0;
    const ActivityPhase phase = phaseOf(activity, now);
    shownList = initialListType(activity, phase);
    Widget* pkPanel = findInUI("Panel_pkinfo");
    auto show = [this](const char* name, bool visible) {
        if (Widget* widget = findInUI(name)) widget->setVisible(visible);
    };

    switch (phase) {
        // No entries are requested before the start; the panel holds just the countdown.
        case ActivityPhase::Preview:
            if (auto* panel = previewPanel.get()) panel->setVisible(true);
            initPreviewPanel(startTime);
            break;
        case ActivityPhase::Ended:
            // A PK activity shows its two sides and the comments first, and its work list waits
            // behind a tab. Other activities go straight to the works.
            if (isPkActivity(activity)) {
                if (pkPanel) pkPanel->setVisible(true);
                initPkInfo();
                show("Panel_notext", false);
                show("Panel_mpkleaderboard2", true);
                requestActivityCommentlist(0);
            } else {
                if (pkPanel) pkPanel->setVisible(false);
                if (auto* panel = endPanel.get()) panel->setVisible(true);
                show(ladder ? "Panel_mleaderboard1" : "Panel_mleaderboard2", true);
                requestActivityworklist(0);
            }
            break;
        case ActivityPhase::Playing: {
            Widget* playing = playingPanel.get();
            const JudgeRule rule = static_cast<JudgeRule>(activity.rule_judge);
            // Judging is offered only where entries are judged.
            const bool judging = rule != JudgeRule::None;
            if (Widget* judges = findInUI("Button_judges", playing)) judges->setVisible(judging);
            fitPlayingPanel(playing, judging);
            setTextHelper("judges2",
                          replaced(getMessage(activitymsg::JudgeButton), "%worknum%",
                                   std::to_string(activity.award_judge_count)),
                          false, playing);
            setTextHelper("judges3",
                          replaced(getMessage(activitymsg::JudgeAward), "%awardnum%",
                                   std::to_string(activity.award_judge_diamond)),
                          false, playing);
            // Has to come after both texts are set, because it measures their rendered widths.
            fitJudgingButton(playing);
            if (playing) playing->setVisible(true);
            if (isPkActivity(activity)) {
                if (pkPanel) pkPanel->setVisible(true);
                initPkInfo();
                show("Panel_notext", false);
                show("Panel_mpkleaderboard3", true);
                show("Panel_playingrightnow", true);
                // Hiding the panel again for a PK also keeps update from polling, since that
                // branch runs only while this panel is visible.
                if (playing) playing->setVisible(false);
                requestActivityCommentlist(0);
            } else {
                if (pkPanel) pkPanel->setVisible(false);
                // While judging is blind the entries are not listed: a notice takes the place of
                // the tab bar and no work list is requested. The early return skips the tab setup
                // at the end, so the list is laid out here.
                if (rule == JudgeRule::Blind) {
                    show("Panel_notext", true);
                    if (auto* view = list.get()) view->forceDoLayout();
                    return;
                }
                show(ladder ? "Panel_mleaderboard4" : "Panel_mleaderboard3", true);
                show("Panel_playingrightnow", false);
                requestActivityworklist(0);
            }
            break;
        }
    }
    setLeaderTypeMode();
    if (auto* view = list.get()) view->forceDoLayout();
}

// Sizes the header card to its description. The base height is measured on the first call alone,
// while the layout's own sizes still hold; a later measurement would mix in heights set here. A
// header of 400 with a text of 60 gives a base of 340.
void ActivityDetailLayer::fitDescription(Widget* header) {
    auto* text = findAs<engine::ui::Text>("Text_activitydescription", header);
    if (!header || !text) return;
    // The header keeps the room it has around the description and grows with it.
    if (headerBaseHeight <= 0)
        headerBaseHeight = header->getContentSize().height - text->getContentSize().height;
    const float textHeight = text->getAutoRenderSize().height;
    setLaidOutHeight(text, textHeight);
    // The bottom row holds the own ladder title and the rules link; without either the card ends a
    // margin below the description.
    Widget* ladderButton = findInUI("Button_leaderdetail", header);
    Widget* rules = findInUI("Button_rule", header);
    const bool bottomRow = (ladderButton && ladderButton->isVisible()) || (rules && rules->isVisible());
    const float textTop = text->getFrameRule().top.value_or(0);
    // With a base of 340 and a text 150 high, the card becomes 490 when the bottom row is present.
    // Without that row, a text starting at 200 gives 200 + 150 + 24 = 374.
    setLaidOutHeight(header, bottomRow ? headerBaseHeight + textHeight : textTop + textHeight + kCardMargin);
    header->doLayout();
}

// The full height is saved before the first shrink; otherwise a shortened panel would later be
// taken for the full one. Without judging, a join button 90 high that starts at 30 gives 30 * 2 +
// 90 = 150.
void ActivityDetailLayer::fitPlayingPanel(Widget* playing, bool judging) {
    Widget* joinButton = findInUI("Button_join", playing);
    if (!playing || !joinButton) return;
    if (playingFullHeight <= 0) playingFullHeight = playing->getContentSize().height;
    // Without judging the panel ends below the join button, with the margin it has above it.
    const float margin = joinButton->getFrameRule().top.value_or(0);
    setLaidOutHeight(playing, judging ? playingFullHeight : margin * 2 + joinButton->getContentSize().height);
}

// Makes the strip exactly as wide as its two texts, the coin and the two gaps between them. Texts
// of 120 and 40, a coin of 30 and gaps of 5 give 120 + 40 + 30 + 10 = 200. The strip is laid out
// before the button, so that the button arranges it at its new width.
void ActivityDetailLayer::fitJudgingButton(Widget* playing) {
    Widget* button = findInUI("Button_judges", playing);
    auto* strip = findAs<engine::ui::ListView>("ListView_1", button);
    if (!strip) return;
    float width = 0;
    for (const char* name : {"Text_judges2", "Text_judges3"})
        if (auto* text = findAs<engine::ui::Text>(name, button)) {
            const float rendered = text->getAutoRenderSize().width;
            setLaidOutWidth(text, rendered);
            width += rendered;
        }
    if (Widget* diamond = findInUI("Image_zuan", button)) width += diamond->getContentSize().width;
    // The strip's gaps keep the two texts and the coin apart.
    width += strip->getItemsMargin() * 2;
    setLaidOutWidth(strip, width);
    strip->forceDoLayout();
    if (button) button->doLayout();
}

// Each unit is split over two text widgets by division and remainder: 47 minutes show 4 and 7, and
// 5 hours show 0 and 5. Days have no third widget, so 123 days put 12 into day1 and 3 into day2.
void ActivityDetailLayer::initPreviewPanel(int startAt) {
    const Countdown left = countdownTo(startAt, get_time_int());
    const std::pair<const char*, int> digits[] = {
        {"day1", left.days / kTenths},        {"day2", left.days % kTenths},
        {"hour1", left.hours / kTenths},      {"hour2", left.hours % kTenths},
        {"minutes1", left.minutes / kTenths}, {"minutes2", left.minutes % kTenths},
        {"second1", left.seconds / kTenths},  {"second2", left.seconds % kTenths},
    };
    for (const auto& [name, value] : digits) setTextHelper(name, std::to_string(value));
}

void ActivityDetailLayer::update(float delta) {
    if (getUIRoot()) {
        const int now = get_time_int();
        if (Widget* preview = previewPanel.get(); preview && preview->isVisible()) {
            initPreviewPanel(calc_time_int_from_string(activity.startdate));
            // At the start time the page is rebuilt from the record it already has, without asking
            // for the detail again.
            if (now >= startTime) initActivityDetail();
        }
        // Tested after the countdown branch, so a page that has just moved into the playing phase
        // can be polled within the same call.
        if (Widget* playing = playingPanel.get(); playing && playing->isVisible()) {
            judgeEndTime = calc_time_int_from_string(activity.judgeend);
            // The last answer of the activity's detail decides whether it is a web activity.
            ActivityData polled = activity;
            // The type is changed on a copy, so the page's own record stays as it was until an
            // answer replaces it.
            polled.activitytype = DataManager::getInstance()->currentActivity.activitytype;
            if (shouldPollResults(polled, now, lastPollTime)) {
                // Noted when the request is sent rather than when it is answered, so the following
                // frames already measure from this poll.
                lastPollTime = now;
                requestActivityDetail();
            }
        }
    }
    BaseLayer::update(delta);
}

// Dispatches on the callback name of the button. Tab buttons are found in the table first; a name
// that matches nothing is ignored. Buttons inside rows carry the id they act on in their tag.
void ActivityDetailLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    for (const TabCallback& tabCallback : kTabCallbacks) {
        if (name == tabCallback.callback) {
            selectTab(tabCallback.index, tabCallback.type, tabCallback.leavesPk);
            return;
        }
    }
    if (name == "onToRuleLayer") {
        openWebPage(activity.activityurl, activity.competition_name);
    } else if (name == "onToLeaderDetail") {
        openLevelPage(DataManager::getInstance()->userid, LevelPage::Ladder);
    } else if (name == "onToSelectPicLayer") {
        join();
    } else if (name == "onToJudgetLayer") {
        judge();
    } else if (name == "onToMySubmmitLayer") {
        openUser(button->getTag());
    } else if (name == "onToCommentDetailLayer") {
        openWork(button->getTag());
    } else if (name == "onToPkInfoAndComment2" || name == "onToPkInfoAndComment3") {
        // Returning to the PK panel selects the first tab before the comments are requested from
        // the beginning and the two sides are filled again.
        tab = 0;
        setLeaderTypeMode();
        requestActivityCommentlist(0);
        initPkInfo();
    } else if (name == "onPkComment") {
        onCommentClick(0, getMessage(activitymsg::CommentPlaceholder) + " ");
    } else if (name == "onReplyComment") {
        // The tag holds the id of the user being answered, and the name comes from the user1 text
        // in the button's parent. The button must therefore stay a direct child of the widget that
        // holds that text.
        auto* row = dynamic_cast<Widget*>(button->getParent());
        onCommentClick(button->getTag(),
                       getMessage(activitymsg::RepliedTo) + " " + getTextHelper("user1", row));
    } else if (name == "onSupportFirst") {
        supportSide(0);
    } else if (name == "onSupportSecond") {
        supportSide(1);
    }
}

// Runs its checks from general to personal: is there a picture, may this user join now, and has
// the user joined already. The picture selection opens only when no saved entry belongs to this
// activity.
void ActivityDetailLayer::join() {
    // An activity that names no picture has nothing to colour.
    if (joinablePictures(activity).empty()) return;
    const int now = get_time_int();
    switch (joinRefusal(activity, ownLadderLevel(), now)) {
        case ActivityRefusal::Ended:
            ShowMessageBox(getMessage(activitymsg::JoinEnded), getMessage(activitymsg::Tip), kBoxNotice);
            return;
        case ActivityRefusal::LadderLevel:
            ShowMessageBox(getMessage(activitymsg::JoinLadderLevel), getMessage(activitymsg::Tip),
                           kBoxNotice);
            return;
        default:
            break;
    }
    // The saved settings are loaded before the loop, so it sees the stored entries and not an
    // older state in memory.
    SaveManager::getInstance()->LoadSetting();
    for (const JoinActivityInfo& entry : SaveManager::getInstance()->setting.m_myActivityWork) {
        // The first saved entry of this activity decides alone, since both outcomes below return:
        // a submitted one ends in a notice, and an unfinished one reopens its own picture.
        if (entry.activityData.competitionid != activity.competitionid) continue;
        if (entry.havesubmmit) {
            ShowMessageBox(getMessage(activitymsg::AlreadySubmitted), getMessage(activitymsg::Tip),
                           kBoxNotice);
            return;
        }
        // A joined picture that was not submitted yet: colouring goes on where it stopped.
        startActivityColouring(activity, entry.picid, false);
        return;
    }
    if (!g_SelectJoinActivityPicLayer) return;
    g_SelectJoinActivityPicLayer->setActivity(activity);
    g_SelectJoinActivityPicLayer->attachUnlessAttached();
}

// Two refusals have a message of their own; every other result goes on to request a work.
void ActivityDetailLayer::judge() {
    switch (judgingRefusal(activity, get_time_int())) {
        case ActivityRefusal::NotStarted:
            ShowMessageBox(getMessage(activitymsg::JudgingNotStarted), getMessage(activitymsg::Tip),
                           kBoxNotice);
            return;
        case ActivityRefusal::JudgingOver:
            ShowMessageBox(getMessage(activitymsg::JudgingOver), getMessage(activitymsg::Tip), kBoxNotice);
            return;
        default:
            requestJudgeWorkAndOpen();
    }
}

void ActivityDetailLayer::requestJudgeWorkAndOpen() {
    ScreenRequest::send(
        *this, [id = activity.competitionid] { ProtocolManager::getInstance()->SendGetJudgeWork(id); },
        [this] {
            // An empty image in the shared answer means there is no entry to judge, so the user
            // gets a notice instead of an empty judging page.
            if (DataManager::getInstance()->judgeImage.image.empty()) {
                ShowMessageBox(getMessage(activitymsg::NothingToJudge), getMessage(activitymsg::Tip),
                               kBoxNotice);
                return;
            }
            openJudging(activity);
        },
        {.stillShowing = stillShowing()});
}

// Offers judging in a confirm box and starts the request from the box's first callback. The second
// callback is null, so the page does nothing of its own for the other answer.
void ActivityDetailLayer::jumpToJudgetLayer() {
    ShowMessageBox(getMessage(activitymsg::OfferJudging), getMessage(activitymsg::Tip), kBoxConfirm);
    if (g_MessageBoxLayer)
        g_MessageBoxLayer->setCallback(whileOpen([this] { requestJudgeWorkAndOpen(); }), nullptr);
}
