/*
 * Supplies the JSON tables for gifts, gift logs, senders, leaderboards and the answers that bundle
 * them. The entries are plain members throughout; GiftData alone adds a function, copyImageNames,
 * to fill two members that have no entry. Larger records nest smaller ones, and each inner record
 * is described by its own table. As elsewhere in the records, a table is built on its first use
 * and then shared.
 */
#include "records/GiftRecords.h"

namespace {

// The gift screens show the big image under two further names that no key carries.
void copyImageNames(GiftData& gift) {
    // Both names are overwritten whatever they held, so they always equal imagename_big
    // afterwards, even when that is empty. A value set on them before this runs is lost.
    gift.imagename = gift.imagename_big;
    gift.imagename2 = gift.imagename_big;
}

}  // namespace

// The empty braces hold the place of the key list that ActivityData fills in, so that
// copyImageNames lands in the third position. Leaving them out would put the function where the
// key list belongs. imagename and imagename2 have no entries on purpose, as they are derived from
// imagename_big.
const records::RecordFields<GiftData>& GiftData::fields() {
    static const records::RecordFields<GiftData> list{
        {
            RECORD_FIELD(GiftData, id),
            RECORD_FIELD(GiftData, count),
            RECORD_FIELD(GiftData, diamond),
            RECORD_FIELD(GiftData, type),
            RECORD_FIELD(GiftData, effect),
            RECORD_FIELD(GiftData, active),
            RECORD_FIELD(GiftData, exp),
            RECORD_FIELD(GiftData, wealth_score),
            RECORD_FIELD(GiftData, gift_score),
            RECORD_FIELD(GiftData, name),
            RECORD_FIELD(GiftData, imagename_big),
        },
        {},
        &copyImageNames,
    };
    return list;
}

// The ten gifts are separate numbered members and not a list, so an eleventh would need both a new
// member and a new entry here.
const records::RecordFields<GiftAll>& GiftAll::fields() {
    static const records::RecordFields<GiftAll> list{
        {
            RECORD_FIELD(GiftAll, gift01),
            RECORD_FIELD(GiftAll, gift02),
            RECORD_FIELD(GiftAll, gift03),
            RECORD_FIELD(GiftAll, gift04),
            RECORD_FIELD(GiftAll, gift05),
            RECORD_FIELD(GiftAll, gift06),
            RECORD_FIELD(GiftAll, gift07),
            RECORD_FIELD(GiftAll, gift08),
            RECORD_FIELD(GiftAll, gift09),
            RECORD_FIELD(GiftAll, gift10),
        },
    };
    return list;
}

// Sender and receiver each appear three times: as an id, a name and an image. The spelling
// "reciever" runs through all three of its members, so searches have to use it.
const records::RecordFields<GiftLog>& GiftLog::fields() {
    static const records::RecordFields<GiftLog> list{
        {
            RECORD_FIELD(GiftLog, sender),
            RECORD_FIELD(GiftLog, reciever),
            RECORD_FIELD(GiftLog, workid),
            RECORD_FIELD(GiftLog, giftid),
            RECORD_FIELD(GiftLog, count),
            RECORD_FIELD(GiftLog, sender_name),
            RECORD_FIELD(GiftLog, reciever_name),
            RECORD_FIELD(GiftLog, sender_image),
            RECORD_FIELD(GiftLog, reciever_image),
            RECORD_FIELD(GiftLog, work_image),
            RECORD_FIELD(GiftLog, sendtime),
        },
    };
    return list;
}

// Wraps the log entries under giftLogs, whereas several other wrappers in the gift records call
// their member list.
const records::RecordFields<GiftLogList>& GiftLogList::fields() {
    static const records::RecordFields<GiftLogList> list{
        {
            RECORD_FIELD(GiftLogList, giftLogs),
        },
    };
    return list;
}

// exp and draw_exp are two separate values, and neither is computed from the other here.
const records::RecordFields<GiftFriendData>& GiftFriendData::fields() {
    static const records::RecordFields<GiftFriendData> list{
        {
            RECORD_FIELD(GiftFriendData, userid),
            RECORD_FIELD(GiftFriendData, count),
            RECORD_FIELD(GiftFriendData, exp),
            RECORD_FIELD(GiftFriendData, draw_exp),
            RECORD_FIELD(GiftFriendData, name),
            RECORD_FIELD(GiftFriendData, image),
            RECORD_FIELD(GiftFriendData, wealthscore),
        },
    };
    return list;
}

// A single member, friends, holds the entries, each read through the GiftFriendData table.
const records::RecordFields<GiftFriendDataList>& GiftFriendDataList::fields() {
    static const records::RecordFields<GiftFriendDataList> list{
        {
            RECORD_FIELD(GiftFriendDataList, friends),
        },
    };
    return list;
}

