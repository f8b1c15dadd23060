// The clock of an activity: which phase it is in at a given time, and the settlement that ranks its
// entries, pays its awards and writes the ladder once its judging has ended.
#pragma once

#include "Database.h"
#include "Json.h"

namespace service {

enum class Phase {
    Hidden,   // before its preview date or after its removal
    Preview,  // shown, not yet open for works
    Playing,  // takes works and judgements
    Judging,  // takes judgements only
    Ended,    // results are out
};

Phase activityPhase(Database& db, long long activityId, long long now);

// Settles every activity whose judging has ended and that was not settled yet.
void settleActivities(Database& db, long long now);

// An entry's score: its judging likes plus its ordinary likes.
long long entryScore(Database& db, long long workId);

}  // namespace service
