// The samples and covers list against the local service: the feed's header opens it on its kept
// tab, it lists the demo community's samples once each, switches tabs without blanking the rows,
// and keeps likes, gifts and namings of a row in step with the hub.
#include <gtest/gtest.h>

#include <set>

#include "data/DataManager.h"
#include "screens/feed/FindLayer.h"
#include "screens/works/SampleAndCoverLayer.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;

TEST(SampleAndCover, ListsTheSamplesAndTheCoversAndLikesARow) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_TRUE(testing_support::idle(driver));
    ASSERT_NE(g_SampleAndCoverLayer, nullptr);
    SampleAndCoverLayer& screen = *g_SampleAndCoverLayer;
    // The feed's header button opens the list; the covers tab comes first. With the debug flag on,
    // each row is numbered from 0.
    DataManager::getInstance()->debug = true;
    g_MainLayer->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::tapWidget(driver, g_FindLayer->findInUI("Button_samples")));
    ASSERT_TRUE(driver.stepUntil([&] { return screen.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Covers);
    EXPECT_EQ(screen.getTextHelper("title"), getMessage(1116));
    const std::vector<int> covers = screen.works().ids();
    ASSERT_FALSE(covers.empty());
    for (int id : covers) EXPECT_EQ(DataManager::getInstance()->workMap[id].islaunchcover, 1) << id;

    // The samples: the covers stay on screen until the first page of samples replaces them, then
    // each sample shows once.
    ASSERT_TRUE(testing_support::idle(driver));
    screen.onButtonClick(screen.findInUI("Button_sample"));
    EXPECT_EQ(screen.works().ids(), covers);
    EXPECT_NE(screen.works().rowOf(covers.front()), nullptr);
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Samples);
    const std::vector<int>& samples = screen.works().ids();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(std::set<int>(samples.begin(), samples.end()).size(), samples.size());
    ASSERT_GE(samples.size(), 2u);
    for (std::size_t at = 0; at < samples.size(); ++at)
        EXPECT_EQ(screen.getTextHelper("debug", screen.works().rowOf(samples[at])), std::to_string(at));
    DataManager::getInstance()->debug = false;

    // A like on the first row shows at once and stays.
    const int first = samples.front();
    const int before = DataManager::getInstance()->workMap[first].likecounts;
    Widget* row = screen.works().rowOf(first);
    ASSERT_NE(row, nullptr);
    const bool liked = DataManager::getInstance()->workMap[first].alreadylike != 0;
    ASSERT_TRUE(testing_support::tapWidget(driver, screen.findInUI("Button_like", row)));
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(DataManager::getInstance()->workMap[first].likecounts, before + (liked ? -1 : 1));
    EXPECT_EQ(screen.getTextHelper("likecount", row), std::to_string(before + (liked ? -1 : 1)));

    // A gift and a naming by the own user, reported by the hub, redraw the row.
    WorkDetaile& work = DataManager::getInstance()->workMap[first];
    work.gift_count = 77;
    work.alreadygift = 1;
    DataManager::getInstance()->UpdateGiftbyWorkid(first);
    EXPECT_EQ(screen.getTextHelper("gift", row), "77");
    work.namingid = DataManager::getInstance()->userid;
    work.namingnick = "Pia";
    DataManager::getInstance()->UpdateGuanming(first);
    EXPECT_TRUE(screen.findInUI("Image_guanming", row)->isVisible());
    EXPECT_EQ(screen.getTextHelper("guanmingnickname", row), "Pia");
    work.namingid = 0;
    DataManager::getInstance()->UpdateGuanming(first);
    EXPECT_FALSE(screen.findInUI("Image_guanming", row)->isVisible());

    // Opened again, it keeps the samples tab.
    screen.removeFromParent();
    openSampleAndCoverLayer();
    ASSERT_TRUE(driver.stepUntil([&] { return screen.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Samples);
    ASSERT_TRUE(testing_support::idle(driver));
    driver.step(60);
    driver.saveScreenshot("SampleAndCoverLayer");
}

}  // namespace
