/*
 * Supplies the member tables for the competitive records, plus the one method here that changes a
 * record. Each fields() builds its table in a function-local static on the first call and hands
 * out the same const reference afterwards. C++ makes that first construction thread-safe, and
 * building on demand avoids any dependence on the order in which globals are initialised. A member
 * added to one of these structs has to be entered in its table as well, since equality picks it up
 * by itself but the table does not.
 */
#include "records/LadderRecords.h"

// Lists each member of PKInfoRow in declaration order. RECORD_FIELD is given just the type and the
// member's spelling, so a rename in the struct has to be repeated here.
const records::RecordFields<PKInfoRow>& PKInfoRow::fields() {
    static const records::RecordFields<PKInfoRow> list{
        {
            RECORD_FIELD(PKInfoRow, picid),
            RECORD_FIELD(PKInfoRow, title),
            RECORD_FIELD(PKInfoRow, subtitle),
            RECORD_FIELD(PKInfoRow, workcount),
            RECORD_FIELD(PKInfoRow, likes),
            RECORD_FIELD(PKInfoRow, gift_score),
            RECORD_FIELD(PKInfoRow, supportcount),
            RECORD_FIELD(PKInfoRow, alreadysupport),
        },
    };
    return list;
}

// The table covers the outer record only: rows is a single entry, and the members of a row are
// listed in PKInfoRow::fields().
const records::RecordFields<PKInfoRows>& PKInfoRows::fields() {
    static const records::RecordFields<PKInfoRows> list{
        {
            RECORD_FIELD(PKInfoRows, rows),
            RECORD_FIELD(PKInfoRows, competitionid),
        },
    };
    return list;
}

// Shares seven members with PKInfoRow but lists the counts before the texts, following PkWork's
// own declaration. It has no alreadysupport, so the two tables cannot stand in for each other.
const records::RecordFields<PkWork>& PkWork::fields() {
    static const records::RecordFields<PkWork> list{
        {
            RECORD_FIELD(PkWork, workcount),
            RECORD_FIELD(PkWork, likes),
            RECORD_FIELD(PkWork, gift_score),
            RECORD_FIELD(PkWork, supportcount),
            RECORD_FIELD(PkWork, picid),
            RECORD_FIELD(PkWork, title),
            RECORD_FIELD(PkWork, subtitle),
        },
    };
    return list;
}

const records::RecordFields<PkCompetitionInfo>& PkCompetitionInfo::fields() {
    static const records::RecordFields<PkCompetitionInfo> list{
        {
            RECORD_FIELD(PkCompetitionInfo, works),
        },
    };
    return list;
}

// Both the commentatorid group and the viaid group are flat entries of this one table, not nested
// records.
const records::RecordFields<PKComment>& PKComment::fields() {
    static const records::RecordFields<PKComment> list{
        {
            RECORD_FIELD(PKComment, commentid),
            RECORD_FIELD(PKComment, competitionid),
            RECORD_FIELD(PKComment, commentatorid),
            RECORD_FIELD(PKComment, commentatorname),
            RECORD_FIELD(PKComment, commentatoravar),
            RECORD_FIELD(PKComment, viaid),
            RECORD_FIELD(PKComment, vianame),
            RECORD_FIELD(PKComment, time),
            RECORD_FIELD(PKComment, content),
            RECORD_FIELD(PKComment, commentatorishll),
            RECORD_FIELD(PKComment, commentatorexp),
            RECORD_FIELD(PKComment, wealthscore),
        },
    };
    return list;
}

// The local table is also called list and hides the member of that name inside this function; the
// first entry means the member PKCommentList::list. LeaderboardDataList::fields() has the same
// overlap.
const records::RecordFields<PKCommentList>& PKCommentList::fields() {
    static const records::RecordFields<PKCommentList> list{
        {
            RECORD_FIELD(PKCommentList, list),
            RECORD_FIELD(PKCommentList, totalcounts),
        },
    };
    return list;
}

// makeDummyLog deals with these same members, so a new entry here also calls for a decision there:
// clear it, or carry it over.
const records::RecordFields<LadderLog>& LadderLog::fields() {
    static const records::RecordFields<LadderLog> list{
        {
            RECORD_FIELD(LadderLog, userid),
            RECORD_FIELD(LadderLog, round),
            RECORD_FIELD(LadderLog, competitionid),
            RECORD_FIELD(LadderLog, workid),
            RECORD_FIELD(LadderLog, change_type),
            RECORD_FIELD(LadderLog, level_before),
            RECORD_FIELD(LadderLog, level_after),
            RECORD_FIELD(LadderLog, rank),
            RECORD_FIELD(LadderLog, defeat_rate),
            RECORD_FIELD(LadderLog, time),
        },
    };
    return list;
}

// latestRound comes before logs, as in the struct, and is an entry of its own, not something
// worked out from the logs.
const records::RecordFields<LadderLogList>& LadderLogList::fields() {
    static const records::RecordFields<LadderLogList> list{
        {
            RECORD_FIELD(LadderLogList, latestRound),
            RECORD_FIELD(LadderLogList, logs),
        },
    };
    return list;
}

const records::RecordFields<UserLadderStats>& UserLadderStats::fields() {
    static const records::RecordFields<UserLadderStats> list{
        {
            RECORD_FIELD(UserLadderStats, bestLevel),
            RECORD_FIELD(UserLadderStats, bestLevelCount),
            RECORD_FIELD(UserLadderStats, gameCount),
            RECORD_FIELD(UserLadderStats, latestRound),
        },
    };
    return list;
}

// accuracy is the only float among these entries; the others are ints and texts.
const records::RecordFields<LeaderboardData>& LeaderboardData::fields() {
    static const records::RecordFields<LeaderboardData> list{
        {
            RECORD_FIELD(LeaderboardData, userid),
            RECORD_FIELD(LeaderboardData, nickname),
            RECORD_FIELD(LeaderboardData, avar),
            RECORD_FIELD(LeaderboardData, rank),
            RECORD_FIELD(LeaderboardData, userlevel),
            RECORD_FIELD(LeaderboardData, speciallevel),
            RECORD_FIELD(LeaderboardData, score),
            RECORD_FIELD(LeaderboardData, accuracy),
            RECORD_FIELD(LeaderboardData, ishll),
            RECORD_FIELD(LeaderboardData, exp),
            RECORD_FIELD(LeaderboardData, wealthscore),
        },
    };
    return list;
}

// Both list and myScore use LeaderboardData, so one change to that record's table affects the rows
// and the single score alike.
const records::RecordFields<LeaderboardDataList>& LeaderboardDataList::fields() {
    static const records::RecordFields<LeaderboardDataList> list{
        {
            RECORD_FIELD(LeaderboardDataList, lb_id),
            RECORD_FIELD(LeaderboardDataList, list),
            RECORD_FIELD(LeaderboardDataList, myScore),
        },
    };
    return list;
}

// Works on a log that already holds a real userid and level_after, typically a copy of a
// neighbouring round, because those two are the only members left as they were. With level_before
// 3 and level_after 5, makeDummyLog(8) gives round 8 with both levels at 5.
void LadderLog::makeDummyLog(int dummyRound) {
    round = dummyRound;
    competitionid = 0;
    workid = 0;
    change_type = 0;
    rank = 0;
    defeat_rate = 0;
    // Copies from level_after, so that member must hold its final value before the call. Resetting
    // it along with the others would lose the level that the filler is meant to carry.
    level_before = level_after;
    // With the time emptied, two fillers for the same userid, level_after and round have equal
    // members, whatever they held before.
    time.clear();
}
