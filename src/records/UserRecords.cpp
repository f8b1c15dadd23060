#include "records/UserRecords.h"

const records::RecordFields<Avarinfo>& Avarinfo::fields() {
    static const records::RecordFields<Avarinfo> list{
        {
            RECORD_FIELD(Avarinfo, id),
            RECORD_FIELD(Avarinfo, avarurl),
        },
    };
    return list;
}

const records::RecordFields<UserInfo>& UserInfo::fields() {
    using records::FieldUse;
    static const records::RecordFields<UserInfo> list{
        {
            RECORD_FIELD(UserInfo, userid),
            RECORD_FIELD(UserInfo, ladderlevel, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, ladderscore, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, judgelevel, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, judgescore, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, judgecorrect, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, judgecount, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, socialscore, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, exp),
            RECORD_FIELD(UserInfo, account),
            RECORD_FIELD(UserInfo, nickname),
            RECORD_FIELD(UserInfo, avar),
            RECORD_FIELD(UserInfo, last_online),
            RECORD_FIELD(UserInfo, profile),
            RECORD_FIELD(UserInfo, level),
            RECORD_FIELD(UserInfo, current_gameid),
            RECORD_FIELD(UserInfo, ishost, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, invitationstatus, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, waitaccept, FieldUse::ReadOnly),
            RECORD_FIELD(UserInfo, totalworkscount),
            RECORD_FIELD(UserInfo, totallikes),
            RECORD_FIELD(UserInfo, cover),
            RECORD_FIELD(UserInfo, worksummary),
            RECORD_FIELD(UserInfo, alreadyfollow),
            RECORD_FIELD(UserInfo, imusername),
            RECORD_FIELD(UserInfo, bindtype),
            RECORD_FIELD(UserInfo, ishll),
            RECORD_FIELD(UserInfo, wealthscore),
            RECORD_FIELD(UserInfo, notifystat),
            RECORD_FIELD(UserInfo, sex),
            RECORD_FIELD(UserInfo, birth),
            RECORD_FIELD(UserInfo, place),
            RECORD_FIELD(UserInfo, signature),
            RECORD_FIELD(UserInfo, voice_file),
            RECORD_FIELD(UserInfo, invitecounts),
            RECORD_FIELD(UserInfo, avarlist),
        },
        {"userid",          "account",       "nickname",   "avar",
         "last_online",     "profile",       "level",      "current_gameid",
         "totalworkscount", "totallikes",    "exp",        "cover",
         "worksummary",     "alreadyfollow", "imusername", "bindtype",
         "ishll",           "wealthscore",   "notifystat", "sex",
         "birth",           "place",         "signature",  "voice_file",
         "invitecounts",    "avarlist"},
    };
    return list;
}

const records::RecordFields<Avarinfolist>& Avarinfolist::fields() {
    static const records::RecordFields<Avarinfolist> list{
        {
            RECORD_FIELD(Avarinfolist, userid),
            RECORD_FIELD(Avarinfolist, list),
        },
    };
    return list;
}

const records::RecordFields<UserInfoList>& UserInfoList::fields() {
    static const records::RecordFields<UserInfoList> list{
        {
            RECORD_FIELD(UserInfoList, list),
        },
    };
    return list;
}

const records::RecordFields<NETPersonalData>& NETPersonalData::fields() {
    static const records::RecordFields<NETPersonalData> list{
        {
            RECORD_FIELD(NETPersonalData, sex),
            RECORD_FIELD(NETPersonalData, birth),
            RECORD_FIELD(NETPersonalData, place),
            RECORD_FIELD(NETPersonalData, signature),
            RECORD_FIELD(NETPersonalData, nickname),
        },
    };
    return list;
}

const records::RecordFields<ApplyFriendinfo>& ApplyFriendinfo::fields() {
    static const records::RecordFields<ApplyFriendinfo> list{
        {
            RECORD_FIELD(ApplyFriendinfo, applyid),
            RECORD_FIELD(ApplyFriendinfo, apply_userid),
            RECORD_FIELD(ApplyFriendinfo, apply_time),
            RECORD_FIELD(ApplyFriendinfo, apply_username),
            RECORD_FIELD(ApplyFriendinfo, apply_useravar),
            RECORD_FIELD(ApplyFriendinfo, apply_userlevel),
        },
    };
    return list;
}

const records::RecordFields<FriendHistoryInfo>& FriendHistoryInfo::fields() {
    using records::FieldUse;
    static const records::RecordFields<FriendHistoryInfo> list{
        {
            RECORD_FIELD(FriendHistoryInfo, historyid, FieldUse::ReadOnly),
            RECORD_FIELD(FriendHistoryInfo, minoruserid),
            RECORD_FIELD(FriendHistoryInfo, minoruserid_username),
            RECORD_FIELD(FriendHistoryInfo, minoruserid_useravar),
            RECORD_FIELD(FriendHistoryInfo, event_enum),
            RECORD_FIELD(FriendHistoryInfo, time_str, FieldUse::ReadOnly),
            RECORD_FIELD(FriendHistoryInfo, applyid, FieldUse::ReadOnly),
            RECORD_FIELD(FriendHistoryInfo, minoruserid_userlevel),
        },
    };
    return list;
}

const records::RecordFields<ApplyFriendList>& ApplyFriendList::fields() {
    static const records::RecordFields<ApplyFriendList> list{
        {
            RECORD_FIELD(ApplyFriendList, list),
            RECORD_FIELD(ApplyFriendList, list2),
        },
    };
    return list;
}

const records::RecordFields<FriendHistoryList>& FriendHistoryList::fields() {
    static const records::RecordFields<FriendHistoryList> list{
        {
            RECORD_FIELD(FriendHistoryList, list),
        },
    };
    return list;
}

const records::RecordFields<QMUserid_IMUserName>& QMUserid_IMUserName::fields() {
    static const records::RecordFields<QMUserid_IMUserName> list{
        {
            RECORD_FIELD(QMUserid_IMUserName, userid),
            RECORD_FIELD(QMUserid_IMUserName, imusername),
            RECORD_FIELD(QMUserid_IMUserName, nickname),
            RECORD_FIELD(QMUserid_IMUserName, avar),
            RECORD_FIELD(QMUserid_IMUserName, alreadyfollow),
        },
    };
    return list;
}

const records::RecordFields<QM_IM_List>& QM_IM_List::fields() {
    static const records::RecordFields<QM_IM_List> list{
        {
            RECORD_FIELD(QM_IM_List, list),
        },
    };
    return list;
}

const records::RecordFields<CityInfo>& CityInfo::fields() {
    static const records::RecordFields<CityInfo> list{
        {
            RECORD_FIELD(CityInfo, name),
            RECORD_FIELD(CityInfo, code),
        },
    };
    return list;
}

const records::RecordFields<ProvinceInfo>& ProvinceInfo::fields() {
    static const records::RecordFields<ProvinceInfo> list{
        {
            RECORD_FIELD(ProvinceInfo, name),
            RECORD_FIELD(ProvinceInfo, code),
            RECORD_FIELD(ProvinceInfo, children),
        },
    };
    return list;
}

const records::RecordFields<CountryInfo>& CountryInfo::fields() {
    static const records::RecordFields<CountryInfo> list{
        {
            RECORD_FIELD(CountryInfo, name),
            RECORD_FIELD(CountryInfo, code),
            RECORD_FIELD(CountryInfo, children),
        },
    };
    return list;
}
