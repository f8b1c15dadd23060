/*
 * Defines the value types behind comments, likes and the message centre. The structs only hold
 * data: each inherits its reading from RecordReader, names its JSON members in a static fields(),
 * and compares member by member. The list types hold the single records by value. Only
 * SystemNotifyData and SystemNotifyList can also be written back to JSON.
 */
#pragma once
// What users say and do about works and what the message centre lists: comments, likes, message-centre pages,
// unread counters and system notifications.
#include <string>
#include <vector>

#include "records/RecordFields.h"
#include "records/UserRecords.h"

// Beside the ids it carries names and pictures as text, so a comment can be shown without looking
// up its user. Those texts are copies and do not follow later changes.
struct WorkComment : records::RecordReader<WorkComment> {
    int commentid = 0;
    int workid = 0;
    int commentatorid = 0;
    std::string commentatorname;
    std::string commentatoravar;
    int viaid = 0;
    std::string vianame;
    std::string time;
    std::string content;
    std::string previewUrl;
    // Zero by default, so a comment whose answer lacks this member does not count as unread.
    int unread = 0;
    int commentatorishll = 0;
    int commentatorexp = 0;
    int wealthscore = 0;
    std::string extra_info;
    int type = 0;

    bool operator==(const WorkComment&) const = default;
    static const records::RecordFields<WorkComment>& fields();
};

// An empty list with a nonzero totalcounts is a possible state, so test the list itself before
// taking an element.
struct WorkCommentList : records::RecordReader<WorkCommentList> {
    int totalcounts = 0;
    std::vector<WorkComment> list;

    bool operator==(const WorkCommentList&) const = default;
    static const records::RecordFields<WorkCommentList>& fields();
};

// A like names its work and its user by id, but has no id of its own as a comment does.
struct Likeinfo : records::RecordReader<Likeinfo> {
    int workid = 0;
    int userid = 0;
    std::string useraver;
    std::string nickname;
    std::string previewUrl;
    std::string time;
    int unread = 0;
    int ishll = 0;
    int exp = 0;
    int wealthscore = 0;

    bool operator==(const Likeinfo&) const = default;
    static const records::RecordFields<Likeinfo>& fields();
};

// The three lists are independent, and nothing ties their lengths or positions together. The
// defaulted comparison needs UserInfo to be comparable as well.
struct CLFFdata : records::RecordReader<CLFFdata> {
    std::vector<UserInfo> fansOrfollowlist;
    std::vector<WorkComment> commentlist;
    std::vector<Likeinfo> likelist;

    bool operator==(const CLFFdata&) const = default;
    static const records::RecordFields<CLFFdata>& fields();
};

// Counters start at 0, so a fresh record reports nothing new.
struct NewCountsList : records::RecordReader<NewCountsList> {
    int new_likeme = 0;
    int new_commentme = 0;
    int new_myfollowwork = 0;
    int new_systemnotify = 0;

    bool operator==(const NewCountsList&) const = default;
    static const records::RecordFields<NewCountsList>& fields();
};

// Has both a reader and a writer, unlike the comment and like records. The award members stay 0
// when a notification brings no award.
struct SystemNotifyData : records::RecordReader<SystemNotifyData>, records::RecordWriter<SystemNotifyData> {
    int notifyid = 0;
    int notify_type = 0;
    int read = 0;
    int competitionid = 0;
    int award_exp = 0;
    int award_diamond = 0;
    int award_status = 0;
    std::string title;
    std::string content;
    std::string datetime;
    int refid = 0;
    std::string url;

    bool operator==(const SystemNotifyData&) const = default;
    static const records::RecordFields<SystemNotifyData>& fields();
};

// Writing goes through the elements, so SystemNotifyData has to keep its writer base for as long
// as this type has one.
struct SystemNotifyList : records::RecordReader<SystemNotifyList>, records::RecordWriter<SystemNotifyList> {
    std::vector<SystemNotifyData> list;

    bool operator==(const SystemNotifyList&) const = default;
    static const records::RecordFields<SystemNotifyList>& fields();
};
