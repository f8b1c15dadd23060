/*
 * Supplies the member tables for the login, asset, catalogue and launch records. Each table is a
 * function-local static, built once on the first call and returned by const reference, so callers
 * share one unchanging object and must not expect a private copy. Most tables consist of
 * RECORD_FIELD entries alone; AssetsZipInfo and LoginData add a second list of names in another
 * order. The entries carry the members' exact spelling, odd ones included, and JSON key lookup is
 * case-sensitive, so spelling and capitals matter here.
 */
#include "records/LoginRecords.h"

// The first list goes by RECORD_FIELD entries, the second by plain strings.
const records::RecordFields<AssetsZipInfo>& AssetsZipInfo::fields() {
    static const records::RecordFields<AssetsZipInfo> list{
        {
            RECORD_FIELD(AssetsZipInfo, v),
            RECORD_FIELD(AssetsZipInfo, n),
            RECORD_FIELD(AssetsZipInfo, c),
            RECORD_FIELD(AssetsZipInfo, s),
        },
        {"v", "n", "s", "c"},
    };
    return list;
}

// Both entries belong to the outer record; whatever csvzip and assetsziplist contain is not
// spelled out in this table.
const records::RecordFields<LocalAssetsUpdateInfo>& LocalAssetsUpdateInfo::fields() {
    static const records::RecordFields<LocalAssetsUpdateInfo> list{
        {
            RECORD_FIELD(LocalAssetsUpdateInfo, csvzip),
            RECORD_FIELD(LocalAssetsUpdateInfo, assetsziplist),
        },
    };
    return list;
}

// Has no second list, so the four entries stand in a single order, token first.
const records::RecordFields<AccessToken>& AccessToken::fields() {
    static const records::RecordFields<AccessToken> list{
        {
            RECORD_FIELD(AccessToken, token),
            RECORD_FIELD(AccessToken, userid),
            RECORD_FIELD(AccessToken, newurllist),
            RECORD_FIELD(AccessToken, assetsversion),
        },
    };
    return list;
}

// Six entries end in _fields and m_workids_top200 does not. That last name also occurs in
// LoginData, but the two are members of different records, so a rename in one leaves the other
// alone.
const records::RecordFields<LoginDataParamList>& LoginDataParamList::fields() {
    static const records::RecordFields<LoginDataParamList> list{
        {
            RECORD_FIELD(LoginDataParamList, taginfo_fields),
            RECORD_FIELD(LoginDataParamList, picinfo_fields),
            RECORD_FIELD(LoginDataParamList, giftinfo_fields),
            RECORD_FIELD(LoginDataParamList, frameinfo_fields),
            RECORD_FIELD(LoginDataParamList, userinfo_fields),
            RECORD_FIELD(LoginDataParamList, m_workids_top200),
            RECORD_FIELD(LoginDataParamList, signedaward_fields),
        },
    };
    return list;
}

// id, catalogid and subcatalogid are three separate entries, as are url, urlbig and descUrl.
// Swapping two similar names would still compile if both members exist, so check each entry by
// name when editing.
const records::RecordFields<CatelogServerData>& CatelogServerData::fields() {
    static const records::RecordFields<CatelogServerData> list{
        {
            RECORD_FIELD(CatelogServerData, id),
            RECORD_FIELD(CatelogServerData, catalogid),
            RECORD_FIELD(CatelogServerData, catalogtype),
            RECORD_FIELD(CatelogServerData, catalogname),
            RECORD_FIELD(CatelogServerData, catalogname_en),
            RECORD_FIELD(CatelogServerData, url),
            RECORD_FIELD(CatelogServerData, urlbig),
            RECORD_FIELD(CatelogServerData, displayRule),
            RECORD_FIELD(CatelogServerData, subcatalogid),
            RECORD_FIELD(CatelogServerData, subpicid),
            RECORD_FIELD(CatelogServerData, desc),
            RECORD_FIELD(CatelogServerData, descUrl),
            RECORD_FIELD(CatelogServerData, descWebHeight),
        },
    };
    return list;
}

