/*
 * Fetches a leaderboard page by page and builds list rows from the answer, with a level header
 * above them when the screen shows one user's level page. Requests start when the screen fades in,
 * when a tab or swipe picks a board, and when the list bounces at its bottom; initLayerUI then
 * reads the answer from DataManager and passes its entries to the row builders. The field order
 * picks the board and row template, start is the offset of the next page, and rowCount is the next
 * row's index in the list. Code that empties the list must also reset rowCount.
 */
#include "screens/activities/LeaderBoardLayer.h"

#include <array>

#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/ActivityMessages.h"
#include "screens/activities/ActivityScreens.h"
#include "screens/works/RowGeometry.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/SwipePaging.h"
#include "util/MessageTable.h"

// Null until the creator registered below has run and stored the screen here.
LeaderBoardLayer* g_LeaderBoardLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 27, "g_LeaderBoardLayer",
                                      [] { return g_LeaderBoardLayer = LeaderBoardLayer::create(); });

// The own row is not part of this count, so a full first page puts 11 rows in the list.
constexpr int kPageSize = 10;
// Compared with lastErrorCode when a page request fails, to tell the end of a board from a real
// failure in the footer.
constexpr int kNoMoreData = 4038;
// Ranks past this are shown as a word, not a number.
constexpr int kLastCountedRank = 10000;
constexpr int kMedalRanks = 3;
constexpr float kScrollSeconds = 0.2f;
constexpr int kPercent = 100;
// The ladder chart shows this many of the latest contests.
constexpr int kLadderContests = 10;
const std::string kLadderRulesPage = "helper/ladder.html";
// The chosen tab's title reads in ink, the others' in the secondary colour.
constexpr engine::Color4B kChosenTabColour{51, 51, 51, 255};
constexpr engine::Color4B kOtherTabColour{98, 98, 98, 255};

// Ties a board to its tab. The button field is a full widget name, while text is a label name
// without the "Text_" that setLeaderMode puts before it. The callback is what onButtonClick
// compares with the pressed button's callback name, and title is a message number.
struct BoardTab {
    BoardKind board;
    const char* button;
    const char* text;
    const char* callback;
    int title;
};
// These rows are searched by field and not by index, so their order is free. The level page titles
// below are indexed by BoardKind and must keep the order of that enum.
constexpr std::array<BoardTab, 4> kTabs = {{
    {BoardKind::Ladder, "Button_ladderboard", "ladderboard", "onLadderBoard", activitymsg::LadderBoard},
    {BoardKind::Drawing, "Button_socialboard", "socialboard", "onSocialBoard", activitymsg::DrawingBoard},
    {BoardKind::Judge, "Button_judegetboard", "judegetboard", "onJudegetBoard", activitymsg::JudgeBoard},
    {BoardKind::Wealth, "Button_wealthboard", "wealthboard", "onWealthBoard", activitymsg::WealthBoard},
}};

// The level pages' titles, by board.
constexpr std::array<int, 4> kLevelPageTitles = {activitymsg::LadderPage, activitymsg::DrawingPage,
                                                 activitymsg::JudgePage, activitymsg::WealthPage};

// The rows show the count in a text of its own beside the caption, so the placeholder is taken out
// of the message instead of being filled in.
std::string withoutNumber(int message) {
    return replaced(getMessage(message), "%num%", "");
}

// A long name ends in "..." on its one line instead of wrapping out of its clipped room.
void showNickname(BaseLayer& screen, Widget* row, const std::string& nickname) {
    // Both lookups are limited to the given row, because the same widget names occur in every row
    // copied from a template.
    auto* text = screen.findAs<engine::ui::Text>("Text_nickname", row);
    Widget* room = screen.findInUI("Panel_nickname", row);
    if (!text) return;
    // The clipping panel sets the room for the name; a row without that panel falls back to the
    // text's own width.
    const float width = room ? room->getContentSize().width : text->getContentSize().width;
    rowgeometry::fitWidth(text, nickname, width);
}

}  // namespace

