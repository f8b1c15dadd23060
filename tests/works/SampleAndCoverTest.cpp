// The samples and covers list against the local service: it opens on its kept tab, lists the demo
// community's samples once each, switches to the covers, and keeps a like on a row in step with the
// hub.
#include <gtest/gtest.h>

#include <set>

#include "data/DataManager.h"
#include "screens/works/SampleAndCoverLayer.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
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
    // The covers tab comes first.
    openSampleAndCoverLayer();
    ASSERT_TRUE(driver.stepUntil([&] { return screen.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Covers);
    EXPECT_EQ(screen.getTextHelper("title"), getMessage(1116));
    const std::vector<int> covers = screen.works().ids();
    for (int id : covers) EXPECT_EQ(DataManager::getInstance()->workMap[id].islaunchcover, 1) << id;

    // The samples: each work once.
    ASSERT_TRUE(testing_support::tapWidget(driver, screen.findInUI("Button_sample")));
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Samples);
    const std::vector<int>& samples = screen.works().ids();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(std::set<int>(samples.begin(), samples.end()).size(), samples.size());
    driver.step(60);
    driver.saveScreenshot("SampleAndCoverLayer");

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

    // Opened again, it keeps the samples tab.
    screen.removeFromParent();
    openSampleAndCoverLayer();
    ASSERT_TRUE(driver.stepUntil([&] { return screen.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(screen.sortType(), SampleCoverSort::Samples);
}

}  // namespace