// Spellings such as backgroudMode and the capital in TransparentIndexes are part of the entry.
// Tidying one up changes the name in the table, and text stored or sent under the old spelling
// would no longer match it.
const records::RecordFields<PictureServerData>& PictureServerData::fields() {
    static const records::RecordFields<PictureServerData> list{
        {
            RECORD_FIELD(PictureServerData, id),
            RECORD_FIELD(PictureServerData, picid),
            RECORD_FIELD(PictureServerData, zh_name),
            RECORD_FIELD(PictureServerData, en_name),
            RECORD_FIELD(PictureServerData, wizardpicname),
            RECORD_FIELD(PictureServerData, bonusrange),
            RECORD_FIELD(PictureServerData, s_url),
            RECORD_FIELD(PictureServerData, m_url),
            RECORD_FIELD(PictureServerData, b_url),
            RECORD_FIELD(PictureServerData, d_url),
            RECORD_FIELD(PictureServerData, w),
            RECORD_FIELD(PictureServerData, h),
            RECORD_FIELD(PictureServerData, uploadLimit),
            RECORD_FIELD(PictureServerData, updatetime),
            RECORD_FIELD(PictureServerData, isnew),
            RECORD_FIELD(PictureServerData, zipsize),
            RECORD_FIELD(PictureServerData, backgroudMode),
            RECORD_FIELD(PictureServerData, buttonPos),
            RECORD_FIELD(PictureServerData, TransparentIndexes),
        },
    };
    return list;
}

// index is an entry separate from id, so a frame's place in the table of frames need not follow
// from its id.
const records::RecordFields<FrameInfo>& FrameInfo::fields() {
    static const records::RecordFields<FrameInfo> list{
        {
            RECORD_FIELD(FrameInfo, id),
            RECORD_FIELD(FrameInfo, index),
            RECORD_FIELD(FrameInfo, isnew),
            RECORD_FIELD(FrameInfo, frameheight),
            RECORD_FIELD(FrameInfo, framewidth),
            RECORD_FIELD(FrameInfo, needmoveuppos),
            RECORD_FIELD(FrameInfo, dataurl_s),
            RECORD_FIELD(FrameInfo, dataurl_b),
            RECORD_FIELD(FrameInfo, workframename),
        },
    };
    return list;
}

// The threshold and the award are entries of one flat record, with award_type and award_quantity
// side by side; a quantity means little without its type.
const records::RecordFields<SignedAward>& SignedAward::fields() {
    static const records::RecordFields<SignedAward> list{
        {
            RECORD_FIELD(SignedAward, id),
            RECORD_FIELD(SignedAward, signed_type),
            RECORD_FIELD(SignedAward, threshold),
            RECORD_FIELD(SignedAward, award_type),
            RECORD_FIELD(SignedAward, award_quantity),
        },
    };
    return list;
}

// The two lists hold the same eight names in different orders: the entries start with m_taginfo,
// the strings with m_picinfo, and m_userinfo moves from seventh to third place. A new member needs
// an entry and, to keep the lists matched, a string as well. Sorting one to look like the other
// would discard a difference that is written out on purpose.
const records::RecordFields<LoginData>& LoginData::fields() {
    static const records::RecordFields<LoginData> list{
        {
            RECORD_FIELD(LoginData, m_taginfo),
            RECORD_FIELD(LoginData, m_picinfo),
            RECORD_FIELD(LoginData, m_giftinfo),
            RECORD_FIELD(LoginData, m_frameinfo),
            RECORD_FIELD(LoginData, m_signedaward),
            RECORD_FIELD(LoginData, m_workids_top200),
            RECORD_FIELD(LoginData, m_userinfo),
            RECORD_FIELD(LoginData, m_updateDate),
        },
        {"m_picinfo", "m_taginfo", "m_userinfo", "m_giftinfo", "m_frameinfo", "m_signedaward",
         "m_workids_top200", "m_updateDate"},
    };
    return list;
}

// The owner's details (ownerid, owneravar, ownernickname, ownerishll, ownerexp) are flat entries
// beside those of the work, not a nested record, and they are not adjacent. A change to how owners
// are described therefore touches two places in this table.
const records::RecordFields<LaunchDetail>& LaunchDetail::fields() {
    static const records::RecordFields<LaunchDetail> list{
        {
            RECORD_FIELD(LaunchDetail, workid),
            RECORD_FIELD(LaunchDetail, ownerid),
            RECORD_FIELD(LaunchDetail, owneravar),
            RECORD_FIELD(LaunchDetail, ownernickname),
            RECORD_FIELD(LaunchDetail, mdesc),
            RECORD_FIELD(LaunchDetail, covercorlor),
            RECORD_FIELD(LaunchDetail, preview_big),
            RECORD_FIELD(LaunchDetail, launchNotice),
            RECORD_FIELD(LaunchDetail, noticeMode),
            RECORD_FIELD(LaunchDetail, confirmUrl),
            RECORD_FIELD(LaunchDetail, ownerishll),
            RECORD_FIELD(LaunchDetail, ownerexp),
            RECORD_FIELD(LaunchDetail, gift_count),
            RECORD_FIELD(LaunchDetail, wealthscore),
        },
    };
    return list;
}
