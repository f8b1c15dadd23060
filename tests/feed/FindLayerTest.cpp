// The feed against the real local service and its demo community: open the main screen, see demo
// works on the feed's cards, and pull up for the next page until the service has no more.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "screens/feed/FindLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"

namespace {

constexpr int kAnswerFrames = 600;
constexpr int kFeedPageSize = 10;

// Starts the game and signs in through the launch cover, which then opens the main screen.
bool startWith(testing_support::GameDriver& driver, const testing_support::LocalService& service) {
    return driver.startGame(service) && driver.signIn();
}

}  // namespace

TEST(FindLayer, MainScreenShowsDemoWorksAndPullingUpLoadsTheNextPage) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    testing::internal::CaptureStderr();
    const bool started = startWith(driver, service);
    ASSERT_TRUE(started) << testing::internal::GetCapturedStderr() << driver.error();
    ASSERT_NE(g_MainLayer, nullptr);
    ASSERT_NE(g_FindLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Find), g_FindLayer);

    g_MainLayer->attachUnlessAttached();
    const bool filled = driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(filled) << DataManager::getInstance()->lastErrorText;
    EXPECT_NE(log.find("main screen shown"), std::string::npos);
    EXPECT_EQ(g_MainLayer->currentPage(), 0);
    EXPECT_EQ(g_FindLayer->rowCount(), kFeedPageSize);

    // The first card shows a demo author's name and a like count.
    const auto& shown = DataManager::getInstance()->feedLists.sortType0;
    ASSERT_FALSE(shown.empty());
    const WorkDetaile* first = DataManager::getInstance()->getWork(shown.front());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ownernickname.empty());
    Widget* card = g_FindLayer->workList().rowOf(first->workid);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(g_FindLayer->getTextHelper("name", card), first->ownernickname);
    EXPECT_EQ(g_FindLayer->getTextHelper("likecount", card), std::to_string(first->likecounts));
    driver.step(60);
    // The list opens at its top: the first card starts at the list's top edge, the pull head above it.
    auto* feedList = g_FindLayer->workList().listView();
    ASSERT_NE(feedList, nullptr);
    const float listTop = feedList->convertToWorldSpace({0, feedList->getContentSize().height}).y;
    const float cardTop = card->convertToWorldSpace({0, card->getContentSize().height}).y;
    EXPECT_NEAR(cardTop, listTop, 1.0f);
    driver.saveScreenshot("MainLayer_feed");

    // Pull up past the last card: the next page is appended below the first.
    auto* list = driver.findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    list->jumpToBottom();
    driver.step(2);
    const engine::Vec2 centre = driver.centreOf("ListView_main");
    driver.drag(centre, engine::Vec2(centre.x, centre.y + 400), 12);  // the finger moves up the screen
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > kFeedPageSize; }, kAnswerFrames))
        << "pulling up did not load the next page";
    EXPECT_EQ(g_FindLayer->getCurrentPageByType(0), 2);

    // Page after page until the service answers that nothing is left.
    for (int pull = 0; pull < 20 && !g_FindLayer->listEnded(); ++pull) {
        const int before = g_FindLayer->rowCount();
        g_FindLayer->onUnderRefresh();
        driver.stepUntil([&] { return g_FindLayer->rowCount() > before || g_FindLayer->listEnded(); },
                         kAnswerFrames);
    }
    EXPECT_TRUE(g_FindLayer->listEnded()) << "the no-more-data answer ends the list";
    EXPECT_EQ(driver.textOf("Text_undermes"), "You have seen every work");
}

TEST(FindLayer, LatestTabLoadsItsOwnList) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(startWith(driver, service)) << driver.error();
    g_MainLayer->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames));

    driver.step(60);  // the loading overlay of the first page holds taps until it hides
    ASSERT_TRUE(driver.tap("Button_latestwork"));
    ASSERT_TRUE(driver.stepUntil([] { return !DataManager::getInstance()->feedLists.sortType2.empty(); },
                                 kAnswerFrames));
    driver.step(5);
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Latest);
    // The tab strip marks the chosen tab alone.
    EXPECT_TRUE(driver.find("Image_latestworkline")->isVisible());
    EXPECT_FALSE(driver.find("Image_autosortline")->isVisible());
    EXPECT_EQ(g_FindLayer->rowCount(), kFeedPageSize);
    // Newest first: the first card is the most recent upload.
    const auto& latest = DataManager::getInstance()->feedLists.sortType2;
    const auto* newest = DataManager::getInstance()->getWork(latest.front());
    const auto* next = DataManager::getInstance()->getWork(latest[1]);
    ASSERT_TRUE(newest && next);
    EXPECT_GE(newest->uploadtime, next->uploadtime);
    driver.saveScreenshot("FindLayer_latest");
}
