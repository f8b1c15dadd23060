#pragma once
// The leaderboards: one screen class for the four boards (ladder, drawing, judge and wealth), ten
// rows at a time with the requested user's own row on top. The global board is one long-lived screen
// that switches boards by tab or by a sideways swipe and keeps its board from one opening to the
// next; a user's level page is a fresh screen per opening that shows one board for that user.
#include <vector>

#include "records/LadderRecords.h"
#include "screens/activities/LevelPageHeader.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

// The boards in the service's order.
enum class BoardKind { Ladder = 0, Drawing = 1, Judge = 2, Wealth = 3 };

// What a level page shows; Global is the board with its tabs.
enum class LevelPage { Global = 0, Ladder = 1, Drawing = 2, Judge = 3, Wealth = 4 };

// The board a sideways swipe moves to, in the order ladder, drawing, wealth, judge; the same board
// at either end.
enum class SwipeDirection { Previous = 1, Next = 2 };
BoardKind boardAfterSwipe(BoardKind board, SwipeDirection direction);

class LeaderBoardLayer : public BaseLayer {
  public:
    static LeaderBoardLayer* create() { return engine::create<LeaderBoardLayer>(); }

    std::string getLayerName() const override { return "LeaderBoardLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onFadeIn() override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;

    // Shows the board (or the level page) and adds the screen to the base scene. With `keep` false the
    // opener's extra reference is given up, so that a level page lives until it leaves the scene.
    using BaseLayer::refreshLayer;
    void refreshLayer(bool keep, int pageType);
    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    BoardKind board() const { return order; }
    int pagingStart() const { return start; }
    bool isGlobalBoard() const { return page == LevelPage::Global; }

    void requestLeaderList(int first, bool append);
    void onUnderRefresh() override;
    void setLeaderMode();
    void initLayerUI(bool append);
    // Turns to the board beside the current one in the swipe order.
    void ScrollLeftAndRightCallback(SwipeDirection direction);
    // The rows slid off sideways (PageSwipe): the board beside is requested and its rows slide in.
    void ScrollLeftAndRightCallback(engine::ui::ListView* swiped, int direction) override;

  private:
    void placeRow(bool own, const LeaderboardData& row);
    void showLevelHeader(const LeaderboardData& own);
    void requestLadderHistory();
    // The kinds of level row, by the numbers the level pages use.
    enum class LevelRowKind { Ladder = 1, Drawing = 2, Wealth = 4 };
    // Every row of a page of one board, after the own row.
    void initLadderPanel(const std::vector<LeaderboardData>& rows);
    void initDrawLeaderPanel(const std::vector<LeaderboardData>& rows);
    void initWealthLeaderPanel(const std::vector<LeaderboardData>& rows);
    void initjudegetboardPanel(const std::vector<LeaderboardData>& rows);
    void initLeaderDetail0Panel(bool own, const LeaderboardData& row, LevelRowKind kind);
    void initLeaderDetail1Panel(bool own, const LeaderboardData& row);
    void showRank(Widget* row, int rank);
    void setFooter(int messageId);

    UiRef<engine::ui::ListView> list;
    UiRef<Widget> levelTemplate;
    UiRef<Widget> judgeTemplate;
    BoardKind order = BoardKind::Ladder;
    int start = 0;
    LevelPage page = LevelPage::Global;
    int userId = 0;
    int rowCount = 0;
    bool loadingMore = false;
    LevelPageHeader header{*this};
    // The page user's own row of the first page, which the ladder header shows once its requests answered.
    LeaderboardData ownRow;
};

extern LeaderBoardLayer* g_LeaderBoardLayer;

// Opens a user's level page of one kind.
void openLevelPage(int userId, LevelPage page);
