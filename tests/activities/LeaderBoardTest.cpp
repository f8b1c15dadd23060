// The leaderboards against the demo community: the global board opened from the events page with the
// own row first, its tabs and swipes, paging, and a level page that lives only while it is shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/ActivityJourney.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/activities/ActivityLayer.h"
#include "screens/activities/ActivityScreens.h"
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

    // A sideways drag carries the rows with the finger; let go past a third of the width, they slide
    // off and the next board's rows slide in.
    Widget* rows = g_LeaderBoardLayer->findInUI("ListView_main");
    ASSERT_NE(rows, nullptr);
    const engine::Vec2 middle =
        rows->convertToWorldSpace({rows->getContentSize().width / 2, rows->getContentSize().height / 2});
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    float furthest = 0;
    driver.press(middle);
    driver.step();
    for (int move = 1; move <= 10; ++move) {
        driver.moveTo(middle - engine::Vec2{30.0f * move, 0});
        driver.step();
        furthest = std::min(furthest, rows->getPositionX());
    }
    driver.release(middle - engine::Vec2{300, 0});
    driver.step(30);
    EXPECT_LT(furthest, -200) << "the rows follow the finger";
    EXPECT_EQ(g_LeaderBoardLayer->board(), BoardKind::Drawing);
    EXPECT_FLOAT_EQ(rows->getPositionX(), 0);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            Widget* first = firstRow(board, "Panel_leaderdetail0");
            return first && g_LeaderBoardLayer->getTextHelper("score", first) ==
                                replaced(getMessage(1037), "%num%", "");
        },
        kAnswerFrames));

    // The judge tab shows judge rows; a swipe toward the previous board goes to wealth.
    g_LeaderBoardLayer->onButtonClick(g_LeaderBoardLayer->findInUI("Button_judegetboard"));
    ASSERT_TRUE(driver.stepUntil([&] { return shownRows(board, "Panel_leaderdetail1") > 0; }, kAnswerFrames));
    EXPECT_EQ(shownRows(board, "Panel_leaderdetail0"), 0);
    // The own player's long name keeps to one line in the narrower judge row, shortened at its end.
    auto* ownName = firstRow(board, "Panel_leaderdetail1")->find<engine::ui::Text>("Text_nickname");
    ASSERT_NE(ownName, nullptr);
    EXPECT_EQ(ownName->getLineCount(), 1);
    const std::string& fullName = DataManager::getInstance()->leaderboard.myScore.nickname;
    const std::string& shown = ownName->getString();
    if (shown != fullName) {
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    }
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

namespace {

// Opens a user's level page of one kind, as the screens that link to levels do.
engine::RefPtr<LeaderBoardLayer> openLevel(int userId, LevelPage kind) {
    engine::RefPtr<LeaderBoardLayer> page(LeaderBoardLayer::create());
    page->retain();
    page->setUserId(userId);
    page->refreshLayer(false, static_cast<int>(kind));
    return page;
}

bool shownIn(const LeaderBoardLayer& page, const std::string& name) {
    const engine::Node* node = page.findInUI(name);
    for (; node && node != &page; node = node->getParent())
        if (!node->isVisible()) return false;
    return node == &page;
}

using activity_journey::waitForPictures;

TEST(LeaderBoard, LevelPagesShowTheLevelStripOrTheLadderChartAboveTheirRows) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    DataManager* hub = DataManager::getInstance();

