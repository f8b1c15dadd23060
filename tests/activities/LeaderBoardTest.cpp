// The leaderboards against the demo community: the global board opened from the events page with the
// own row first, its tabs and swipes, paging, and a level page that lives only while it is shown.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "screens/activities/ActivityLayer.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kPictureFrames = 1200;

TEST(LeaderBoardRules, SwipesRunLadderDrawingWealthJudgeAndStopAtTheEnds) {
    struct Case {
        BoardKind from;
        SwipeDirection direction;
        BoardKind to;
    };
    const Case cases[] = {
        {BoardKind::Ladder, SwipeDirection::Previous, BoardKind::Ladder},
        {BoardKind::Ladder, SwipeDirection::Next, BoardKind::Drawing},
        {BoardKind::Drawing, SwipeDirection::Next, BoardKind::Wealth},
        {BoardKind::Wealth, SwipeDirection::Next, BoardKind::Judge},
        {BoardKind::Judge, SwipeDirection::Next, BoardKind::Judge},
        {BoardKind::Judge, SwipeDirection::Previous, BoardKind::Wealth},
        {BoardKind::Drawing, SwipeDirection::Previous, BoardKind::Ladder},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boardAfterSwipe(c.from, c.direction), c.to)
            << static_cast<int>(c.from) << " " << static_cast<int>(c.direction);
}

// Shown rows of the board's list, own row included.
int shownRows(const LeaderBoardLayer& board, const std::string& name) {
    auto* list = board.findAs<engine::ui::ListView>("ListView_main");
    int count = 0;
    if (list)
        for (const auto& item : list->getItems())
            if (item->getName() == name && item->isVisible()) ++count;
    return count;
}

Widget* firstRow(const LeaderBoardLayer& board, const std::string& name) {
    auto* list = board.findAs<engine::ui::ListView>("ListView_main");
    for (const auto& item : list->getItems())
        if (item->getName() == name && item->isVisible()) return item.get();
    return nullptr;
}

TEST(LeaderBoard, TheGlobalBoardShowsTheOwnRowFirstAndSwitchesBoards) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_LeaderBoardLayer, nullptr);
    ASSERT_NE(g_ActivityLayer, nullptr);
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_2"));
    ASSERT_TRUE(driver.stepUntil([] { return g_ActivityLayer->shownCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    g_ActivityLayer->onButtonClick(g_ActivityLayer->findInUI("Button_leaderboard"));

    const LeaderBoardLayer& board = *g_LeaderBoardLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return shownRows(board, "Panel_leaderdetail0") > 1; }, kAnswerFrames));
    EXPECT_EQ(g_LeaderBoardLayer->getUserId(), DataManager::getInstance()->userid);
    EXPECT_TRUE(g_LeaderBoardLayer->isGlobalBoard());
    const auto& answer = DataManager::getInstance()->leaderboard;
    EXPECT_EQ(shownRows(board, "Panel_leaderdetail0"), static_cast<int>(answer.list.size()) + 1);
    // The own row first, highlighted, and not counted in the paging start.
    Widget* own = firstRow(board, "Panel_leaderdetail0");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->findWidget("Panel_bg")->isVisible());
    EXPECT_EQ(g_LeaderBoardLayer->pagingStart(), static_cast<int>(answer.list.size()));
    EXPECT_FALSE(g_LeaderBoardLayer->findInUI("Button_ladderboard")->isBright());
    driver.stepUntil(
        [] {
            PictureManager* pictures = PictureManager::getInstance();
            return pictures->queue().empty() && pictures->currentTask().address.empty();
        },
        kPictureFrames);
    driver.step(2);
    driver.saveScreenshot("LeaderBoardLayer_ladder");

    // The judge tab shows judge rows; a swipe toward the previous board goes to wealth.
    g_LeaderBoardLayer->onButtonClick(g_LeaderBoardLayer->findInUI("Button_judegetboard"));
    ASSERT_TRUE(driver.stepUntil([&] { return shownRows(board, "Panel_leaderdetail1") > 0; }, kAnswerFrames));
    EXPECT_EQ(shownRows(board, "Panel_leaderdetail0"), 0);
    driver.step(30);
    driver.saveScreenshot("LeaderBoardLayer_judge");
    g_LeaderBoardLayer->ScrollLeftAndRightCallback(SwipeDirection::Previous);
    EXPECT_EQ(g_LeaderBoardLayer->board(), BoardKind::Wealth);
    ASSERT_TRUE(driver.stepUntil([&] { return shownRows(board, "Panel_leaderdetail0") > 0; }, kAnswerFrames));
    EXPECT_EQ(g_LeaderBoardLayer->getTextHelper("score", firstRow(board, "Panel_leaderdetail0")),
              getMessage(1108));

    // Pulling up loads the next pages, the own row never again, until the service has no more.
    constexpr int kMostPages = 10;
    bool ended = false;
    for (int pageNumber = 0; pageNumber < kMostPages && !ended; ++pageNumber) {
        const int before = shownRows(board, "Panel_leaderdetail0");
        EXPECT_EQ(g_LeaderBoardLayer->pagingStart(), before - 1);
        g_LeaderBoardLayer->onUnderRefresh();
        ASSERT_TRUE(driver.stepUntil(
            [&] { return g_LeaderBoardLayer->getTextHelper("undermes") != getMessage(98); }, kAnswerFrames));
        ended = g_LeaderBoardLayer->getTextHelper("undermes") == getMessage(810020);
        if (ended) {
            EXPECT_EQ(shownRows(board, "Panel_leaderdetail0"), before);
        }
    }
    EXPECT_TRUE(ended);

    // The board keeps its kind for the next opening.
    g_LeaderBoardLayer->removeFromParent();
    g_LeaderBoardLayer->refreshLayer(true, 0);
    EXPECT_EQ(g_LeaderBoardLayer->board(), BoardKind::Wealth);
}

TEST(LeaderBoard, ALevelPageShowsOneBoardAndGoesWhenItLeaves) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    engine::RefPtr<LeaderBoardLayer> page(LeaderBoardLayer::create());
    page->retain();
    page->setUserId(DataManager::getInstance()->userid);
    page->refreshLayer(false, static_cast<int>(LevelPage::Drawing));
    EXPECT_EQ(page->board(), BoardKind::Drawing);
    EXPECT_FALSE(page->isGlobalBoard());
    ASSERT_TRUE(driver.stepUntil([&] { return shownRows(*page, "Panel_leaderdetail0") > 0; }, kAnswerFrames));
    EXPECT_FALSE(page->findInUI("Panel_leadertype")->isVisible());
    EXPECT_EQ(page->getTextHelper("title"), getMessage(1537));
    // The base scene holds the page, the test the other reference.
    EXPECT_EQ(page->getReferenceCount(), 2u);
    page->removeFromParent();
    driver.step(30);
    EXPECT_EQ(page->getReferenceCount(), 1u);
}

}  // namespace
