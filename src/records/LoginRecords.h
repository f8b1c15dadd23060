#pragma once
// What arrives at start: the login answer with the server addresses and the asset version, the selectors of
// the login-data request, the login data with its catalogue, pictures, gift kinds, frames and sign-in awards,
// and the launch cover.
#include <string>
#include <vector>

#include "records/GiftRecords.h"
#include "records/RecordFields.h"
#include "records/UserRecords.h"

struct AssetsZipInfo : records::RecordReader<AssetsZipInfo>, records::RecordWriter<AssetsZipInfo> {
    std::string v;
    std::string n;
    int c = 0;
    int s = 0;

    bool operator==(const AssetsZipInfo&) const = default;
    static const records::RecordFields<AssetsZipInfo>& fields();
};

struct LocalAssetsUpdateInfo : records::RecordReader<LocalAssetsUpdateInfo>,
                               records::RecordWriter<LocalAssetsUpdateInfo> {
    std::string csvzip;
    std::vector<AssetsZipInfo> assetsziplist;

    bool operator==(const LocalAssetsUpdateInfo&) const = default;
    static const records::RecordFields<LocalAssetsUpdateInfo>& fields();
};

struct AccessToken : records::RecordReader<AccessToken> {
    std::string token;
    int userid = 0;
    std::vector<std::string> newurllist;
    LocalAssetsUpdateInfo assetsversion;

    bool operator==(const AccessToken&) const = default;
    static const records::RecordFields<AccessToken>& fields();
};

struct LoginDataParamList : records::RecordWriter<LoginDataParamList> {
    std::string taginfo_fields = "*";
    std::string picinfo_fields = "*";
    std::string giftinfo_fields = "*";
    std::string frameinfo_fields = "*";
    int userinfo_fields = 1;
    int m_workids_top200 = 1;
    std::string signedaward_fields = "*";

    bool operator==(const LoginDataParamList&) const = default;
    static const records::RecordFields<LoginDataParamList>& fields();
};

struct CatelogServerData : records::RecordReader<CatelogServerData>,
                           records::RecordWriter<CatelogServerData> {
    int id = 0;
    int catalogid = 0;
    int catalogtype = 0;
    std::string catalogname;
    std::string catalogname_en;
    std::string url;
    std::string urlbig;
    std::string displayRule;
    std::string subcatalogid;
    std::string subpicid;
    std::string desc;
    std::string descUrl;
    float descWebHeight = 0.0f;

    bool operator==(const CatelogServerData&) const = default;
    static const records::RecordFields<CatelogServerData>& fields();
};

struct PictureServerData : records::RecordReader<PictureServerData>,
                           records::RecordWriter<PictureServerData> {
    int id = 0;
    int picid = 0;
    std::string zh_name;
    std::string en_name;
    std::string wizardpicname;
    std::string bonusrange;
    std::string s_url;
    std::string m_url;
    std::string b_url;
    std::string d_url;
    int w = 0;
    int h = 0;
    int uploadLimit = 0;
    std::string updatetime;
    int isnew = 0;
    int zipsize = 0;
    int backgroudMode = 0;
    std::vector<std::string> buttonPos;
    std::vector<int> TransparentIndexes;

    bool operator==(const PictureServerData&) const = default;
    static const records::RecordFields<PictureServerData>& fields();
};

struct FrameInfo : records::RecordReader<FrameInfo>, records::RecordWriter<FrameInfo> {
    int id = 0;
    int index = 0;
    int isnew = 0;
    int frameheight = 0;
    int framewidth = 0;
    int needmoveuppos = 0;
    std::string dataurl_s;
    std::string dataurl_b;
    std::string workframename;

    bool operator==(const FrameInfo&) const = default;
    static const records::RecordFields<FrameInfo>& fields();
};

struct SignedAward : records::RecordReader<SignedAward>, records::RecordWriter<SignedAward> {
    int id = 0;
    int signed_type = 0;
    int threshold = 0;
    int award_type = 0;
    int award_quantity = 0;

    bool operator==(const SignedAward&) const = default;
    static const records::RecordFields<SignedAward>& fields();
};

struct LoginData : records::RecordReader<LoginData>, records::RecordWriter<LoginData> {
    std::vector<CatelogServerData> m_taginfo;
    std::vector<PictureServerData> m_picinfo;
    std::vector<GiftData> m_giftinfo;
    std::vector<FrameInfo> m_frameinfo;
    std::vector<SignedAward> m_signedaward;
    std::vector<int> m_workids_top200;
    UserInfo m_userinfo;
    std::string m_updateDate;

    bool operator==(const LoginData&) const = default;
    static const records::RecordFields<LoginData>& fields();
};

struct LaunchDetail : records::RecordReader<LaunchDetail>, records::RecordWriter<LaunchDetail> {
    int workid = 0;
    int ownerid = 0;
    std::string owneravar;
    std::string ownernickname;
    std::string mdesc;
    int covercorlor = 0;
    std::string preview_big;
    int launchNotice = 0;
    int noticeMode = 0;
    std::string confirmUrl;
    int ownerishll = 0;
    int ownerexp = 0;
    int gift_count = 0;
    int wealthscore = 0;

    bool operator==(const LaunchDetail&) const = default;
    static const records::RecordFields<LaunchDetail>& fields();
};
