/*
 * Tests how UserStatManager counts the player's actions, turns them into experience and levels,
 * and exchanges that experience with the service. Nothing is sent: the fixture collects
 * achievement reports in one list and outgoing syncs in another, each with its callbacks. A test
 * plays the service by filling the hub's syncData and then calling ok or fail on a collected sync.
 * The order matters, because the success callback reads the new experience and gold from syncData.
 * The last tests cover the friend history file and the login chain, which runs from collected
 * actions through the sync into the game.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/Achievements.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "util/Dates.h"

namespace {

class Statistics : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        setAchievementSink([this](int id, float fraction) { reported.emplace_back(id, fraction); });
        // As the service client does: the answer reaches the statistics, then the caller.
        dataLinks().sendSyncExp = [this](int amount, bool, DataLinks::Callback ok, DataLinks::Callback fail) {
            sent.push_back({amount,
                            [ok] {
                                UserStatManager::getInstance()->localExpSyncServerExpSuccessCallback();
                                if (ok) ok();
                            },
                            std::move(fail)});
        };
        // Loaded last, once the sink and the sync link are in place, so nothing the load triggers
        // can miss them.
        stats.LoadUserStatInfo();
    }
    // The sink and the links capture this fixture, so they are removed before it is destroyed; the
    // manager outlives it.
    void TearDown() override {
        resetDataLinks();
        setAchievementSink(nullptr);
        DataFixture::TearDown();
    }
    ColorInfo colour(int code, int brush = 0) {
        ColorInfo info;
        info.color = code;
        info.colortype = static_cast<std::int16_t>(brush);
        return info;
    }
    // Allows a small difference, because the fractions are computed floats and may miss the
    // written constant by a rounding error.
    bool wasReported(int id, float fraction) const {
        for (const auto& [reportedId, value] : reported) {
            if (reportedId == id && std::abs(value - fraction) < 1e-4f) return true;
        }
        return false;
    }

    struct Sync {
        int amount;
        DataLinks::Callback ok;
        DataLinks::Callback fail;
    };
    // A reference to the singleton, so changes made through it stay in the manager after the test.
    UserStatManager& stats = *UserStatManager::getInstance();
    std::vector<std::pair<int, float>> reported;
    std::vector<Sync> sent;
};

TEST_F(Statistics, AFirstRunStartsAtLevelOneWithAGoldEvent) {
    EXPECT_EQ(stats.stat_data.user_level, 1);
    EXPECT_EQ(stats.stat_data.user_innerlevel, 1);
    ASSERT_EQ(stats.stat_data.history.goldeventlist.size(), 1u);
    EXPECT_EQ(stats.stat_data.history.goldeventlist[0].gold_type, 3);
}

TEST_F(Statistics, FillsCountPerDayAndAcrossDays) {
    // Filling with the colour already there and a last argument of 0 counts nothing. The same fill
    // with 1 counts, and so does a different colour with 0.
    EXPECT_EQ(stats.StatPaintInfo(colour(101), colour(101), 0), 0);
    EXPECT_EQ(stats.stat_data.history.draw, 0);
    EXPECT_EQ(stats.StatPaintInfo(colour(101), colour(101), 1), 1);
    EXPECT_EQ(stats.StatPaintInfo(colour(301, 2), colour(101), 0), 1);
    EXPECT_EQ(stats.stat_data.today.draw, 2);
    EXPECT_EQ(stats.stat_data.history.gradient_color, 1);
    EXPECT_EQ(stats.stat_data.history.single_color, 1);
    EXPECT_EQ(stats.stat_data.history.stat_effect.at(2), 1);
    EXPECT_EQ(stats.stat_data.history.stat_DrawMode.at(1), 1);
    EXPECT_TRUE(wasReported(0, 0.004f));

    Clock::advance(86400);
    stats.StatPaintInfo(colour(102), colour(101), 0);
    // A day is 86400 seconds. The first fill after it restarts today's count at 1, while the
    // all-time count goes on from 2 to 3.
    EXPECT_EQ(stats.stat_data.today.draw, 1);
    EXPECT_EQ(stats.stat_data.history.draw, 3);

    // Restarting keeps the all-time maps.
    UserStatManager::getInstance()->stat_data = UserStatData();
    stats.LoadUserStatInfo();
    EXPECT_EQ(stats.stat_data.history.draw, 3);
    EXPECT_EQ(stats.stat_data.history.stat_palette.at(101), 1);
}

TEST_F(Statistics, OnlyTheFirst2000FillsOfADayEarnExperience) {
    stats.stat_data.today.draw = 2000;
    // This has to equal the fixture's current date; otherwise the fill would start a new day and
    // today's count would be 1, not 2001.
    stats.stat_data.last_save_date = "2026-03-09";
    stats.StatPaintInfo(colour(102), colour(101), 0);
    EXPECT_EQ(stats.stat_data.today.draw, 2001);
    // The 2001st fill is still counted in draw, but neither the rewarded count nor the unsent
    // experience grows.
    EXPECT_EQ(stats.stat_data.today.draw_count, 0);
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, 0);
}

TEST_F(Statistics, TwoSharesADayEarnExperience) {
    for (int i = 0; i < 3; ++i) stats.StatPaintShare();
    EXPECT_EQ(stats.stat_data.today.share, 3);
    EXPECT_EQ(stats.stat_data.today.share_count, 2);
    // Two rewarded shares at 60 each make 120; the third is counted but earns nothing.
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, 120);
}

TEST_F(Statistics, FollowsNeverGoBelowZero) {
    // At zero an unfollow changes nothing and reports no achievement.
    stats.StatAttentionCount(false);
    EXPECT_EQ(stats.stat_data.history.attention_count, 0);
    EXPECT_TRUE(reported.empty());
    stats.StatAttentionCount(true);
    reported.clear();
    stats.StatAttentionCount(true);
    // At two follows, achievement 22 stands at 2/50 = 0.04 and 23 at 2/100 = 0.02. Achievement 21
    // was complete at the first follow and is not reported again.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_TRUE(wasReported(22, 0.04f));
    EXPECT_TRUE(wasReported(23, 0.02f));
    // An unfollow reports the value it leaves.
    reported.clear();
    stats.StatAttentionCount(false);
    // Back at one follow, 22 and 23 fall to 1/50 and 1/100, and 21 is reported once more because
    // the count again equals its goal of one.
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_TRUE(wasReported(21, 1.0f));
    EXPECT_TRUE(wasReported(22, 0.02f));
    EXPECT_TRUE(wasReported(23, 0.01f));
}

TEST_F(Statistics, CompletedPicturesOfADayStartEmptyWithTheDay) {
    stats.StatCompletePicCount(5);
    Clock::advance(86400);
    // An undo has nothing to do with completed pictures, but it is the first action of the new day
    // and so clears yesterday's list.
    stats.StatPaintUndo();
    EXPECT_TRUE(stats.stat_data.stat_pic_complete_perday_p95.empty());
    stats.StatCompletePicCount(6);
    EXPECT_EQ(stats.stat_data.stat_pic_complete_perday_p95.size(), 1u);

    // A stored file of an earlier day loads without its completed pictures.
    stats.SaveUserstatInfo();
    Clock::advance(86400);
    stats.LoadUserStatInfo();
    EXPECT_TRUE(stats.stat_data.stat_pic_complete_perday_p95.empty());
}

TEST_F(Statistics, ChristmasStartsReportTheFestiveAchievement) {
    // The clock is fixed on 24 December, the date that also yields a lucky picture. The second
    // start reports the achievement again but adds no second picture.
    Clock::setFixed(calc_time_int_from_string("2026-12-24 09:00:00"));
    stats.StatStartCount();
    stats.StatStartCount();
    int festive = 0;
    for (const auto& [id, value] : reported) festive += id == 46;
    EXPECT_EQ(festive, 2);
    EXPECT_EQ(stats.stat_data.startcount, 2);
    EXPECT_EQ(SaveManager::getInstance()->setting.m_luckPics.size(), 1u);
}

TEST_F(Statistics, ADamagedStatisticsFileIsAFirstRun) {
    write("Stat.bin", "{\"startcount\":");
    // Set to 9 to show that a damaged file resets the memory too, unlike the settings, which keep
    // what they hold.
    stats.stat_data.startcount = 9;
    stats.LoadUserStatInfo();
    EXPECT_EQ(stats.stat_data.startcount, 0);
    EXPECT_EQ(stats.stat_data.user_level, 1);
}

// --- experience and levels ----------------------------------------------------

TEST_F(Statistics, ReachingTheThresholdSendsTheOffsetOnce) {
    const auto& table = AssetManager::getInstance()->levelTable();
    // One point short of the level 2 threshold sends nothing. The next point reaches it, and the
    // whole offset goes out in one sync.
    stats.LevelConvert(table[1].exp - 1);
    EXPECT_TRUE(sent.empty());
    stats.LevelConvert(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].amount, table[1].exp);
}

TEST_F(Statistics, WhatIsEarnedDuringASyncSurvivesItsAnswer) {
    const auto& table = AssetManager::getInstance()->levelTable();
    stats.LevelConvert(table[1].exp);
    ASSERT_EQ(sent.size(), 1u);
    stats.LevelConvert(7);  // earned while the answer is on its way
    // Must be filled before ok is called, as the callback takes the new total from here.
    DataManager::getInstance()->syncData.exp = table[1].exp;
    DataManager::getInstance()->syncData.golds = 0;
    sent[0].ok();
    // Only the amount that was sent is taken off: threshold + 7 - threshold leaves 7, so what was
    // earned meanwhile is still to be sent.
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, 7);
    EXPECT_EQ(stats.stat_data.user_exp, table[1].exp);
    EXPECT_EQ(stats.stat_data.user_level, 2);
}

TEST_F(Statistics, ASecondSyncSendsOnlyWhatIsNotOnItsWayAndAFailureSendsAgain) {
    stats.stat_data.user_local_offset_exp = 50;
    stats.localExpSyncServerExp();
    // The offset is now 80 with 50 on its way, so the second sync carries 30. When the first
    // fails, its 50 is free again and the third sync sends 80 - 30 = 50.
    stats.stat_data.user_local_offset_exp += 30;
    stats.localExpSyncServerExp();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].amount, 50);
    EXPECT_EQ(sent[1].amount, 30);
    sent[0].fail();
    stats.localExpSyncServerExp();
    EXPECT_EQ(sent[2].amount, 50);
}

TEST_F(Statistics, ALevelJumpRunsOneLevelUpAndStoresTheAnswersLevel) {
    std::vector<std::string> popups;
    dataLinks().showReward = [&](int, const std::string& text, int, float) { popups.push_back(text); };
    const auto& table = AssetManager::getInstance()->levelTable();
    stats.stat_data.user_level = 3;
    // The level is held both in the stored data and in currentLevel, so the two are set alike
    // before the sync.
    stats.currentLevel = 3;
    // Nothing has been earned yet, but the sync goes out all the same; sent[0] below depends on
    // it.
    stats.localExpSyncServerExp();
    DataManager::getInstance()->syncData.exp = table[4].exp;  // level 5
    sent[0].ok();
    // Going from 3 straight to 5 shows a single reward, yet the stored level is the one that fits
    // the answer's experience.
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(stats.stat_data.user_level, 5);
    EXPECT_EQ(stats.stat_data.user_innerlevel, table[5].innerLevel);
    EXPECT_EQ(stats.stat_data.history.goldeventlist.back().gold_type, 1004);
}

TEST_F(Statistics, GoldIsNeverShownBelowZero) {
    stats.stat_data.user_golds = -20;
    stats.updateGoldsInAllLayer();
    // The negative amount is corrected in the data itself and saved, not just hidden on screen.
    EXPECT_EQ(stats.stat_data.user_golds, 0);
    EXPECT_NE(read("Stat.bin").find("\"user_golds\":0"), std::string::npos);
}

// --- friend history ----------------------------------------------------------

TEST_F(Statistics, AnAnsweredApplicationRemovesTheWaitingOnes) {
    FriendHistoryInfo waiting;
    waiting.minoruserid = 7;
    // In these tests -2 stands for an application still waiting for an answer.
    waiting.event_enum = -2;
    stats.LogFriendHistory(waiting);
    FriendHistoryInfo other = waiting;
    other.minoruserid = 8;
    stats.LogFriendHistory(other);
    FriendHistoryInfo answered = waiting;
    answered.event_enum = 1;
    stats.LogFriendHistory(answered);
    // The answer for user 7 replaces that user's waiting entry and comes first; the entry for user
    // 8 is untouched.
    ASSERT_EQ(stats.friendHistory.size(), 2u);
    EXPECT_EQ(stats.friendHistory[0].event_enum, 1);
    EXPECT_EQ(stats.friendHistory[1].minoruserid, 8);
    EXPECT_EQ(
        read("FriendHistory.bin"),
        R"({"list":[{"minoruserid":7,"minoruserid_username":"","minoruserid_useravar":"","event_enum":1,)"
        R"("minoruserid_userlevel":""},{"minoruserid":8,"minoruserid_username":"","minoruserid_useravar":"",)"
        R"("event_enum":-2,"minoruserid_userlevel":""}]})");

    // With the file gone, its return shows whether the next call saved anything.
    std::filesystem::remove(path("FriendHistory.bin"));
    DataManager::getInstance()->accessToken = "token";
    UserInfo friendEight;
    // Starts as 9, so the friend matches no waiting entry and nothing is written. Changed to 8
    // below, it matches, the waiting entry goes and the list is saved.
    friendEight.userid = 9;
    DataManager::getInstance()->friends = {friendEight};
    stats.ChechAndRemoveWatingEvent();
    EXPECT_EQ(read("FriendHistory.bin"), "<missing>");
    DataManager::getInstance()->friends[0].userid = 8;
    stats.ChechAndRemoveWatingEvent();
    EXPECT_EQ(stats.friendHistory.size(), 1u);
    EXPECT_NE(read("FriendHistory.bin"), "<missing>");
}

// --- the login chain ----------------------------------------------------------

TEST_F(Statistics, TheLoginChainSendsTheOfflineExperienceAndEntersTheGame) {
    int entered = 0;
    std::string shownError;
    std::vector<DataLinks::Callback> collects;
    dataLinks().enterGame = [&] { ++entered; };
    dataLinks().showNotice = [&](const std::string& text, const std::string&) { shownError = text; };
    // Holds back the success callback, so the test decides when the chain moves on to the sync.
    dataLinks().sendCollectActions = [&](const std::string&, DataLinks::Callback ok, DataLinks::Callback) {
        collects.push_back(ok);
    };
    DataManager& hub = *DataManager::getInstance();
    stats.stat_data.user_local_offset_exp = 40;
    hub.UpDataAndSyncExpWhenLogin(false);
    ASSERT_EQ(collects.size(), 1u);
    collects[0]();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].amount, 40);
    stats.stat_data.user_local_offset_exp += 5;
    hub.syncData.exp = 1000;
    hub.syncData.golds = 12;
    sent[0].ok();
    EXPECT_EQ(entered, 1);
    // 40 was sent and 5 earned during the wait, so 45 - 40 = 5 remains, while experience and gold
    // are taken from the answer.
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, 5);
    EXPECT_EQ(stats.stat_data.user_exp, 1000);
    EXPECT_EQ(stats.stat_data.user_golds, 12);

    // A failing sync still enters the game, shows the error and keeps the offset.
    hub.lastErrorText = "The service is busy.";
    hub.UpDataAndSyncExpWhenLogin(false);
    collects[1]();
    // The failed sync carried the remaining 5. They stay in the offset for a later try, and the
    // player gets into the game anyway.
    sent[1].fail();
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(shownError, "The service is busy.");
    EXPECT_EQ(stats.stat_data.user_local_offset_exp, 5);
}

}  // namespace
