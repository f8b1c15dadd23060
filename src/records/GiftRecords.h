/*
 * Declares plain value records whose bases take the record's own type as template argument, so
 * shared reading code can reach the static fields() table of each. GiftData, GiftLog and
 * GiftLogList also derive from RecordWriter, while the other types only have the reader base.
 * Larger records hold smaller ones by value: IDAndCount sits in UserWorkGift, that in
 * GiftLeaderboardData, and that in GiftLeaderboradDataList. Numbers have initial values and texts
 * and lists start empty, so a default-constructed record has no undefined member.
 */
#pragma once
// The gift economy: gift kinds, counts per kind, single gift events, givers, a work's gift leaderboard and
// the gifts a user sent.
#include <string>
#include <vector>

#include "records/RecordFields.h"

struct GiftData : records::RecordReader<GiftData>, records::RecordWriter<GiftData> {
    int id = 0;
    int count = 0;
    int diamond = 0;
    int type = 0;
    int effect = 0;
    // Starts at 1, unlike the other numbers, so a default GiftData differs from one whose active
    // was set to 0 even when all else matches.
    int active = 1;
    int exp = 0;
    int wealth_score = 0;
    int gift_score = 0;
    std::string name;
    std::string imagename_big;
    std::string imagename;
    std::string imagename2;

    // Compares the bases, then the members in declaration order, so a new member joins in by
    // itself. Each base needs an equality of its own for this to be usable.
    bool operator==(const GiftData&) const = default;
    static const records::RecordFields<GiftData>& fields();
};

// The set of counters is fixed at compile time: an eleventh needs a new member here and an entry
// in fields(). IDAndCount avoids that by carrying the id beside the count.
struct GiftAll : records::RecordReader<GiftAll> {
    int gift01 = 0;
    int gift02 = 0;
    int gift03 = 0;
    int gift04 = 0;
    int gift05 = 0;
    int gift06 = 0;
    int gift07 = 0;
    int gift08 = 0;
    int gift09 = 0;
    int gift10 = 0;

    bool operator==(const GiftAll&) const = default;
    static const records::RecordFields<GiftAll>& fields();
};

struct GiftLog : records::RecordReader<GiftLog>, records::RecordWriter<GiftLog> {
    int sender = 0;
    int reciever = 0;
    int workid = 0;
    int giftid = 0;
    int count = 0;
    std::string sender_name;
    std::string reciever_name;
    std::string sender_image;
    std::string reciever_image;
    std::string work_image;
    // Held as text, so two spellings of the same moment make two logs unequal.
    std::string sendtime;

    bool operator==(const GiftLog&) const = default;
    static const records::RecordFields<GiftLog>& fields();
};

struct GiftLogList : records::RecordReader<GiftLogList>, records::RecordWriter<GiftLogList> {
    std::vector<GiftLog> giftLogs;

    // Vectors compare by length and then element by element, so the same logs in another order are
    // unequal.
    bool operator==(const GiftLogList&) const = default;
    static const records::RecordFields<GiftLogList>& fields();
};

struct GiftFriendData : records::RecordReader<GiftFriendData> {
    int userid = 0;
    int count = 0;
    int exp = 0;
    int draw_exp = 0;
    std::string name;
    std::string image;
    int wealthscore = 0;

    bool operator==(const GiftFriendData&) const = default;
    static const records::RecordFields<GiftFriendData>& fields();
};

struct GiftFriendDataList : records::RecordReader<GiftFriendDataList> {
    std::vector<GiftFriendData> friends;

    bool operator==(const GiftFriendDataList&) const = default;
    static const records::RecordFields<GiftFriendDataList>& fields();
};

struct GiftSummaryLog : records::RecordReader<GiftSummaryLog> {
    int sender = 0;
    int offerexp = 0;
    std::string nickname;
    std::string avar;
    int mvgid = 0;

    bool operator==(const GiftSummaryLog&) const = default;
    static const records::RecordFields<GiftSummaryLog>& fields();
};

struct GetWorkGiftsResult : records::RecordReader<GetWorkGiftsResult> {
    std::vector<GiftSummaryLog> list;
    // Stored separately from list: nothing here ties it to the sum of offerexp, so code that edits
    // list must keep it in step.
    int total_exp = 0;
    int workid = 0;

    bool operator==(const GetWorkGiftsResult&) const = default;
    static const records::RecordFields<GetWorkGiftsResult>& fields();
};

// Nothing here keeps an id unique within a vector of these. If {3, 2} and {3, 5} both occur, a
// total for id 3 has to add them to get 7.
struct IDAndCount : records::RecordReader<IDAndCount> {
    int id = 0;
    int count = 0;

    bool operator==(const IDAndCount&) const = default;
    static const records::RecordFields<IDAndCount>& fields();
};

struct UserWorkGift : records::RecordReader<UserWorkGift> {
    int userid = 0;
    int workid = 0;
    std::vector<IDAndCount> gifts;

    bool operator==(const UserWorkGift&) const = default;
    static const records::RecordFields<UserWorkGift>& fields();
};

struct GiftLeaderboardData : records::RecordReader<GiftLeaderboardData> {
    int userid = 0;
    std::string name;
    std::string image;
    int rank = 0;
    int wealth = 0;
    int diamond = 0;
    // Carries a userid of its own, which nothing here keeps equal to the userid of this row.
    UserWorkGift gifts;

    bool operator==(const GiftLeaderboardData&) const = default;
    static const records::RecordFields<GiftLeaderboardData>& fields();
};

struct GiftLeaderboradDataList : records::RecordReader<GiftLeaderboradDataList> {
    std::vector<GiftLeaderboardData> list;
    // A full row kept apart from list. It is held by value, so there is no null to test: an
    // unfilled one shows only as defaults such as userid 0.
    GiftLeaderboardData mydata;

    bool operator==(const GiftLeaderboradDataList&) const = default;
    static const records::RecordFields<GiftLeaderboradDataList>& fields();
};

struct GetMySendGiftLogData : records::RecordReader<GetMySendGiftLogData> {
    int workid = 0;
    std::string previewUrl_S;
    std::string previewUrl_M;
    std::vector<IDAndCount> gifts;

    bool operator==(const GetMySendGiftLogData&) const = default;
    static const records::RecordFields<GetMySendGiftLogData>& fields();
};

struct GetMySendGiftLogResult : records::RecordReader<GetMySendGiftLogResult> {
    int total_gift_counts = 0;
    int diamond_gift_counts = 0;
    int wealthscore = 0;
    std::vector<GetMySendGiftLogData> list;

    bool operator==(const GetMySendGiftLogResult&) const = default;
    static const records::RecordFields<GetMySendGiftLogResult>& fields();
};

struct GiftDataList : records::RecordReader<GiftDataList> {
    std::vector<GiftData> giftDatas;

    bool operator==(const GiftDataList&) const = default;
    static const records::RecordFields<GiftDataList>& fields();
};
