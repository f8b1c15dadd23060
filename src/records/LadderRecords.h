/*
 * Declares the competitive records as plain values that have the reader base but no RecordWriter.
 * List records own their rows through vectors, so copying a list copies each row. Totals and round
 * numbers are stored beside the lists and are not computed from them. Apart from makeDummyLog, the
 * types have no behaviour beyond equality and the fields() table.
 */
#pragma once
// The competitive records: the pairs of a PK activity with their supports and comments, the ladder history
// and totals, and the leaderboards.
#include <string>
#include <vector>

#include "records/RecordFields.h"

struct PKInfoRow : records::RecordReader<PKInfoRow> {
    // A text here, while LadderLog and PKComment identify their competition by an int, so the two
    // kinds of id cannot be compared directly.
    std::string picid;
    std::string title;
    std::string subtitle;
    int workcount = 0;
    int likes = 0;
    int gift_score = 0;
    int supportcount = 0;
    int alreadysupport = 0;

    // Covers each member, counts included: two rows with the same picid but different likes are
    // unequal. To find a row again after a refresh, compare picid alone.
    bool operator==(const PKInfoRow&) const = default;
    static const records::RecordFields<PKInfoRow>& fields();
};

struct PKInfoRows : records::RecordReader<PKInfoRows> {
    std::vector<PKInfoRow> rows;
    int competitionid = 0;

    bool operator==(const PKInfoRows&) const = default;
    static const records::RecordFields<PKInfoRows>& fields();
};

// A separate type from PKInfoRow despite the shared members: there is no conversion between them,
// and this one lacks alreadysupport.
struct PkWork : records::RecordReader<PkWork> {
    int workcount = 0;
    int likes = 0;
    int gift_score = 0;
    int supportcount = 0;
    std::string picid;
    std::string title;
    std::string subtitle;

    bool operator==(const PkWork&) const = default;
    static const records::RecordFields<PkWork>& fields();
};

struct PkCompetitionInfo : records::RecordReader<PkCompetitionInfo> {
    std::vector<PkWork> works;

    bool operator==(const PkCompetitionInfo&) const = default;
    static const records::RecordFields<PkCompetitionInfo>& fields();
};

struct PKComment : records::RecordReader<PKComment> {
    int commentid = 0;
    int competitionid = 0;
    int commentatorid = 0;
    std::string commentatorname;
    std::string commentatoravar;
    int viaid = 0;
    std::string vianame;
    std::string time;
    std::string content;
    int commentatorishll = 0;
    int commentatorexp = 0;
    int wealthscore = 0;

    bool operator==(const PKComment&) const = default;
    static const records::RecordFields<PKComment>& fields();
};

struct PKCommentList : records::RecordReader<PKCommentList> {
    std::vector<PKComment> list;
    // Independent of list.size(): nothing here makes the two agree, so neither should be used in
    // place of the other.
    int totalcounts = 0;

    bool operator==(const PKCommentList&) const = default;
    static const records::RecordFields<PKCommentList>& fields();
};

// Holds the level on both sides of a change, so the step can be had from one log: level_before 3
// and level_after 5 mean a move of 2.
struct LadderLog : records::RecordReader<LadderLog> {
    int userid = 0;
    int round = 0;
    int competitionid = 0;
    int workid = 0;
    int change_type = 0;
    int level_before = 0;
    int level_after = 0;
    int rank = 0;
    int defeat_rate = 0;
    std::string time;

    // Turns this log into the filler of a round without a result: the level stays as it ended.
    void makeDummyLog(int dummyRound);

    bool operator==(const LadderLog&) const = default;
    static const records::RecordFields<LadderLog>& fields();
};

struct LadderLogList : records::RecordReader<LadderLogList> {
    // May differ from the round of the last entry in logs, since nothing here links them. An empty
    // logs does not imply 0 either.
    int latestRound = 0;
    std::vector<LadderLog> logs;

    bool operator==(const LadderLogList&) const = default;
    static const records::RecordFields<LadderLogList>& fields();
};

struct UserLadderStats : records::RecordReader<UserLadderStats> {
    // A default record has 0 in all four members, so a zero alone does not tell an unfilled record
    // from a real zero.
    int bestLevel = 0;
    int bestLevelCount = 0;
    int gameCount = 0;
    int latestRound = 0;

    bool operator==(const UserLadderStats&) const = default;
    static const records::RecordFields<UserLadderStats>& fields();
};

struct LeaderboardData : records::RecordReader<LeaderboardData> {
    int userid = 0;
    std::string nickname;
    std::string avar;
    int rank = 0;
    int userlevel = 0;
    int speciallevel = 0;
    int score = 0;
    // Takes part in equality as an exact float comparison, so two values that differ by a rounding
    // step make the rows unequal.
    float accuracy = 0.0f;
    int ishll = 0;
    int exp = 0;
    int wealthscore = 0;

    bool operator==(const LeaderboardData&) const = default;
    static const records::RecordFields<LeaderboardData>& fields();
};

struct LeaderboardDataList : records::RecordReader<LeaderboardDataList> {
    int lb_id = 0;
    std::vector<LeaderboardData> list;
    // Stored by value outside list, so a change to the matching row in list does not reach it.
    LeaderboardData myScore;

    bool operator==(const LeaderboardDataList&) const = default;
    static const records::RecordFields<LeaderboardDataList>& fields();
};
