/*
 * Lists the JSON members of comments, likes, counters and notifications, one table per record.
 * Every entry is a plain RECORD_FIELD, with no custom readers and no key order given. The page
 * records nest the single ones, so a change to WorkComment, for instance, shows up in both
 * WorkCommentList and CLFFdata.
 */
#include "records/CommentRecords.h"

// Covers every member of the struct. A member added there without an entry here would keep its
// default after a read.
const records::RecordFields<WorkComment>& WorkComment::fields() {
    static const records::RecordFields<WorkComment> list{
        {
            RECORD_FIELD(WorkComment, commentid),
            RECORD_FIELD(WorkComment, workid),
            RECORD_FIELD(WorkComment, commentatorid),
            RECORD_FIELD(WorkComment, commentatorname),
            RECORD_FIELD(WorkComment, commentatoravar),
            RECORD_FIELD(WorkComment, viaid),
            RECORD_FIELD(WorkComment, vianame),
            RECORD_FIELD(WorkComment, time),
            RECORD_FIELD(WorkComment, content),
            RECORD_FIELD(WorkComment, previewUrl),
            RECORD_FIELD(WorkComment, unread),
            RECORD_FIELD(WorkComment, commentatorishll),
            RECORD_FIELD(WorkComment, commentatorexp),
            RECORD_FIELD(WorkComment, wealthscore),
            RECORD_FIELD(WorkComment, extra_info),
            RECORD_FIELD(WorkComment, type),
        },
    };
    return list;
}

// totalcounts is read as a value of its own and not computed from the list, so the two may differ,
// for example when the answer holds only part of the comments.
const records::RecordFields<WorkCommentList>& WorkCommentList::fields() {
    static const records::RecordFields<WorkCommentList> list{
        {
            RECORD_FIELD(WorkCommentList, totalcounts),
            RECORD_FIELD(WorkCommentList, list),
        },
    };
    return list;
}

// Shares several members with WorkComment under different names, such as ishll beside
// commentatorishll and exp beside commentatorexp, so entries cannot simply be copied from one
// table to the other.
const records::RecordFields<Likeinfo>& Likeinfo::fields() {
    static const records::RecordFields<Likeinfo> list{
        {
            RECORD_FIELD(Likeinfo, workid),
            RECORD_FIELD(Likeinfo, userid),
            RECORD_FIELD(Likeinfo, useraver),
            RECORD_FIELD(Likeinfo, nickname),
            RECORD_FIELD(Likeinfo, previewUrl),
            RECORD_FIELD(Likeinfo, time),
            RECORD_FIELD(Likeinfo, unread),
            RECORD_FIELD(Likeinfo, ishll),
            RECORD_FIELD(Likeinfo, exp),
            RECORD_FIELD(Likeinfo, wealthscore),
        },
    };
    return list;
}

// Three lists of different records in one answer: users, comments and likes. Each element is read
// through the table of its own type.
const records::RecordFields<CLFFdata>& CLFFdata::fields() {
    static const records::RecordFields<CLFFdata> list{
        {
            RECORD_FIELD(CLFFdata, fansOrfollowlist),
            RECORD_FIELD(CLFFdata, commentlist),
            RECORD_FIELD(CLFFdata, likelist),
        },
    };
    return list;
}

// Four independent counters; no total is stored.
const records::RecordFields<NewCountsList>& NewCountsList::fields() {
    static const records::RecordFields<NewCountsList> list{
        {
            RECORD_FIELD(NewCountsList, new_likeme),
            RECORD_FIELD(NewCountsList, new_commentme),
            RECORD_FIELD(NewCountsList, new_myfollowwork),
            RECORD_FIELD(NewCountsList, new_systemnotify),
        },
    };
    return list;
}

// This table serves writing as well as reading, so a change here also affects notifications that
// were written earlier and are read again.
const records::RecordFields<SystemNotifyData>& SystemNotifyData::fields() {
    static const records::RecordFields<SystemNotifyData> list{
        {
            RECORD_FIELD(SystemNotifyData, notifyid),
            RECORD_FIELD(SystemNotifyData, notify_type),
            RECORD_FIELD(SystemNotifyData, read),
            RECORD_FIELD(SystemNotifyData, competitionid),
            RECORD_FIELD(SystemNotifyData, award_exp),
            RECORD_FIELD(SystemNotifyData, award_diamond),
            RECORD_FIELD(SystemNotifyData, award_status),
            RECORD_FIELD(SystemNotifyData, title),
            RECORD_FIELD(SystemNotifyData, content),
            RECORD_FIELD(SystemNotifyData, datetime),
            RECORD_FIELD(SystemNotifyData, refid),
            RECORD_FIELD(SystemNotifyData, url),
        },
    };
    return list;
}

// The list can be written because its elements can; both structs carry the writer base.
const records::RecordFields<SystemNotifyList>& SystemNotifyList::fields() {
    static const records::RecordFields<SystemNotifyList> list{
        {
            RECORD_FIELD(SystemNotifyList, list),
        },
    };
    return list;
}