namespace {

// The swipe order is ladder, drawing, wealth, judge.
constexpr std::array<BoardKind, 4> kSwipeOrder = {BoardKind::Ladder, BoardKind::Drawing, BoardKind::Wealth,
                                                  BoardKind::Judge};

// Gives the board's index in the swipe order, which differs from its enum value: Wealth is 3 in
// the enum but sits at place 2 here, and Judge is 2 but sits at place 3.
int swipePlace(BoardKind board) {
    int place = 0;
    for (int index = 0; index < static_cast<int>(kSwipeOrder.size()); ++index)
        if (kSwipeOrder[static_cast<std::size_t>(index)] == board) place = index;
    return place;
}

}  // namespace

BoardKind boardAfterSwipe(BoardKind board, SwipeDirection direction) {
    const int place = swipePlace(board);
    const int moved = direction == SwipeDirection::Next ? place + 1 : place - 1;
    // A step off either end keeps the board. Drawing at place 1 moves on to Wealth at place 2,
    // while Judge at place 3 would move to 4, which is out of range, so Judge is returned and the
    // caller sees that nothing changed.
    if (moved < 0 || moved >= static_cast<int>(kSwipeOrder.size())) return board;
    return kSwipeOrder[static_cast<std::size_t>(moved)];
}

// Creates a fresh screen, so the global board's chosen tab and rows are untouched. The user id is
// set before the screen is attached because requestLeaderList copies it into the request.
void openLevelPage(int userId, LevelPage page) {
    engine::RefPtr<LeaderBoardLayer> levels(LeaderBoardLayer::create());
    if (!levels) return;
    // This is the extra reference that refreshLayer gives up when keep is false. The RefPtr holds
    // its own reference until this function returns, so the screen cannot die in between.
    levels->retain();
    levels->setUserId(userId);
    levels->refreshLayer(false, static_cast<int>(page));
}

// Puts the screen back to the global ladder board with no rows counted. The user id of 0 goes out
// with requests unchanged until setUserId gives another.
void LeaderBoardLayer::initLogicData() {
    order = BoardKind::Ladder;
    start = 0;
    page = LevelPage::Global;
    userId = 0;
    rowCount = 0;
}

// Expects pageType to be a LevelPage value, since it is cast without a range check.
void LeaderBoardLayer::refreshLayer(bool keep, int pageType) {
    page = static_cast<LevelPage>(pageType);
    // LevelPage values are one above the BoardKind values, so Wealth as page 4 becomes board 3.
    // The global page has no board of its own and must skip the subtraction, which would give -1
    // and lose the board chosen earlier.
    if (page != LevelPage::Global && page != LevelPage::Ladder) order = static_cast<BoardKind>(pageType - 1);
    if (page == LevelPage::Ladder) order = BoardKind::Ladder;
    start = 0;
    attachUnlessAttached();
    // The release comes after attaching, so that the scene can hold the screen before the opener's
    // reference goes.
    if (!keep) release();
}

void LeaderBoardLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    levelTemplate = refTo<Widget>("Panel_leaderdetail0");
    judgeTemplate = refTo<Widget>("Panel_leaderdetail1");
    if (auto* view = list.get()) {
        view->setScrollBarEnabled(true);
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            // Pulling past the last row is what asks for the next page.
            if (type == engine::ui::ScrollEventType::BounceBottom) onUnderRefresh();
            // A level page has a bar that must be swapped for its pinned copy as the header
            // scrolls away, so this runs on scroll events of every type.
            if (!isGlobalBoard()) header.ShowPanelbuttom1(list.get());
        });
        // The page list and the level strip below report their touches to the same handler,
        // because the header has to decide which of the two may scroll.
        view->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
        // On the global board the rows follow a sideways drag and slide off to the board beside;
        // the first and last board of the swipe order cannot be dragged past. A level page keeps
        // its board.
        setListViewSwipe(view, [this] {
            if (!isGlobalBoard()) return SwipePages{};
            // The place is worked out when the lambda is called, so it follows tab changes. The
            // ladder gives place 0 in the range 0 to 3, and judge gives place 3.
            return SwipePages{swipePlace(order), 0, static_cast<int>(kSwipeOrder.size()) - 1};
        });
    }
    if (auto* strip = findAs<engine::ui::ListView>("ListView_level"))
        strip->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
}

