// A level-up in the running game: the experience answer that lifts the level springs the reward
// notice over the screens, with the new level's title and its gold.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/PopupLayer.h"

namespace {

TEST(LevelUpJourney, TheAnswerThatLiftsTheLevelShowsTheRewardNoticeOnce) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame()) << driver.error();
    ASSERT_TRUE(driver.stepUntil([] { return g_BaseScene && g_PopupLayer; }, 400));
    driver.step(140);
    ASSERT_EQ(g_PopupLayer->getParent(), nullptr);

    UserStatManager& stats = *UserStatManager::getInstance();
    const auto& table = AssetManager::getInstance()->levelTable();
    ASSERT_GT(table.size(), 7u);
    stats.stat_data.user_level = 5;
    stats.currentLevel = 5;
    // The service's total lands two levels higher: one notice, for the level after the stored one.
    DataManager::getInstance()->syncData.exp = table[6].exp;
    stats.localExpSyncServerExpSuccessCallback();
    driver.step(60);

    ASSERT_EQ(g_PopupLayer->getParent(), g_BaseScene);
    EXPECT_EQ(g_PopupLayer->getLocalZOrder(), 100);
    EXPECT_EQ(g_PopupLayer->type(), PopupType::LevelUp);
    EXPECT_EQ(driver.textOf("Text_level").value_or(""), table[6].title + std::to_string(table[6].innerLevel));
    EXPECT_EQ(driver.textOf("Text_gold").value_or(""), "300") << "level six carries its own reward";
    EXPECT_EQ(stats.stat_data.user_level, 7);
    driver.saveScreenshot("PopupLayer_levelup");
}

}  // namespace
