#include "records/WorkRecords.h"

const records::RecordFields<WorkDetaile>& WorkDetaile::fields() {
    using records::FieldUse;
    static const records::RecordFields<WorkDetaile> list{
        {
            RECORD_FIELD(WorkDetaile, workid),
            RECORD_FIELD(WorkDetaile, ownerid),
            RECORD_FIELD(WorkDetaile, owneravar),
            RECORD_FIELD(WorkDetaile, ownernickname),
            RECORD_FIELD(WorkDetaile, exp, FieldUse::ReadOnly),
            RECORD_FIELD(WorkDetaile, ladderlevel, FieldUse::ReadOnly),
            RECORD_FIELD(WorkDetaile, likecounts),
            RECORD_FIELD(WorkDetaile, judge_like_count),
            RECORD_FIELD(WorkDetaile, judgescore, FieldUse::ReadOnly),
            RECORD_FIELD(WorkDetaile, uploadtime),
            RECORD_FIELD(WorkDetaile, canvasinfo),
            RECORD_FIELD(WorkDetaile, canvasfile),
            RECORD_FIELD(WorkDetaile, picid),
            RECORD_FIELD(WorkDetaile, issample),
            RECORD_FIELD(WorkDetaile, alreadylike),
            RECORD_FIELD(WorkDetaile, fresh),
            RECORD_FIELD(WorkDetaile, gmscore),
            RECORD_FIELD(WorkDetaile, commentcounts),
            RECORD_FIELD(WorkDetaile, alreadycomment),
            RECORD_FIELD(WorkDetaile, preview),
            RECORD_FIELD(WorkDetaile, mdesc),
            RECORD_FIELD(WorkDetaile, covercorlor),
            RECORD_FIELD(WorkDetaile, preview_big),
            RECORD_FIELD(WorkDetaile, likecounts_r),
            RECORD_FIELD(WorkDetaile, islaunchcover),
            RECORD_FIELD(WorkDetaile, preview_m),
            RECORD_FIELD(WorkDetaile, photourl),
            RECORD_FIELD(WorkDetaile, rank),
            RECORD_FIELD(WorkDetaile, activity_score),
            RECORD_FIELD(WorkDetaile, delta_rank),
            RECORD_FIELD(WorkDetaile, activity_id),
            RECORD_FIELD(WorkDetaile, activity_status),
            RECORD_FIELD(WorkDetaile, ownerishll),
            RECORD_FIELD(WorkDetaile, activity_likes, FieldUse::ReadOnly),
            RECORD_FIELD(WorkDetaile, gift_count),
            RECORD_FIELD(WorkDetaile, wealthscore),
            RECORD_FIELD(WorkDetaile, alreadyfollow),
            RECORD_FIELD(WorkDetaile, fans_count),
            RECORD_FIELD(WorkDetaile, effect),
            RECORD_FIELD(WorkDetaile, alreadygift),
            RECORD_FIELD(WorkDetaile, namingid),
            RECORD_FIELD(WorkDetaile, namingcontent),
            RECORD_FIELD(WorkDetaile, namingavar),
            RECORD_FIELD(WorkDetaile, namingnick),
            RECORD_FIELD(WorkDetaile, namingtime),
            RECORD_FIELD(WorkDetaile, gift_score),
            RECORD_FIELD(WorkDetaile, activity_gift_score),
            RECORD_FIELD(WorkDetaile, vipframe),
        },
    };
    return list;
}

const records::RecordFields<WorkList>& WorkList::fields() {
    using records::FieldUse;
    static const records::RecordFields<WorkList> list{
        {
            RECORD_FIELD(WorkList, list),
            RECORD_FIELD(WorkList, newcounts, FieldUse::ReadOnly),
        },
    };
    return list;
}

const records::RecordFields<UserWorkSummary>& UserWorkSummary::fields() {
    static const records::RecordFields<UserWorkSummary> list{
        {
            RECORD_FIELD(UserWorkSummary, workcounts),
            RECORD_FIELD(UserWorkSummary, fanscounts),
            RECORD_FIELD(UserWorkSummary, followcounts),
            RECORD_FIELD(UserWorkSummary, likecounts),
            RECORD_FIELD(UserWorkSummary, likeothercounts),
            RECORD_FIELD(UserWorkSummary, giftcounts),
            RECORD_FIELD(UserWorkSummary, giftexp),
            RECORD_FIELD(UserWorkSummary, namingworkcounts),
        },
    };
    return list;
}