// Prepares the screen from what is known without a request: an empty list, the tab state and the
// titles. The global board is done after the title; a level page goes on to blank its header and
// move the list up.
void LeaderBoardLayer::initFromLocalData() {
    cleanListView(list.get(), nullptr);
    rowCount = 0;
    setLeaderMode();
    if (Widget* tabs = findInUI("Panel_leadertype")) tabs->setVisible(isGlobalBoard());
    for (const BoardTab& tab : kTabs) setTextHelper(tab.text, getMessage(tab.title));
    // The title array is indexed by the board, so order must already be set by refreshLayer for a
    // level page.
    setTextHelper("title", getMessage(isGlobalBoard() ? activitymsg::Leaderboards
                                                      : kLevelPageTitles[static_cast<std::size_t>(order)]));
    if (isGlobalBoard()) return;
    // Blanks the header's texts and sets its fixed captions, so the header has no level or count
    // text until an answer fills it.
    header.clear();
    // Without the board tabs the rows start right under the title bar.
    if (Widget* tabs = findInUI("Panel_leadertype"))
        setLaidOutTop(list.get(), tabs->getFrameRule().top.value_or(0));
    if (Widget* level = findInUI("Panel_level")) level->setVisible(true);
}

void LeaderBoardLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void LeaderBoardLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    // The first page is asked for here and not in onEnter, which only starts the move onto the
    // screen.
    requestLeaderList(0, false);
}

// Asks for one page of the current board starting at offset first. With append false the answer
// replaces the rows; with append true it is added below them. User, board and offset are copied
// into the send step, so later changes to the fields do not alter a request already made.
void LeaderBoardLayer::requestLeaderList(int first, bool append) {
    start = first;
    // Set only for an append, where it stops further pulls from asking for the same page again.
    loadingMore = append;
    const int user = userId;
    const int type = static_cast<int>(order);
    ScreenRequest::send(
        *this,
        [user, type, first] {
            ProtocolManager::getInstance()->SendGetLeaderboard(user, type, first, kPageSize);
        },
        [this, append] {
            loadingMore = false;
            initLayerUI(append);
            setFooter(activitymsg::PullToLoad);
        },
        {.showLoading = false,
         .showFailureBox = false,
         .stillShowing = [this, type] { return static_cast<int>(order) == type; }},
        [this, append] {
            loadingMore = false;
            // A new board whose first page fails shows no rows of the board before it.
            if (!append) {
                cleanListView(list.get(), nullptr);
                rowCount = 0;
            }
            // Both cases arrive as a failure; the error code decides whether the footer says that
            // the rows have ended or that loading failed. A failed append leaves start as it was,
            // so the next pull asks for the same page.
            const bool noMore = DataManager::getInstance()->lastErrorCode == kNoMoreData;
            setFooter(noMore ? activitymsg::NoMoreRows : activitymsg::RowsFailed);
        });
}

void LeaderBoardLayer::onUnderRefresh() {
    if (loadingMore || !getUIRoot()) return;
    setFooter(activitymsg::Loading);
    // Without rows of this board the pull starts it over.
    requestLeaderList(rowCount == 0 ? 0 : start, rowCount != 0);
}

void LeaderBoardLayer::setFooter(int messageId) {
    if (Widget* footer = findInUI("Panel_under")) {
        footer->setVisible(true);
        setTextHelper("undermes", getMessage(messageId), false, footer);
    }
}

// Marks the tab of the current board and returns the list to its top. It reads order, so callers
// change order first.
void LeaderBoardLayer::setLeaderMode() {
    for (const BoardTab& tab : kTabs) {
        const bool chosen = tab.board == order;
        // The chosen tab's button is the one that is not bright; the other three are.
        if (Widget* button = findInUI(tab.button)) button->setBright(!chosen);
        if (auto* text = findAs<engine::ui::Text>(std::string("Text_") + tab.text))
            text->setTextColor(chosen ? kChosenTabColour : kOtherTabColour);
    }
    if (auto* view = list.get()) view->scrollToTop(kScrollSeconds);
}

