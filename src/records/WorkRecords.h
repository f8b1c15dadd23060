/*
 * Defines plain value records for uploaded works and the data around them. Each struct passes its
 * own type to RecordReader, and some also to RecordWriter, so the shared base code knows the
 * concrete record at compile time and can reach its static fields() table. Lists hold their item
 * records by value, so copying a page copies the works in it. Numbers start at zero and texts
 * start empty, and the defaulted comparisons look at whole records.
 */
#pragma once
// Uploaded works as the service describes them: one work, pages of works, a user's totals, albums and a
// picture's samples.
#include <string>
#include <vector>

#include "records/RecordFields.h"

struct WorkDetaile : records::RecordReader<WorkDetaile>, records::RecordWriter<WorkDetaile> {
    int workid = 0;
    int ownerid = 0;
    std::string owneravar;
    std::string ownernickname;
    int exp = 0;
    int ladderlevel = 0;
    int likecounts = 0;
    int judge_like_count = 0;
    int judgescore = 0;
    std::string uploadtime;
    std::string canvasinfo;
    std::string canvasfile;
    std::string picid;
    int issample = 0;
    int alreadylike = 0;
    int fresh = 0;
    int gmscore = 0;
    int commentcounts = 0;
    int alreadycomment = 0;
    std::string preview;
    std::string mdesc;
    int covercorlor = 0;
    std::string preview_big;
    int likecounts_r = 0;
    int islaunchcover = 0;
    std::string preview_m;
    std::string photourl;
    int rank = 0;
    int activity_score = 0;
    int delta_rank = 0;
    int activity_id = 0;
    int activity_status = 0;
    int ownerishll = 0;
    int activity_likes = 0;
    int gift_count = 0;
    int wealthscore = 0;
    int alreadyfollow = 0;
    int fans_count = 0;
    int effect = 0;
    int alreadygift = 0;
    int namingid = 0;
    std::string namingcontent;
    std::string namingavar;
    std::string namingnick;
    std::string namingtime;
    int gift_score = 0;
    int activity_gift_score = 0;
    int vipframe = 0;

    // A defaulted comparison covers the base classes and then the members in declaration order, so
    // a member added above takes part without a change here. Two copies of one work that differ
    // just in likecounts are therefore unequal; compare workid to ask whether they are the same
    // work.
    bool operator==(const WorkDetaile&) const = default;
    // Static, so the table is reached without a record, and returned by reference, so it must
    // outlive its callers. Declaring a new member in the struct does not by itself put it into
    // this table.
    static const records::RecordFields<WorkDetaile>& fields();
};

struct WorkList : records::RecordReader<WorkList>, records::RecordWriter<WorkList> {
    // Order counts when lists are compared: the works 1, 2 and the works 2, 1 make unequal lists.
    // newcounts is stored on its own and is not derived from the size of this vector.
    std::vector<WorkDetaile> list;
    int newcounts = 0;

    bool operator==(const WorkList&) const = default;
    static const records::RecordFields<WorkList>& fields();
};

struct UserWorkSummary : records::RecordReader<UserWorkSummary>, records::RecordWriter<UserWorkSummary> {
    int workcounts = 0;
    int fanscounts = 0;
    int followcounts = 0;
    int likecounts = 0;
    int likeothercounts = 0;
    int giftcounts = 0;
    int giftexp = 0;
    int namingworkcounts = 0;

    bool operator==(const UserWorkSummary&) const = default;
    static const records::RecordFields<UserWorkSummary>& fields();
};

struct UserWorksInfo : records::RecordReader<UserWorksInfo> {
    int userid = 0;
    // Held by value and empty by default. The totals below are separate numbers that nothing here
    // ties to the size of this list.
    WorkList userworks;
    int totalworkscounts = 0;
    int totalfollowers = 0;
    int totallikescounts = 0;
    int alreadyfollow = 0;
    std::string avar;
    std::string nickname;

    bool operator==(const UserWorksInfo&) const = default;
    static const records::RecordFields<UserWorksInfo>& fields();
};

struct UploadWorkResult : records::RecordReader<UploadWorkResult> {
    // Zero is also the value of an untouched record, so res alone cannot tell a received 0 from a
    // result that was never filled.
    int res = 0;
    int award_type = 0;
    int award_quantity = 0;
    int hadgolds = 0;
    std::string url;
    int competition_result = 0;
    int award_gift = 0;

    bool operator==(const UploadWorkResult&) const = default;
    static const records::RecordFields<UploadWorkResult>& fields();
};

struct Albuminfo : records::RecordReader<Albuminfo> {
    int albumid = 0;
    std::string workpreview;
    std::string name;
    std::string desc;

    bool operator==(const Albuminfo&) const = default;
    static const records::RecordFields<Albuminfo>& fields();
};

struct AlbumList : records::RecordReader<AlbumList> {
    std::vector<Albuminfo> list;

    bool operator==(const AlbumList&) const = default;
    static const records::RecordFields<AlbumList>& fields();
};

struct Sampleinfo : records::RecordReader<Sampleinfo> {
    int sampleid = 0;
    int workid = 0;
    std::string author;
    std::string updatetime;
    std::string canvasinfo;
    std::string canvasfile;
    std::string picid;
    int sample_type = 0;
    int ownerid = 0;
    std::string owneravar;
    std::string ownernickname;
    int ownerishll = 0;
    int ownerexp = 0;
    int wealthscore = 0;

    bool operator==(const Sampleinfo&) const = default;
    static const records::RecordFields<Sampleinfo>& fields();
};

struct Samplelist : records::RecordReader<Samplelist> {
    // Sampleinfo has to be complete before this struct, because the defaulted comparison below
    // compares the elements one by one.
    std::vector<Sampleinfo> list;

    bool operator==(const Samplelist&) const = default;
    static const records::RecordFields<Samplelist>& fields();
};

struct WorksCounts : records::RecordReader<WorksCounts> {
    int todaycounts = 0;
    int totalcounts = 0;

    bool operator==(const WorksCounts&) const = default;
    static const records::RecordFields<WorksCounts>& fields();
};

struct RankData : records::RecordReader<RankData> {
    int workid = 0;
    int myrank = 0;

    bool operator==(const RankData&) const = default;
    static const records::RecordFields<RankData>& fields();
};