const records::RecordFields<UserWorksInfo>& UserWorksInfo::fields() {
    static const records::RecordFields<UserWorksInfo> list{
        {
            RECORD_FIELD(UserWorksInfo, userid),
            RECORD_FIELD(UserWorksInfo, userworks),
            RECORD_FIELD(UserWorksInfo, totalworkscounts),
            RECORD_FIELD(UserWorksInfo, totalfollowers),
            RECORD_FIELD(UserWorksInfo, totallikescounts),
            RECORD_FIELD(UserWorksInfo, alreadyfollow),
            RECORD_FIELD(UserWorksInfo, avar),
            RECORD_FIELD(UserWorksInfo, nickname),
        },
    };
    return list;
}

const records::RecordFields<UploadWorkResult>& UploadWorkResult::fields() {
    static const records::RecordFields<UploadWorkResult> list{
        {
            RECORD_FIELD(UploadWorkResult, res),
            RECORD_FIELD(UploadWorkResult, award_type),
            RECORD_FIELD(UploadWorkResult, award_quantity),
            RECORD_FIELD(UploadWorkResult, hadgolds),
            RECORD_FIELD(UploadWorkResult, url),
            RECORD_FIELD(UploadWorkResult, competition_result),
            RECORD_FIELD(UploadWorkResult, award_gift),
        },
    };
    return list;
}

const records::RecordFields<Albuminfo>& Albuminfo::fields() {
    static const records::RecordFields<Albuminfo> list{
        {
            RECORD_FIELD(Albuminfo, albumid),
            RECORD_FIELD(Albuminfo, workpreview),
            RECORD_FIELD(Albuminfo, name),
            RECORD_FIELD(Albuminfo, desc),
        },
    };
    return list;
}

const records::RecordFields<AlbumList>& AlbumList::fields() {
    static const records::RecordFields<AlbumList> list{
        {
            RECORD_FIELD(AlbumList, list),
        },
    };
    return list;
}

const records::RecordFields<Sampleinfo>& Sampleinfo::fields() {
    static const records::RecordFields<Sampleinfo> list{
        {
            RECORD_FIELD(Sampleinfo, sampleid),
            RECORD_FIELD(Sampleinfo, workid),
            RECORD_FIELD(Sampleinfo, author),
            RECORD_FIELD(Sampleinfo, updatetime),
            RECORD_FIELD(Sampleinfo, canvasinfo),
            RECORD_FIELD(Sampleinfo, canvasfile),
            RECORD_FIELD(Sampleinfo, picid),
            RECORD_FIELD(Sampleinfo, sample_type),
            RECORD_FIELD(Sampleinfo, ownerid),
            RECORD_FIELD(Sampleinfo, owneravar),
            RECORD_FIELD(Sampleinfo, ownernickname),
            RECORD_FIELD(Sampleinfo, ownerishll),
            RECORD_FIELD(Sampleinfo, ownerexp),
            RECORD_FIELD(Sampleinfo, wealthscore),
        },
    };
    return list;
}

const records::RecordFields<Samplelist>& Samplelist::fields() {
    static const records::RecordFields<Samplelist> list{
        {
            RECORD_FIELD(Samplelist, list),
        },
    };
    return list;
}

const records::RecordFields<WorksCounts>& WorksCounts::fields() {
    static const records::RecordFields<WorksCounts> list{
        {
            RECORD_FIELD(WorksCounts, todaycounts),
            RECORD_FIELD(WorksCounts, totalcounts),
        },
    };
    return list;
}

const records::RecordFields<RankData>& RankData::fields() {
    static const records::RecordFields<RankData> list{
        {
            RECORD_FIELD(RankData, workid),
            RECORD_FIELD(RankData, myrank),
        },
    };
    return list;
}