// Turns the answer held by DataManager into rows. Replacing clears the list, resets both counters
// and places the own row first; appending skips all of that, so the own row is not repeated
// halfway down.
void LeaderBoardLayer::initLayerUI(bool append) {
    if (!getUIRoot()) return;
    const LeaderboardDataList& answer = DataManager::getInstance()->leaderboard;
    if (!append) {
        cleanListView(list.get(), nullptr);
        rowCount = 0;
        // The row builders raise start for each row they place, so it has to begin at 0 for the
        // first page.
        start = 0;
        setLeaderMode();
        if (!isGlobalBoard()) showLevelHeader(answer.myScore);
        placeRow(true, answer.myScore);
    }
    switch (order) {
        case BoardKind::Ladder:
            initLadderPanel(answer.list);
            break;
        case BoardKind::Drawing:
            initDrawLeaderPanel(answer.list);
            break;
        case BoardKind::Wealth:
            initWealthLeaderPanel(answer.list);
            break;
        case BoardKind::Judge:
            initjudegetboardPanel(answer.list);
            break;
    }
    if (auto* view = list.get()) {
        // The new rows are laid out before the list is scrolled, so the scroll works with the
        // list's new height.
        view->forceDoLayout();
        if (!append) view->scrollToTop(kScrollSeconds);
    }
}

void LeaderBoardLayer::showLevelHeader(const LeaderboardData& own) {
    if (Widget* tabs = findInUI("Panel_leadertype")) tabs->setVisible(false);
    if (Widget* level = findInUI("Panel_level")) level->setVisible(true);
    // Both variants are hidden first, and the one that fits the board is shown below or once the
    // ladder's requests are done.
    for (const char* mode : {"Panel_leader_mode", "Panel_ladder_mode"})
        if (Widget* panel = findInUI(mode)) panel->setVisible(false);
    // Copied because the ladder header is drawn only after two more requests, when the leaderboard
    // answer may have been replaced.
    ownRow = own;
    if (order == BoardKind::Ladder) {
        requestLadderHistory();
        return;
    }
    if (Widget* panel = findInUI("Panel_leader_mode")) panel->setVisible(true);
    const LevelKind kind = order == BoardKind::Drawing ? LevelKind::Drawing
                           : order == BoardKind::Judge ? LevelKind::Judge
                                                       : LevelKind::Wealth;
    // The last argument is true when the page belongs to the logged-in user, which changes the
    // caption before the level.
    header.initLeadLevelExpBar(kind, own, userId == DataManager::getInstance()->userid);
}

// Asks for the ladder statistics first and the contest log second, then draws the header once. The
// steps are defined in reverse, since each lambda captures the one that follows it.
void LeaderBoardLayer::requestLadderHistory() {
    const int user = userId;
    // Either answer leads on; a failure leaves nothing of an earlier user's figures.
    auto showHistory = [this] {
        // The screen may have lost its widgets while a request was out, so the UI root is checked
        // again before anything is drawn.
        if (!getUIRoot()) return;
        if (Widget* panel = findInUI("Panel_ladder_mode")) panel->setVisible(true);
        header.initLadderHistory(ownRow);
        if (auto* view = list.get()) view->forceDoLayout();
    };
    auto requestLog = [this, user, showHistory] {
        if (!getUIRoot()) return;
        ScreenRequest::send(
            *this, [user] { ProtocolManager::getInstance()->SendUserLadderLog(user, kLadderContests); },
            showHistory, {.showLoading = false, .showFailureBox = false},
            [showHistory] {
                // The header reads this shared list, so it is emptied on failure and the chart is
                // drawn without nodes.
                DataManager::getInstance()->ladderHistory.clear();
                showHistory();
            });
    };
    ScreenRequest::send(
        *this, [user] { ProtocolManager::getInstance()->SendUserLadderStats(user); }, requestLog,
        {.showLoading = false, .showFailureBox = false},
        [requestLog] {
            // Default statistics replace whatever was stored, and the chain still goes on to the
            // log, so a failed first request does not keep the chart from showing.
            DataManager::getInstance()->ladderStats = UserLadderStats();
            requestLog();
        });
}

// Builds a single row of the current board. Judge has its own template with an accuracy column;
// the other three boards share one and differ by row kind.
void LeaderBoardLayer::placeRow(bool own, const LeaderboardData& row) {
    switch (order) {
        case BoardKind::Ladder:
            initLeaderDetail0Panel(own, row, LevelRowKind::Ladder);
            break;
        case BoardKind::Drawing:
            initLeaderDetail0Panel(own, row, LevelRowKind::Drawing);
            break;
        case BoardKind::Wealth:
            initLeaderDetail0Panel(own, row, LevelRowKind::Wealth);
            break;
        case BoardKind::Judge:
            initLeaderDetail1Panel(own, row);
            break;
    }
}

