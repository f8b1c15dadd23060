/*
 * Loads the real content through AssetManager and checks the rules that the palette, level,
 * achievement, robot and message tables have to keep. The tests read one shared singleton instead
 * of building tables of their own, so a setting changed in one test reaches the next unless it is
 * put back. Sizes and codes are written out here, so a change to the content can need a matching
 * change in these numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/AssetManager.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

class ContentTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { AssetManager::getInstance()->init(); }
    AssetManager& assets = *AssetManager::getInstance();
};

TEST_F(ContentTables, MessagesTurnBackslashNIntoLineBreaksAndMissingIdsAreEmpty) {
    EXPECT_EQ(getMessage(655), "Today");
    EXPECT_EQ(getMessage(987654321), "");
    // Asked twice on purpose: looking up an unknown id must not leave an entry behind that changes
    // the second answer.
    EXPECT_EQ(getMessage(987654321), "");
    // The doubled backslash puts two characters, a backslash and an n, into the table; the lookup
    // turns them into a carriage return and line feed. The second text is the one read in language
    // 1.
    MessageTable::instance().set(987650001, "first\\nsecond", "zweite\\nZeile");
    EXPECT_EQ(getMessage(987650001), "first\r\nsecond");
    assets.setLanguage(1);
    EXPECT_EQ(getMessage(987650001), "zweite\r\nZeile");
    // The language belongs to the singleton, so it goes back to 0 for whatever runs next in this
    // process.
    assets.setLanguage(0);
}

TEST_F(ContentTables, PaletteHoldsTheCodesTheGameRefersTo) {
    for (const int code : {101, 103, 108, 124, 231, 242, 437, 438, 455, 701, 707, 99, 20113}) {
        EXPECT_EQ(assets.getPaletteDataByIndex(code).index, code) << code;
    }
    // Code 99 exists but stands outside the numbered groups, while an unknown code answers a
    // record with index -1. Callers tell the two apart by the index, not by the group.
    EXPECT_EQ(assets.getPaletteDataByIndex(99).group, 0);
    EXPECT_EQ(assets.getPaletteDataByIndex(123456).index, -1);

    // At most nine groups, each numbered group x 100 + 1..n without gaps.
    const auto& groups = assets.paletteGroups();
    EXPECT_LE(groups.size(), 9u);
    bool hasGradient = false;
    for (const auto& [id, group] : groups) {
        EXPECT_GT(id, 0);
        EXPECT_FALSE(group.name.empty()) << id;
        // Has to stop the test on a mismatch, because the loop below uses count to index colors
        // and would read past the end.
        ASSERT_EQ(group.count, static_cast<int>(group.colors.size()));
        for (int k = 0; k < group.count; ++k) {
            // With k counted from 0, the third colour of group 2 must carry code 2 * 100 + 2 + 1 =
            // 203.
            EXPECT_EQ(group.colors[k].index, id * 100 + k + 1);
            hasGradient = hasGradient || group.colors[k].isGradient();
        }
    }
    EXPECT_TRUE(hasGradient);
    for (const auto& [code, entry] : assets.paletteByCode()) {
        if (entry.group <= 0) {
            EXPECT_EQ(groups.count(entry.group), 0u);
        }
    }
}

// The sizes are copied before the second init, since init may refill the very tables they come
// from. A loader that appended instead of starting over would double them.
TEST_F(ContentTables, SecondInitLeavesEveryTableAsAfterOne) {
    const size_t palette = assets.paletteByCode().size();
    const size_t firstGroup = assets.paletteGroups().at(1).colors.size();
    const size_t commits = assets.commitTexts().size();
    const size_t lines = assets.lineTable().size();
    const size_t levels = assets.levelTable().size();
    assets.init();
    EXPECT_EQ(assets.paletteByCode().size(), palette);
    EXPECT_EQ(assets.paletteGroups().at(1).colors.size(), firstGroup);
    EXPECT_EQ(assets.commitTexts().size(), commits);
    EXPECT_EQ(assets.lineTable().size(), lines);
    EXPECT_EQ(assets.levelTable().size(), levels);
}

TEST_F(ContentTables, LevelTablesStartAtLevelZeroAndKeepTheirOwnTitles) {
    // Thirty-one rows are levels 0 to 30, so a row's position is also its level.
    ASSERT_EQ(assets.levelTable().size(), 31u);
    ASSERT_EQ(assets.richLevelTable().size(), 31u);
    ASSERT_EQ(assets.judgeLevelTable().size(), 10u);
    std::set<std::string> paintTitles;
    for (size_t level = 0; level < assets.levelTable().size(); ++level) {
        const LevelUpData& row = assets.levelTable()[level];
        EXPECT_EQ(row.level, static_cast<int>(level));
        EXPECT_EQ(row.gold, 0);
        EXPECT_FALSE(row.title.empty()) << level;
        if (level > 0) {
            // Experience must rise strictly: two rows with the same threshold would leave a level
            // that no total can reach.
            EXPECT_GT(row.exp, assets.levelTable()[level - 1].exp) << level;
        }
        paintTitles.insert(row.title);
    }
    // A title lasts five levels: 1 to 5 share one and level 6 begins the next.
    EXPECT_EQ(assets.levelTable()[5].title, assets.levelTable()[1].title);
    EXPECT_NE(assets.levelTable()[6].title, assets.levelTable()[5].title);
    for (const auto& row : assets.richLevelTable()) EXPECT_EQ(paintTitles.count(row.title), 0u) << row.title;
    for (const auto& row : assets.judgeLevelTable()) EXPECT_FALSE(row.title.empty());
}

TEST_F(ContentTables, SmallTables) {
    EXPECT_GE(assets.commitTexts().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(assets.commitTexts()[i].text.empty());
    EXPECT_EQ(assets.brushNames().size(), 11u);
    EXPECT_EQ(assets.brushNames().at(0), getMessage(130000));

    const AchievementInfo festive = assets.getAchievementById("46");
    EXPECT_EQ(festive.index, 46);
    EXPECT_TRUE(festive.isRepeat);
    EXPECT_FALSE(festive.isVisible);
    // An unknown id gives a blank record with index -1, so no null check is needed but the index
    // has to be looked at.
    const AchievementInfo none = assets.getAchievementById("no such");
    EXPECT_EQ(none.index, -1);
    EXPECT_TRUE(none.name.empty());
    EXPECT_EQ(none.score, 0);
    for (int id = 0; id <= 48; ++id) EXPECT_EQ(assets.getAchievementById(to_string(id)).index, id);
}

TEST_F(ContentTables, RobotsAreNeitherUserZeroNorTheTestServerOnes) {
    // Without this an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(assets.regularServerRobots().empty());
    EXPECT_EQ(assets.isRobot(0), 0);
    for (const RobotData& robot : assets.regularServerRobots()) EXPECT_EQ(assets.isRobot(robot.userid), 1);
    // Ids listed for the test server answer 0 here, so an id shared by both lists would fail one
    // of the two loops.
    for (const RobotData& robot : assets.testServerRobots()) EXPECT_EQ(assets.isRobot(robot.userid), 0);
}

}  // namespace
