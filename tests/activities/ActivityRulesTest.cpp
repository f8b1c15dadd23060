// Phases, countdown, result polling, join and judging checks and settlement figures on a set clock.
#include <ctime>

#include <gtest/gtest.h>

#include "screens/activities/ActivityRules.h"

namespace {

// The cases are offsets from this fixed instant, so the results do not depend on when the tests
// run.
constexpr int kNow = 1767000000;
constexpr int kDay = 86400;

// The service's date-time text for an instant, in local time as the game reads it.
std::string dateText(int seconds) {
    // `localtime_r` takes a pointer to `time_t`, so the int is converted into a variable of that
    // type first.
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    // The text takes 19 characters and the terminator, so 32 leaves room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Entries run for 7 days and judging for 9, both from `start`, so for two days judging goes on
// after the entries have closed.
ActivityData activityAround(int start, int judgeRule = 0) {
    ActivityData activity;
    activity.competitionid = 7;
    activity.startdate = dateText(start);
    activity.enddate = dateText(start + 7 * kDay);
    activity.judgestart = dateText(start);
    activity.judgeend = dateText(start + 9 * kDay);
    activity.rule_judge = judgeRule;
    return activity;
}

TEST(ActivityRulesTest, PhaseFollowsTheClockAndTheSettlement) {
    ActivityData activity = activityAround(kNow + 90);
    EXPECT_EQ(phaseOf(activity, kNow), ActivityPhase::Preview);
    // One second is left at 89. The start second itself already counts as playing.
    EXPECT_EQ(phaseOf(activity, kNow + 89), ActivityPhase::Preview);
    EXPECT_EQ(phaseOf(activity, kNow + 90), ActivityPhase::Playing);
    activity.calculated = 1;
    EXPECT_EQ(phaseOf(activity, kNow + 90), ActivityPhase::Ended);
    // A start that does not parse never counts down.
    activity.startdate = "soon";
    activity.calculated = 0;
    EXPECT_EQ(phaseOf(activity, kNow), ActivityPhase::Playing);
}

TEST(ActivityRulesTest, CountdownSplitsTheSecondsLeft) {
    const Countdown soon = countdownTo(kNow + 90, kNow);
    EXPECT_EQ(soon.days, 0);
    EXPECT_EQ(soon.hours, 0);
    EXPECT_EQ(soon.minutes, 1);
    EXPECT_EQ(soon.seconds, 30);
    // The remainder after 123 days is 18000 + 420 + 9 seconds, which gives 5 hours, 7 minutes and
    // 9 seconds. Days may exceed two digits.
    const Countdown far = countdownTo(kNow + 123 * kDay + 5 * 3600 + 7 * 60 + 9, kNow);
    EXPECT_EQ(far.days, 123);
    EXPECT_EQ(far.hours, 5);
    EXPECT_EQ(far.minutes, 7);
    EXPECT_EQ(far.seconds, 9);
    // A start that has passed gives zero, not minus 5.
    EXPECT_EQ(countdownTo(kNow - 5, kNow).seconds, 0);
}

TEST(ActivityRulesTest, InitialListTypeByPhaseAndJudgingRule) {
    struct Case {
        ActivityPhase phase;
        int judgeRule;
        int pk;
        ActivityListType expected;
    };
    // Judging rule 1 withholds the list before and during play. After the end the rule no longer
    // matters: a normal activity gets its ranking, and a PK the initial type.
    const Case cases[] = {
        {ActivityPhase::Preview, 0, 0, ActivityListType::Latest},
        {ActivityPhase::Preview, 1, 0, ActivityListType::Initial},
        {ActivityPhase::Playing, 2, 0, ActivityListType::Latest},
        {ActivityPhase::Playing, 1, 0, ActivityListType::Initial},
        {ActivityPhase::Playing, 0, 1, ActivityListType::Latest},
        {ActivityPhase::Ended, 1, 0, ActivityListType::Ranking},
        {ActivityPhase::Ended, 0, 1, ActivityListType::Initial},
    };
    for (const Case& c : cases) {
        ActivityData activity = activityAround(kNow, c.judgeRule);
        activity.isPkCompetition = c.pk;
        EXPECT_EQ(initialListType(activity, c.phase), c.expected)
            << "phase " << static_cast<int>(c.phase) << " rule " << c.judgeRule << " pk " << c.pk;
    }
}

TEST(ActivityRulesTest, ResultsArePolledAfterJudgingEveryTenMinutes) {
    // Starting 10 days back with 9 days of judging puts the end of judging exactly one day before
    // `kNow`, which is `judgeEnd`.
    ActivityData activity = activityAround(kNow - 10 * kDay);
    const int judgeEnd = kNow - kDay;
    // The first poll comes at once: the last poll time starts at 0.
    EXPECT_TRUE(shouldPollResults(activity, judgeEnd + 1, 0));
    // The interval must be exceeded: 600 seconds after the last poll is too early, 601 is enough.
    EXPECT_FALSE(shouldPollResults(activity, kNow + 600, kNow));
    EXPECT_TRUE(shouldPollResults(activity, kNow + 601, kNow));
    activity.calculated = 1;
    EXPECT_FALSE(shouldPollResults(activity, kNow + 601, kNow));
    activity.calculated = 0;
    // Activities of type 2 are not polled, even when the time for it has come.
    activity.activitytype = 2;
    EXPECT_FALSE(shouldPollResults(activity, kNow + 601, kNow));
    // Judging still running: no poll.
    EXPECT_FALSE(shouldPollResults(activityAround(kNow - kDay), kNow, 0));
}

TEST(ActivityRulesTest, JoinChecksEndDateAndLadderLevel) {
    ActivityData activity = activityAround(kNow - kDay);
    EXPECT_EQ(joinRefusal(activity, 1, kNow), ActivityRefusal::None);
    // The entries end 6 days after `kNow`, so 7 days later is one day too late.
    EXPECT_EQ(joinRefusal(activity, 1, kNow + 7 * kDay), ActivityRefusal::Ended);
    activity.rule_userlevel = 3;
    // A normal activity never checks the ladder level.
    EXPECT_EQ(joinRefusal(activity, 1, kNow), ActivityRefusal::None);
    activity.activitytype = 1;
    // Level 1 is below the required 3, while a level equal to the requirement is accepted.
    EXPECT_EQ(joinRefusal(activity, 1, kNow), ActivityRefusal::LadderLevel);
    EXPECT_EQ(joinRefusal(activity, 3, kNow), ActivityRefusal::None);
    // A required level of 0 lets any ladder level in.
    activity.rule_userlevel = 0;
    EXPECT_EQ(joinRefusal(activity, 5, kNow), ActivityRefusal::None);
    // An activity without a readable end date refuses joining as ended.
    activity.enddate = "";
    EXPECT_EQ(joinRefusal(activity, 1, kNow), ActivityRefusal::Ended);
}

TEST(ActivityRulesTest, JudgingRunsBetweenItsDates) {
    const ActivityData activity = activityAround(kNow);
    // The first second of judging is already accepted, and one second past the end is refused.
    EXPECT_EQ(judgingRefusal(activity, kNow - 1), ActivityRefusal::NotStarted);
    EXPECT_EQ(judgingRefusal(activity, kNow), ActivityRefusal::None);
    EXPECT_EQ(judgingRefusal(activity, kNow + 9 * kDay + 1), ActivityRefusal::JudgingOver);
}

TEST(ActivityRulesTest, FiguresBeforeAndAfterSettlement) {
    WorkDetaile work;
    work.likecounts = 4;
    work.gift_score = 30;
    work.activity_likes = 9;
    work.activity_gift_score = 50;
    work.activity_score = 12;
    work.judge_like_count = 6;
    work.activity_status = 1;
    // Before settlement the running figures count, 4 + 30. With status 2 the activity's own
    // figures replace them, 9 + 50 = 59.
    EXPECT_EQ(shownTotal(work), 34);
    EXPECT_EQ(shownScore(work, JudgeRule::None), "12");
    // Blind judging hides the score until settlement, when the same call gives "12".
    EXPECT_EQ(shownScore(work, JudgeRule::Blind), "??");
    EXPECT_EQ(shownJudgeLikes(work, JudgeRule::Visible), "??");
    EXPECT_EQ(shownJudgeLikes(work, JudgeRule::None), "--");
    work.activity_status = 2;
    EXPECT_EQ(shownLikes(work), 9);
    EXPECT_EQ(shownGiftScore(work), 50);
    EXPECT_EQ(shownTotal(work), 59);
    EXPECT_EQ(shownScore(work, JudgeRule::Blind), "12");
    EXPECT_EQ(shownJudgeLikes(work, JudgeRule::Blind), "6");
}

}  // namespace

namespace {

TEST(ActivityRulesTest, PkBarAndWinnerFollowTheTotals) {
    PKInfoRow side;
    side.likes = 10;
    side.gift_score = 15;
    side.supportcount = 5;
    EXPECT_EQ(pkTotal(side), 30);
    // The two parts share a sum of 2 by their totals: 30 of 40 gives 1.5 and 10 of 40 gives 0.5.
    const PkBar split = pkBar(30, 10);
    EXPECT_DOUBLE_EQ(split.first, 1.5);
    EXPECT_DOUBLE_EQ(split.second, 0.5);
    // With no points there is nothing to divide by, so both parts get the full 2.0 and the sum
    // rule does not apply.
    const PkBar empty = pkBar(0, 0);
    EXPECT_DOUBLE_EQ(empty.first, 2.0);
    EXPECT_DOUBLE_EQ(empty.second, 2.0);
    // A lead names no winner until the last argument is true, and a tie names none even then.
    EXPECT_EQ(pkWinner(30, 10, false), PkWinner::None);
    EXPECT_EQ(pkWinner(30, 10, true), PkWinner::First);
    EXPECT_EQ(pkWinner(3, 10, true), PkWinner::Second);
    EXPECT_EQ(pkWinner(10, 10, true), PkWinner::None);
}

}  // namespace