// A condensed form of a gift log: the sender and the experience offered, without the work, the
// count or the time that GiftLog has.
const records::RecordFields<GiftSummaryLog>& GiftSummaryLog::fields() {
    static const records::RecordFields<GiftSummaryLog> list{
        {
            RECORD_FIELD(GiftSummaryLog, sender),
            RECORD_FIELD(GiftSummaryLog, offerexp),
            RECORD_FIELD(GiftSummaryLog, nickname),
            RECORD_FIELD(GiftSummaryLog, avar),
            RECORD_FIELD(GiftSummaryLog, mvgid),
        },
    };
    return list;
}

// The member list and the local table share a name, but the entry names the member through its
// class. total_exp is read as given and not summed from the list.
const records::RecordFields<GetWorkGiftsResult>& GetWorkGiftsResult::fields() {
    static const records::RecordFields<GetWorkGiftsResult> list{
        {
            RECORD_FIELD(GetWorkGiftsResult, list),
            RECORD_FIELD(GetWorkGiftsResult, total_exp),
            RECORD_FIELD(GetWorkGiftsResult, workid),
        },
    };
    return list;
}

// A bare pair of id and count, without the name, price or images that GiftData holds.
const records::RecordFields<IDAndCount>& IDAndCount::fields() {
    static const records::RecordFields<IDAndCount> list{
        {
            RECORD_FIELD(IDAndCount, id),
            RECORD_FIELD(IDAndCount, count),
        },
    };
    return list;
}

// Ties a set of gifts to one user and one work; both ids are needed to tell two such records
// apart.
const records::RecordFields<UserWorkGift>& UserWorkGift::fields() {
    static const records::RecordFields<UserWorkGift> list{
        {
            RECORD_FIELD(UserWorkGift, userid),
            RECORD_FIELD(UserWorkGift, workid),
            RECORD_FIELD(UserWorkGift, gifts),
        },
    };
    return list;
}

// The rank is read from the answer and not derived from the position in the list, so sorting the
// entries again leaves it unchanged.
const records::RecordFields<GiftLeaderboardData>& GiftLeaderboardData::fields() {
    static const records::RecordFields<GiftLeaderboardData> list{
        {
            RECORD_FIELD(GiftLeaderboardData, userid),
            RECORD_FIELD(GiftLeaderboardData, name),
            RECORD_FIELD(GiftLeaderboardData, image),
            RECORD_FIELD(GiftLeaderboardData, rank),
            RECORD_FIELD(GiftLeaderboardData, wealth),
            RECORD_FIELD(GiftLeaderboardData, diamond),
            RECORD_FIELD(GiftLeaderboardData, gifts),
        },
    };
    return list;
}

// mydata stands beside the list as an entry of its own, so the user's own row can be shown without
// searching the list for it. The type name spells "Leaderborad", unlike GiftLeaderboardData, and
// both spellings are in use.
const records::RecordFields<GiftLeaderboradDataList>& GiftLeaderboradDataList::fields() {
    static const records::RecordFields<GiftLeaderboradDataList> list{
        {
            RECORD_FIELD(GiftLeaderboradDataList, list),
            RECORD_FIELD(GiftLeaderboradDataList, mydata),
        },
    };
    return list;
}

// One work with the gifts sent to it. The two preview addresses are separate entries, and neither
// stands in for the other if one is absent.
const records::RecordFields<GetMySendGiftLogData>& GetMySendGiftLogData::fields() {
    static const records::RecordFields<GetMySendGiftLogData> list{
        {
            RECORD_FIELD(GetMySendGiftLogData, workid),
            RECORD_FIELD(GetMySendGiftLogData, previewUrl_S),
            RECORD_FIELD(GetMySendGiftLogData, previewUrl_M),
            RECORD_FIELD(GetMySendGiftLogData, gifts),
        },
    };
    return list;
}

// The totals sit next to the list and are read independently of it; nothing here checks them
// against the entries.
const records::RecordFields<GetMySendGiftLogResult>& GetMySendGiftLogResult::fields() {
    static const records::RecordFields<GetMySendGiftLogResult> list{
        {
            RECORD_FIELD(GetMySendGiftLogResult, total_gift_counts),
            RECORD_FIELD(GetMySendGiftLogResult, diamond_gift_counts),
            RECORD_FIELD(GetMySendGiftLogResult, wealthscore),
            RECORD_FIELD(GetMySendGiftLogResult, list),
        },
    };
    return list;
}

// Each gift in giftDatas is read through the GiftData table, so the image names are filled by the
// same function as for a single gift.
const records::RecordFields<GiftDataList>& GiftDataList::fields() {
    static const records::RecordFields<GiftDataList> list{
        {
            RECORD_FIELD(GiftDataList, giftDatas),
        },
    };
    return list;
}