void LeaderBoardLayer::initLadderPanel(const std::vector<LeaderboardData>& rows) {
    for (const LeaderboardData& row : rows) initLeaderDetail0Panel(false, row, LevelRowKind::Ladder);
}

void LeaderBoardLayer::initDrawLeaderPanel(const std::vector<LeaderboardData>& rows) {
    for (const LeaderboardData& row : rows) initLeaderDetail0Panel(false, row, LevelRowKind::Drawing);
}

void LeaderBoardLayer::initWealthLeaderPanel(const std::vector<LeaderboardData>& rows) {
    for (const LeaderboardData& row : rows) initLeaderDetail0Panel(false, row, LevelRowKind::Wealth);
}

void LeaderBoardLayer::initjudegetboardPanel(const std::vector<LeaderboardData>& rows) {
    for (const LeaderboardData& row : rows) initLeaderDetail1Panel(false, row);
}

// Ranks 1 to 3 get a medal and a margin picture numbered like the rank; any other rank hides the
// medal and takes margin picture 04. Rank 10000 is still written as a number, while 10001 shows
// the word.
void LeaderBoardLayer::showRank(Widget* row, int rank) {
    auto* medal = findAs<engine::ui::ImageView>("Image_leadernum", row);
    auto* margin = findAs<engine::ui::ImageView>("Image_leftmargin", row);
    const bool medalRank = rank >= 1 && rank <= kMedalRanks;
    if (medal) {
        medal->setVisible(medalRank);
        if (medalRank) medal->loadTexture("res/UI/BT_paiming_0" + std::to_string(rank) + ".png");
    }
    if (margin)
        margin->loadTexture(medalRank ? "res/UI/BT_paiming_margin_0" + std::to_string(rank) + ".png"
                                      : std::string("res/UI/BT_paiming_margin_04.png"));
    setTextHelper("leadernum",
                  rank > kLastCountedRank ? getMessage(activitymsg::RankBeyond) : std::to_string(rank), false,
                  row);
}

void LeaderBoardLayer::initLeaderDetail0Panel(bool own, const LeaderboardData& data, LevelRowKind kind) {
    // Takes the row at the next index, made from the level template. Without a row both counters
    // stay as they are, so the next entry uses the same index.
    Widget* row = seekListView(list.get(), rowCount, levelTemplate.get());
    if (!row) return;
    DataManager* hub = DataManager::getInstance();
    showAvatarAddress(findAs<engine::ui::ImageView>("Image_avar", row), data.avar);
    // The user id travels in the button's tag, where onButtonClick reads it to open that user.
    if (Widget* avatar = findInUI("Button_avar", row)) avatar->setTag(data.userid);
    showRank(row, data.rank);
    // Visibility is set both ways, so the crown's state does not depend on how the template was
    // left.
    if (Widget* crown = findInUI("Image_huangguan", row))
        crown->setVisible(kind == LevelRowKind::Ladder && data.ishll >= 1);
    // The highlight behind the row marks the own row only.
    if (Widget* background = findInUI("Panel_bg", row)) background->setVisible(own);
    showNickname(*this, row, data.nickname);
    switch (kind) {
        case LevelRowKind::Ladder:
            setTextHelper("drawlevel", hub->CalculateLadderLevelStringByLevel(data.speciallevel), false, row);
            setTextHelper("score", withoutNumber(activitymsg::LadderScore), false, row);
            setTextHelper("score_count", std::to_string(data.score), false, row);
            break;
        case LevelRowKind::Drawing:
            // On the drawing board the level comes from exp, but the number shown is score; the
            // wealth board uses wealthscore for both.
            setTextHelper("drawlevel", hub->CalculatePaintLevelStringByExp(data.exp, false), false, row);
            setTextHelper("score", withoutNumber(activitymsg::DrawingScore), false, row);
            setTextHelper("score_count", std::to_string(data.score), false, row);
            break;
        case LevelRowKind::Wealth:
            setTextHelper("drawlevel", hub->CalculateRichLevelStringByExp(data.wealthscore, false), false,
                          row);
            setTextHelper("score", getMessage(activitymsg::WealthScore), false, row);
            setTextHelper("score_count", std::to_string(data.wealthscore), false, row);
            break;
    }
    // The own row is not part of the paged list. Counting it in start would make the next request
    // skip one entry.
    if (!own) ++start;
    ++rowCount;
}

