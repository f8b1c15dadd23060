/*
 * Works out what the activity screens show and allow, as functions that keep no state and take the
 * current time as an argument. Date strings are converted at each call. Settlement is read from
 * two places: `calculated` on the activity drives phase and polling, while `activity_status` on an
 * entry decides which of its figures appear. For a PK, the totals from pkTotal feed both pkBar and
 * pkWinner.
 */
#include "screens/activities/ActivityRules.h"

#include "util/Dates.h"

namespace {
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Entries at this status or above count as settled.
constexpr int kSettledStatus = 2;
constexpr int kResultsSettled = 1;
const char* const kHiddenFigure = "??";
const char* const kNoFigure = "--";
}  // namespace

ActivityTimes ActivityTimes::of(const ActivityData& activity) {
    return {calc_time_int_from_string(activity.startdate), calc_time_int_from_string(activity.enddate),
            calc_time_int_from_string(activity.judgestart), calc_time_int_from_string(activity.judgeend)};
}

bool isPkActivity(const ActivityData& activity) {
    return activity.isPkCompetition != 0;
}

bool isWebActivity(const ActivityData& activity) {
    return activity.activitytype == static_cast<int>(ActivityType::Web);
}

// The start is checked first, so an activity ahead of its start is in Preview even if marked as
// settled. The end date plays no part: after it, the phase stays Playing until the results are
// settled.
ActivityPhase phaseOf(const ActivityData& activity, int now) {
    if (now < calc_time_int_from_string(activity.startdate)) return ActivityPhase::Preview;
    if (activity.calculated == kResultsSettled) return ActivityPhase::Ended;
    return ActivityPhase::Playing;
}

ActivityListType initialListType(const ActivityData& activity, ActivityPhase phase) {
    const bool blind = activity.rule_judge == static_cast<int>(JudgeRule::Blind);
    switch (phase) {
        case ActivityPhase::Preview:
            return blind ? ActivityListType::Initial : ActivityListType::Latest;
        case ActivityPhase::Ended:
            // A settled PK shows its comments first, not a work list.
            return isPkActivity(activity) ? ActivityListType::Initial : ActivityListType::Ranking;
        case ActivityPhase::Playing:
            break;
    }
    // Blind judging opens without a list while results are open, as does any rule value not known
    // here.
    if (blind) return ActivityListType::Initial;
    if (activity.rule_judge == static_cast<int>(JudgeRule::None) ||
        activity.rule_judge == static_cast<int>(JudgeRule::Visible))
        return ActivityListType::Latest;
    return ActivityListType::Initial;
}

// Each unit is taken from the remainder of the larger one: 93784 seconds left give 1 day, 2 hours,
// 3 minutes and 4 seconds.
Countdown countdownTo(int start, int now) {
    const int left = start > now ? start - now : 0;
    return {left / kSecondsPerDay, (left % kSecondsPerDay) / kSecondsPerHour,
            (left % kSecondsPerHour) / kSecondsPerMinute, left % kSecondsPerMinute};
}

bool shouldPollResults(const ActivityData& activity, int now, int lastPoll) {
    if (activity.calculated == kResultsSettled || isWebActivity(activity)) return false;
    // Both comparisons are strict: after a poll at 1000, the next can come at 1601.
    return calc_time_int_from_string(activity.judgeend) < now && now - lastPoll > kResultPollSeconds;
}

// Joining is still allowed in the very second of the end date. A level rule of 0 admits everyone;
// otherwise a ladder activity needs exactly that level, so a rule of 3 refuses both 2 and 4.
ActivityRefusal joinRefusal(const ActivityData& activity, int ownLadderLevel, int now) {
    if (now > calc_time_int_from_string(activity.enddate)) return ActivityRefusal::Ended;
    if (activity.rule_userlevel != 0 && activity.activitytype == static_cast<int>(ActivityType::Ladder) &&
        activity.rule_userlevel != ownLadderLevel)
        return ActivityRefusal::LadderLevel;
    return ActivityRefusal::None;
}

// Both limits are inclusive: judging is open in the first and in the last second.
ActivityRefusal judgingRefusal(const ActivityData& activity, int now) {
    if (now < calc_time_int_from_string(activity.judgestart)) return ActivityRefusal::NotStarted;
    if (now > calc_time_int_from_string(activity.judgeend)) return ActivityRefusal::JudgingOver;
    return ActivityRefusal::None;
}

bool isSettled(const WorkDetaile& work) {
    return work.activity_status >= kSettledStatus;
}

int shownLikes(const WorkDetaile& work) {
    return isSettled(work) ? work.activity_likes : work.likecounts;
}

int shownGiftScore(const WorkDetaile& work) {
    return isSettled(work) ? work.activity_gift_score : work.gift_score;
}

// Both parts choose by the same isSettled test, so live and frozen figures are never mixed in one
// sum.
int shownTotal(const WorkDetaile& work) {
    return shownLikes(work) + shownGiftScore(work);
}

std::string shownScore(const WorkDetaile& work, JudgeRule rule) {
    if (rule != JudgeRule::None && !isSettled(work)) return kHiddenFigure;
    return std::to_string(work.activity_score);
}

std::string shownJudgeLikes(const WorkDetaile& work, JudgeRule rule) {
    // Checked before settlement, so an unjudged activity shows the dash at any time and never the
    // hidden mark.
    if (rule == JudgeRule::None) return kNoFigure;
    if (!isSettled(work)) return kHiddenFigure;
    return std::to_string(work.judge_like_count);
}

int pkTotal(const PKInfoRow& side) {
    return side.likes + side.gift_score + side.supportcount;
}

PkBar pkBar(int firstTotal, int secondTotal) {
    constexpr double kWholeBar = 2.0;
    const int sum = firstTotal + secondTotal;
    // Avoids dividing by zero. Otherwise totals of 30 and 10 give 1.5 and 0.5; multiplying by the
    // double first keeps the division from dropping fractions.
    if (sum == 0) return {kWholeBar, kWholeBar};
    return {kWholeBar * firstTotal / sum, kWholeBar * secondTotal / sum};
}

PkWinner pkWinner(int firstTotal, int secondTotal, bool settled) {
    if (!settled || firstTotal == secondTotal) return PkWinner::None;
    return firstTotal > secondTotal ? PkWinner::First : PkWinner::Second;
}
