// The painting-level and statistics screens: what their rows hold, and both screens shown with the
// whole game off screen.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/LevelAndStatRows.h"
#include "data/UserStatManager.h"
#include "data/screens/PaintLevelLayer.h"
#include "data/screens/StatInfoLayer.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace {

// Colouring earns one point per unit of draw up to 5000, and a share earns 500 up to 2000: three
// shares give 1500, while four and five both give 2000. The daily 100 comes with any drawing at
// all, so a draw of 10 is enough for it.
TEST(LevelRows, ExperienceFollowsTodaysCountersWithinTheirCaps) {
    const struct {
        int draw, share, colourEarned, shareEarned, dailyEarned;
    } days[] = {
        {0, 0, 0, 0, 0}, {10, 3, 10, 1500, 100}, {5000, 4, 5000, 2000, 100}, {6000, 5, 5000, 2000, 100}};
    for (const auto& day : days) {
        StatInfo today;
        today.draw = day.draw;
        today.share = day.share;
        const std::vector<ExperienceRow> rows = experienceRows(today);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].earned, day.colourEarned) << day.draw;
        EXPECT_EQ(rows[1].earned, day.shareEarned) << day.share;
        EXPECT_EQ(rows[2].earned, day.dailyEarned) << day.draw;
    }
}

// The update has its own rules. Colouring stops at 2000 here, so 2001 still earns 2000, and the
// daily 100 depends on draw_count instead of draw: the day with a draw of 10 but a draw_count of 0
// gets none.
TEST(LevelRows, UpdatedEarningsFollowTheDailyExperienceLimits) {
    const struct {
        int draw, share, drawCount, colourEarned, shareEarned, dailyEarned;
    } days[] = {{0, 0, 0, 0, 0, 0},
                {10, 2, 0, 10, 1000, 0},
                {2000, 3, 5, 2000, 120, 100},
                {2001, 1, 1, 2000, 500, 100}};
    for (const auto& day : days) {
        StatInfo today;
        // The rows are built from an empty day before the counters are set, so the earnings
        // checked below are the work of updateExperienceRows, which changes the rows in place.
        std::vector<ExperienceRow> rows = experienceRows(today);
        today.draw = day.draw;
        today.share = day.share;
        today.draw_count = day.drawCount;
        updateExperienceRows(rows, today);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].earned, day.colourEarned) << day.draw;
        EXPECT_EQ(rows[1].earned, day.shareEarned) << day.share;
        EXPECT_EQ(rows[2].earned, day.dailyEarned) << day.drawCount;
    }
}

TEST(LevelRows, StatisticsShowTodayBesideAllTime) {
    UserStatData statistics;
    statistics.today.draw = 4;
    statistics.history.draw = 40;
    // These maps go from a code to its uses. Two codes used four times in all give a row value of
    // 2, and one effect used five times gives 1.
    statistics.today.stat_palette = {{101, 3}, {231, 1}};
    statistics.history.stat_effect = {{2, 5}};
    statistics.history.share = 7;
    const std::vector<StatisticsRow> rows = statisticsRows(statistics);
    // The rows have a fixed order, and the checks below find them by position: a row added in the
    // middle would shift them.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].messageId, 115);
    EXPECT_EQ(rows[0].today, 4);
    EXPECT_EQ(rows[0].allTime, 40);
    EXPECT_EQ(rows[1].today, 2) << "palette colours count by kind, not by use";
    EXPECT_EQ(rows[2].allTime, 1);
    EXPECT_EQ(rows[7].messageId, 178);
    EXPECT_EQ(rows[7].allTime, 7);
}

TEST(LevelScreens, BothScreensListTheirRows) {
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame()) << driver.error();
    // The screens are reached through globals that are set while the game starts, so nothing may
    // touch them before this wait succeeds.
    ASSERT_TRUE(driver.stepUntil([] { return g_PaintLevelLayer && g_StatInfoLayer && g_BaseScene; }, 200));
    // The start-up picture fades away first.
    driver.step(140);
    // Set before the screen is attached, so that the first row can show 12 as soon as it opens.
    UserStatManager::getInstance()->stat_data.today.draw = 12;
    // The launch cover lies above every screen until the game is entered.
    if (g_CoverLayer) g_CoverLayer->removeFromParent();

    g_PaintLevelLayer->attachUnlessAttached(100);
    driver.step(40);
    auto* earn = g_PaintLevelLayer->findAs<engine::ui::ListView>("ListView_getexp");
    auto* levels = g_PaintLevelLayer->findAs<engine::ui::ListView>("ListView_levellist");
    ASSERT_NE(earn, nullptr);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(earn->getItems().size(), 3u);
    EXPECT_EQ(g_PaintLevelLayer->experience()[0].earned, 12);
    // Row 0 of the table is not listed. With 31 rows that leaves 30 levels and 30 / 5 = 6
    // dividers, 36 items in all.
    const std::size_t shown = AssetManager::getInstance()->levelTable().size() - 1;
    EXPECT_EQ(levels->getItems().size(), shown + shown / 5) << "every level, a divider after each five";
    driver.saveScreenshot("PaintLevelLayer");
    // The update shows the earnings under the daily limits.
    UserStatManager::getInstance()->stat_data.today.draw = 2500;
    g_PaintLevelLayer->updateinfo();
    // A draw of 2500 is under the 5000 allowed by experienceRows, so a result of 2000 proves that
    // the update's limit was applied.
    EXPECT_EQ(g_PaintLevelLayer->experience()[0].earned, 2000);
    // The search starts at the list's first item, which keeps it to the text of that one row.
    auto* earned = g_PaintLevelLayer->findAs<engine::ui::Text>("Text_content2", earn->getItems()[0].get());
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->getString(), "2000");
    Widget* back = g_PaintLevelLayer->findInUI("Button_back");
    ASSERT_NE(back, nullptr);
    // The tap needs world coordinates, so the middle of the button is worked out in its own space
    // and converted.
    driver.tapAt(
        back->convertToWorldSpace({back->getContentSize().width / 2, back->getContentSize().height / 2}));
    driver.step(10);
    // Going back takes the screen out of its parent but does not destroy it; the global can still
    // be used to ask.
    EXPECT_EQ(g_PaintLevelLayer->getParent(), nullptr);

    g_StatInfoLayer->attachUnlessAttached(100);
    driver.step(40);
    auto* stats = g_StatInfoLayer->findAs<engine::ui::ListView>("ListView_statinfo");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->getItems().size(), 9u) << "the title row and eight counters";
    driver.saveScreenshot("StatInfoLayer");
}

}  // namespace
