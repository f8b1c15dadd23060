/*
 * Turns experience totals into levels, and levels into the titles, icon paths and short numbers
 * that are shown. The row search is tried on a small table made up here, while DataManager's
 * methods run on the tables loaded by AssetManager. Expected thresholds and titles are mostly read
 * from those same tables, so the tests hold the rule rather than the content.
 */
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/Levels.h"
#include "util/MessageTable.h"

namespace {

TEST(LevelRule, AValueOnAThresholdBelongsToTheNextRow) {
    std::vector<LevelUpData> table(3);
    const int thresholds[] = {100, 300, 600};
    for (int i = 0; i < 3; ++i) {
        table[i].level = i + 1;
        table[i].exp = thresholds[i];
    }
    // A row's exp is the first value that no longer belongs to it: 99 is in row 0 and 100 already
    // in row 1. The last row has no successor, so 600 and 5000 both stay there.
    const struct {
        int value;
        int level;
        int index;
    } cases[] = {{1, 1, 0}, {99, 1, 0}, {100, 2, 1}, {299, 2, 1}, {300, 3, 2}, {600, 3, 2}, {5000, 3, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(levelRowFor(table, c.value)->level, c.level) << c.value;
        EXPECT_EQ(levelRowIndexFor(table, c.value), c.index) << c.value;
    }
    // An empty table has no row to point to and gives null, which callers have to check before
    // they use the result.
    EXPECT_EQ(levelRowFor(std::vector<LevelUpData>(), 5), nullptr);
}

class HubLevels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { AssetManager::getInstance()->init(); }
    DataManager& hub = *DataManager::getInstance();
    const std::vector<LevelUpData>& table = AssetManager::getInstance()->levelTable();
};

TEST_F(HubLevels, PaintingLevelsFollowTheTable) {
    EXPECT_EQ(hub.CalculatePaintLevelByExp(0), 1);
    // A negative total is treated like zero and gives level 1; level 0 is not handed out.
    EXPECT_EQ(hub.CalculatePaintLevelByExp(-5), 1);
    EXPECT_EQ(hub.CalculatePaintLevelByExp(table[1].exp - 1), 1);
    EXPECT_EQ(hub.CalculatePaintLevelByExp(table[1].exp), 2);
    EXPECT_EQ(hub.CalculatePaintLevelByExp(table[10].exp), 11);
    // Totals beyond the last threshold stay at level 30, the last row.
    EXPECT_EQ(hub.CalculatePaintLevelByExp(table.back().exp + 100000), 30);
    EXPECT_EQ(hub.CalculateLevel(0), 1);
    EXPECT_EQ(hub.CalculateLevel(table[4].exp), 5);
    EXPECT_EQ(hub.CalculateLevel(table.back().exp), 30);
    EXPECT_EQ(hub.CalculateLevelAndInnerLevel(0), (std::vector<int>{1, 1}));
    // The inner level is the place within the five levels that share a title. The threshold of row
    // 6 leads to level 7, the second of levels 6 to 10, hence 2.
    EXPECT_EQ(hub.CalculateLevelAndInnerLevel(table[6].exp), (std::vector<int>{7, 2}));
}

TEST_F(HubLevels, TitlesAndIcons) {
    // With true the title comes alone; with false the inner level and message 112 follow it.
    EXPECT_EQ(hub.CalculatePaintLevelStringByExp(0, true), table[1].title);
    EXPECT_EQ(hub.CalculatePaintLevelStringByExp(table[6].exp, false),
              table[7].title + "2" + getMessage(112));
    EXPECT_EQ(hub.getFullPaintLevelString(2), table[2].title + "2" + getMessage(112));
    // The table has rows 0 to 30, so 31 is one past the end and must give an empty text instead of
    // a read outside it.
    EXPECT_EQ(hub.getFullPaintLevelString(31), "");
    EXPECT_EQ(hub.getFullPaintLevelString(-1), "");
    EXPECT_EQ(hub.GetPaintLevelUrlByLevelTitle(table[1].title), "res/UI/BT_huashi01.png");
    // There is one icon per title: level 21 opens the fifth group of five, and level 30 closes the
    // sixth.
    EXPECT_EQ(hub.GetPaintLevelUrlByLevelTitle(table[21].title), "res/UI/BT_huashi05.png");
    EXPECT_EQ(hub.GetPaintLevelUrlByLevelTitle(table[30].title), "res/UI/BT_huashi06.png");
    const auto& rich = AssetManager::getInstance()->richLevelTable();
    EXPECT_EQ(hub.GetRichLevelUrlByLevelTitle(rich[6].title, 0), "res/UI/BG_caifu02.png");
    EXPECT_EQ(hub.GetRichLevelUrlByLevelTitle(rich[6].title, 1), "");

    const auto& judge = AssetManager::getInstance()->judgeLevelTable();
    EXPECT_EQ(hub.CalculateJudgeLevelByExp(0), judge[1].level);
    EXPECT_EQ(hub.CalculateJudgeLevelStringByExp(0, true, 0), judge[1].title);
    // The third argument names a row and wins over the experience: 3 gives row 3 in spite of
    // 999999. A value past the end gives the last row, and -4 gives row 1.
    EXPECT_EQ(hub.CalculateJudgeLevelStringByExp(999999, false, 3), judge[3].title);
    EXPECT_EQ(hub.CalculateJudgeLevelStringByExp(0, false, -4), judge[1].title);
    EXPECT_EQ(hub.CalculateJudgeLevelStringByExp(0, false, 99), judge.back().title);
    EXPECT_EQ(hub.GetJudgeLevelUrlByLevelTitle(judge[8].title), "res/UI/BT_dengpao08.png");
    EXPECT_EQ(hub.GetJudgeLevelUrlByLevelTitle(judge[9].title), "res/UI/BT_dengpao09.png");
}

TEST_F(HubLevels, LadderAndNumbers) {
    EXPECT_EQ(hub.CalculateLadderLevelStringByLevel(0), getMessage(729));
    EXPECT_EQ(hub.CalculateLadderLevelStringByLevel(7), getMessage(735));
    // Levels off either end of the ladder share one fallback text.
    EXPECT_EQ(hub.CalculateLadderLevelStringByLevel(-1), getMessage(736));
    EXPECT_EQ(hub.CalculateLadderLevelStringByLevel(9), getMessage(736));
    EXPECT_EQ(hub.GetLadderLevelUrlByLevel(1), "res/UI/Painting_top_icon_Level_ladder01.png");
    EXPECT_EQ(hub.GetLadderLevelUrlByLevel(5), "res/UI/Painting_top_icon_Level_ladder05.png");
    EXPECT_EQ(hub.GetLadderLevelUrlByLevel(8), "res/UI/Painting_top_icon_Level_ladder08.png");

    // From 1000 up, three digits are kept: 2.50K, 25.0K, 250K. Larger numbers show whole
    // thousands, cut and not rounded, so 99998999 gives 99998K. Small and negative numbers stay as
    // they are.
    const struct {
        int number;
        std::string text;
    } cases[] = {{999, "999"},     {-5, "-5"},           {2500, "2.50K"},     {25000, "25.0K"},
                 {250000, "250K"}, {99998999, "99998K"}, {99999999, "99999K"}};
    for (const auto& c : cases) EXPECT_EQ(hub.UseKShowNumber(c.number), c.text) << c.number;

    hub.userid = 42;
    EXPECT_EQ(hub.UseYouReplaceNickname(42, "Ann"), getMessage(657));
    EXPECT_EQ(hub.UseYouReplaceNickname(7, "Ann"), "Ann");
    // The user id lives in the singleton and would otherwise still be 42 in later tests.
    hub.userid = 0;
}

}  // namespace
