#pragma once
// Users as the service sends them, the personal data a user edits, friend applications and their history,
// instant-messaging accounts and the place table.
#include <string>
#include <vector>

#include "records/RecordFields.h"
#include "records/WorkRecords.h"

struct Avarinfo : records::RecordReader<Avarinfo>, records::RecordWriter<Avarinfo> {
    int id = 0;
    std::string avarurl;

    bool operator==(const Avarinfo&) const = default;
    static const records::RecordFields<Avarinfo>& fields();
};

struct UserInfo : records::RecordReader<UserInfo>, records::RecordWriter<UserInfo> {
    int userid = 0;
    int ladderlevel = 1;
    int ladderscore = 0;
    int judgelevel = 0;
    int judgescore = 0;
    int judgecorrect = 0;
    int judgecount = 0;
    int socialscore = 0;
    int exp = 0;
    std::string account;
    std::string nickname;
    std::string avar;
    std::string last_online;
    std::string profile;
    std::string level;
    int current_gameid = 0;
    int ishost = 0;
    int invitationstatus = 0;
    int waitaccept = 0;
    int totalworkscount = 0;
    int totallikes = 0;
    std::string cover;
    UserWorkSummary worksummary;
    int alreadyfollow = 0;
    std::string imusername;
    int bindtype = 0;
    int ishll = 0;
    int wealthscore = 0;
    int notifystat = 0;
    int sex = 0;
    std::string birth;
    std::string place;
    std::string signature;
    std::string voice_file;
    int invitecounts = 0;
    std::vector<Avarinfo> avarlist;

    bool operator==(const UserInfo&) const = default;
    static const records::RecordFields<UserInfo>& fields();
};

struct Avarinfolist : records::RecordReader<Avarinfolist> {
    int userid = 0;
    std::vector<Avarinfo> list;

    bool operator==(const Avarinfolist&) const = default;
    static const records::RecordFields<Avarinfolist>& fields();
};

struct UserInfoList : records::RecordReader<UserInfoList> {
    std::vector<UserInfo> list;

    bool operator==(const UserInfoList&) const = default;
    static const records::RecordFields<UserInfoList>& fields();
};

struct NETPersonalData : records::RecordWriter<NETPersonalData> {
    int sex = -1;
    std::string birth = "-1";
    std::string place = "-1";
    std::string signature = "-1";
    std::string nickname = "-1";

    bool operator==(const NETPersonalData&) const = default;
    static const records::RecordFields<NETPersonalData>& fields();
};

struct ApplyFriendinfo : records::RecordReader<ApplyFriendinfo> {
    int applyid = 0;
    int apply_userid = 0;
    std::string apply_time;
    std::string apply_username;
    std::string apply_useravar;
    std::string apply_userlevel;

    bool operator==(const ApplyFriendinfo&) const = default;
    static const records::RecordFields<ApplyFriendinfo>& fields();
};

struct FriendHistoryInfo : records::RecordReader<FriendHistoryInfo>,
                           records::RecordWriter<FriendHistoryInfo> {
    int historyid = 0;
    int minoruserid = 0;
    std::string minoruserid_username;
    std::string minoruserid_useravar;
    int event_enum = 0;
    std::string time_str;
    int applyid = 0;
    std::string minoruserid_userlevel;

    bool operator==(const FriendHistoryInfo&) const = default;
    static const records::RecordFields<FriendHistoryInfo>& fields();
};

struct ApplyFriendList : records::RecordReader<ApplyFriendList> {
    std::vector<ApplyFriendinfo> list;
    std::vector<FriendHistoryInfo> list2;

    bool operator==(const ApplyFriendList&) const = default;
    static const records::RecordFields<ApplyFriendList>& fields();
};

struct FriendHistoryList : records::RecordReader<FriendHistoryList>,
                           records::RecordWriter<FriendHistoryList> {
    std::vector<FriendHistoryInfo> list;

    bool operator==(const FriendHistoryList&) const = default;
    static const records::RecordFields<FriendHistoryList>& fields();
};

struct QMUserid_IMUserName : records::RecordReader<QMUserid_IMUserName> {
    int userid = 0;
    std::string imusername;
    std::string nickname;
    std::string avar;
    int alreadyfollow = 0;

    bool operator==(const QMUserid_IMUserName&) const = default;
    static const records::RecordFields<QMUserid_IMUserName>& fields();
};

struct QM_IM_List : records::RecordReader<QM_IM_List> {
    std::vector<QMUserid_IMUserName> list;

    bool operator==(const QM_IM_List&) const = default;
    static const records::RecordFields<QM_IM_List>& fields();
};

struct CityInfo : records::RecordReader<CityInfo> {
    std::string name;
    int code = 0;

    bool operator==(const CityInfo&) const = default;
    static const records::RecordFields<CityInfo>& fields();
};

struct ProvinceInfo : records::RecordReader<ProvinceInfo> {
    std::string name;
    int code = 0;
    std::vector<CityInfo> children;

    bool operator==(const ProvinceInfo&) const = default;
    static const records::RecordFields<ProvinceInfo>& fields();
};

struct CountryInfo : records::RecordReader<CountryInfo> {
    std::string name;
    int code = 0;
    std::vector<ProvinceInfo> children;

    bool operator==(const CountryInfo&) const = default;
    static const records::RecordFields<CountryInfo>& fields();
};