void LeaderBoardLayer::initLeaderDetail1Panel(bool own, const LeaderboardData& data) {
    Widget* row = seekListView(list.get(), rowCount, judgeTemplate.get());
    if (!row) return;
    DataManager* hub = DataManager::getInstance();
    showAvatarAddress(findAs<engine::ui::ImageView>("Image_avar", row), data.avar);
    if (Widget* avatar = findInUI("Button_avar", row)) avatar->setTag(data.userid);
    showRank(row, data.rank);
    if (Widget* crown = findInUI("Image_huangguan", row)) crown->setVisible(false);
    if (Widget* background = findInUI("Panel_bg", row)) background->setVisible(own);
    showNickname(*this, row, data.nickname);
    // Here score is the number of judgements, shown again below as the count, and speciallevel
    // also goes into the level text.
    setTextHelper("drawlevel", hub->CalculateJudgeLevelStringByExp(data.score, true, data.speciallevel),
                  false, row);
    setTextHelper("exp", withoutNumber(activitymsg::JudgedCount), false, row);
    setTextHelper("exp_count", std::to_string(data.score), false, row);
    setTextHelper("accuracy", withoutNumber(activitymsg::Accuracy), false, row);
    // The accuracy is a share; the row shows whole percents, cut toward zero.
    const int percent = static_cast<int>(static_cast<double>(data.accuracy) * kPercent);
    setTextHelper("accuracy_count",
                  replaced(getMessage(activitymsg::Percent), "|num|", std::to_string(percent)), false, row);
    if (!own) ++start;
    ++rowCount;
}

// Dispatches by callback name. A tab reloads its board from the first page even when it is already
// chosen.
void LeaderBoardLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    for (const BoardTab& tab : kTabs) {
        if (name != tab.callback) continue;
        order = tab.board;
        setLeaderMode();
        requestLeaderList(0, false);
    }
    if (name == "onToMySubmmitLayer") openUser(button->getTag());
    if (name == "onToLadderRuleLayer")
        openWebPage(ProtocolManager::getInstance()->GetServerUrl(static_cast<int>(ServerRoot::Service)) +
                        kLadderRulesPage,
                    getMessage(activitymsg::LadderRulesTitle));
    // A swipe moves the list sideways, so a click of any button puts it back at x 0.
    if (auto* view = list.get()) view->setPositionX(0);
}

void LeaderBoardLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    // The base class handles the touch first; the header sees it only on a level page, where two
    // scrolling lists compete for the same drag.
    BaseLayer::onButtonTouchRef(sender, type);
    if (!isGlobalBoard()) header.onTouch(sender, type, list.get());
}

void LeaderBoardLayer::ScrollLeftAndRightCallback(SwipeDirection direction) {
    const BoardKind next = boardAfterSwipe(order, direction);
    // At either end of the swipe order the board stays the same, so nothing is reloaded.
    if (next == order) return;
    order = next;
    setLeaderMode();
    requestLeaderList(0, false);
}

void LeaderBoardLayer::ScrollLeftAndRightCallback(engine::ui::ListView* swiped, int direction) {
    if (!swiped) return;
    // The rows slid off one side; the new board's rows come in from the other.
    const float width = swiped->getContentSize().width;
    if (direction == kSwipeToPrevious) {
        // Going to the previous board places the list one full width to the left, so it slides in
        // from there; going to the next places it to the right. With a width of 700 the list
        // starts at -700 or 700.
        swiped->setPositionX(-width);
        ScrollLeftAndRightCallback(SwipeDirection::Previous);
    } else if (direction == kSwipeToNext) {
        swiped->setPositionX(width);
        ScrollLeftAndRightCallback(SwipeDirection::Next);
    }
    // Runs for every direction value, so the list is brought back even when the board did not
    // change.
    slideSwipedListBack(*this, swiped);
}
