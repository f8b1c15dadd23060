#pragma once
// The rules of an activity that its screens only show: which phase it is in at a given time, the
// countdown to its start, the list it opens with, when the page asks again for settled results,
// whether a join or a judging may start, and the figures an entry shows before and after its
// results were settled. Plain code over the records, so that it is tested on a set clock.
#include <string>

#include "records/ActivityRecords.h"
#include "records/LadderRecords.h"
#include "records/WorkRecords.h"

enum class ActivityPhase { Preview, Playing, Ended };

// The work lists of an activity page; Initial shows none and is never requested.
enum class ActivityListType { Latest = 0, Ranking = 1, Ladder = 2, Initial = 3 };

// How entries are judged: not at all, blind (scores hidden until settled) or visible.
enum class JudgeRule { None = 0, Blind = 1, Visible = 2 };

enum class ActivityType { Normal = 0, Ladder = 1, Web = 2 };

// Why a join or a judging is refused; None lets it go ahead.
enum class ActivityRefusal { None, Ended, LadderLevel, NotStarted, JudgingOver };

struct Countdown {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// The activity's dates in epoch seconds; a date that does not parse reads -1.
struct ActivityTimes {
    int start = -1;
    int end = -1;
    int judgeStart = -1;
    int judgeEnd = -1;
    static ActivityTimes of(const ActivityData& activity);
};

bool isPkActivity(const ActivityData& activity);
bool isWebActivity(const ActivityData& activity);
ActivityPhase phaseOf(const ActivityData& activity, int now);
// The list a page in that phase opens with.
ActivityListType initialListType(const ActivityData& activity, ActivityPhase phase);
// Seconds left until `start`, split; a start in the past counts down from zero.
Countdown countdownTo(int start, int now);

// The page asks the service again once judging is over and the results are not yet settled, at
// most once in every ten minutes.
inline constexpr int kResultPollSeconds = 600;
bool shouldPollResults(const ActivityData& activity, int now, int lastPoll);

// The join checks that come before the local join records.
ActivityRefusal joinRefusal(const ActivityData& activity, int ownLadderLevel, int now);
ActivityRefusal judgingRefusal(const ActivityData& activity, int now);

// The figures one entry shows. Until the results are settled (status 0 or 1) an entry counts its
// plain likes and gift score; after, the ones the settlement froze.
bool isSettled(const WorkDetaile& work);
int shownLikes(const WorkDetaile& work);
int shownGiftScore(const WorkDetaile& work);
// Likes plus gift score: the total of an activity that is not judged.
int shownTotal(const WorkDetaile& work);

// The text of a ranked entry's score and judging count: hidden ("??") while judging runs unless the
// activity is not judged at all.
std::string shownScore(const WorkDetaile& work, JudgeRule rule);
std::string shownJudgeLikes(const WorkDetaile& work, JudgeRule rule);

// A PK side's total: likes, gift score and supports.
int pkTotal(const PKInfoRow& side);
// The x scales of the bar's two halves: twice each side's share of the sum. A pair at 0:0 scales
// both halves to 2.0, so that the bar reads as undecided.
struct PkBar {
    double first = 1.0;
    double second = 1.0;
};
PkBar pkBar(int firstTotal, int secondTotal);
enum class PkWinner { None, First, Second };
// Only settled results have a winner; equal totals have none.
PkWinner pkWinner(int firstTotal, int secondTotal, bool settled);