    // The own drawing level: the held level, the count to the next and the strip with the avatar.
    engine::RefPtr<LeaderBoardLayer> drawing = openLevel(hub->userid, LevelPage::Drawing);
    ASSERT_TRUE(
        driver.stepUntil([&] { return shownRows(*drawing, "Panel_leaderdetail0") > 0; }, kAnswerFrames));
    EXPECT_TRUE(shownIn(*drawing, "Panel_leader_mode"));
    EXPECT_FALSE(shownIn(*drawing, "Panel_ladder_mode"));
    EXPECT_EQ(drawing->getTextHelper("current_level"), getMessage(1534));
    EXPECT_NE(drawing->getTextHelper("nextlevelcount").find_first_of("0123456789"), std::string::npos);
    EXPECT_FALSE(shownIn(*drawing, "Text_nextlevelcount_2"));
    int markers = 0;
    auto* strip = drawing->findAs<engine::ui::ListView>("ListView_level");
    ASSERT_NE(strip, nullptr);
    for (const auto& segment : strip->getItems())
        if (segment->isVisible() && segment->findWidget("Image_avar")->isVisible()) ++markers;
    EXPECT_EQ(markers, 1);
    waitForPictures(driver);
    driver.saveScreenshot("LeaderBoardLayer_drawinglevel");

    // Scrolled to the rows, the header's bar stays pinned under the title; back up, it is the header's.
    auto* rows = drawing->findAs<engine::ui::ListView>("ListView_main");
    rows->scrollToBottom(0.3f);
    driver.step(40);
    EXPECT_TRUE(shownIn(*drawing, "Panel_buttom1"));
    driver.saveScreenshot("LeaderBoardLayer_drawinglevel_scrolled");
    rows->scrollToTop(0.3f);
    driver.step(40);
    EXPECT_FALSE(shownIn(*drawing, "Panel_buttom1"));
    drawing->removeFromParent();
    driver.step(30);

    // Another user's judge level reads as theirs and names the accuracy the next title needs.
    engine::RefPtr<LeaderBoardLayer> judge = openLevel(1, LevelPage::Judge);
    ASSERT_TRUE(
        driver.stepUntil([&] { return shownRows(*judge, "Panel_leaderdetail1") > 0; }, kAnswerFrames));
    EXPECT_EQ(judge->getTextHelper("current_level"), getMessage(1098));
    EXPECT_TRUE(shownIn(*judge, "Text_nextlevelcount_2"));
    waitForPictures(driver);
    driver.saveScreenshot("LeaderBoardLayer_judgelevel");
    judge->removeFromParent();
    driver.step(30);

    // A demo player's ladder: the figures and one node per contest, oldest on the left.
    engine::RefPtr<LeaderBoardLayer> ladder = openLevel(1, LevelPage::Ladder);
    ASSERT_TRUE(driver.stepUntil([&] { return shownIn(*ladder, "Panel_ladder_mode"); }, kAnswerFrames));
    EXPECT_FALSE(shownIn(*ladder, "Panel_leader_mode"));
    EXPECT_EQ(ladder->getTextHelper("ladder_join"), std::to_string(hub->ladderStats.gameCount));
    EXPECT_GT(hub->ladderStats.gameCount, 0);
    auto* chart = ladder->findAs<engine::ui::ListView>("ListView_ladder");
    ASSERT_NE(chart, nullptr);
    std::vector<Widget*> nodes;
    for (const auto& item : chart->getItems())
        if (item->isVisible()) nodes.push_back(item.get());
    ASSERT_EQ(nodes.size(), hub->ladderHistory.size());
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(ladder->getTextHelper("ladder_name", nodes.back()),
              hub->CalculateLadderLevelStringByLevel(hub->ladderHistory.front().level_after));
    EXPECT_FALSE(nodes.front()->findWidget("Image_connect")->isVisible());
    // A contest the player sat out reads so instead of a defeat rate.
    bool satOut = false;
    for (std::size_t index = 0; index < nodes.size(); ++index)
        if (hub->ladderHistory[nodes.size() - 1 - index].competitionid == 0)
            satOut = satOut || ladder->getTextHelper("ladder_rate", nodes[index]) == getMessage(756);
    EXPECT_TRUE(satOut);
    waitForPictures(driver);
    driver.saveScreenshot("LeaderBoardLayer_ladderlevel");
}

}  // namespace
