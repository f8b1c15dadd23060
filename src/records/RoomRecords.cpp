#include "records/RoomRecords.h"

const records::RecordFields<DrawActionInfo_net>& DrawActionInfo_net::fields() {
    static const records::RecordFields<DrawActionInfo_net> list{
        {
            RECORD_FIELD(DrawActionInfo_net, userid),
            RECORD_FIELD(DrawActionInfo_net, pos_x),
            RECORD_FIELD(DrawActionInfo_net, pos_y),
            RECORD_FIELD(DrawActionInfo_net, new_colortype),
            RECORD_FIELD(DrawActionInfo_net, new_color),
            RECORD_FIELD(DrawActionInfo_net, new_color_additional),
            RECORD_FIELD(DrawActionInfo_net, old_colortype),
            RECORD_FIELD(DrawActionInfo_net, old_color),
            RECORD_FIELD(DrawActionInfo_net, old_color_additional),
        },
    };
    return list;
}

const records::RecordFields<DrawActionList_net>& DrawActionList_net::fields() {
    static const records::RecordFields<DrawActionList_net> list{
        {
            RECORD_FIELD(DrawActionList_net, totalstep),
            RECORD_FIELD(DrawActionList_net, startstep),
            RECORD_FIELD(DrawActionList_net, list),
        },
    };
    return list;
}

const records::RecordFields<GameInfo>& GameInfo::fields() {
    using records::FieldUse;
    static const records::RecordFields<GameInfo> list{
        {
            RECORD_FIELD(GameInfo, gameid),
            RECORD_FIELD(GameInfo, picid),
            RECORD_FIELD(GameInfo, creator_nickname),
            RECORD_FIELD(GameInfo, ispublic),
            RECORD_FIELD(GameInfo, userlist),
            RECORD_FIELD(GameInfo, preview),
            RECORD_FIELD(GameInfo, totalstep),
            RECORD_FIELD(GameInfo, createtime),
            RECORD_FIELD(GameInfo, invitelist, FieldUse::ReadOnly),
            RECORD_FIELD(GameInfo, actions),
        },
    };
    return list;
}

const records::RecordFields<LastDrawTimeInfo>& LastDrawTimeInfo::fields() {
    static const records::RecordFields<LastDrawTimeInfo> list{
        {
            RECORD_FIELD(LastDrawTimeInfo, userid),
            RECORD_FIELD(LastDrawTimeInfo, last_draw_time),
        },
    };
    return list;
}

const records::RecordFields<GameDetail>& GameDetail::fields() {
    using records::FieldUse;
    static const records::RecordFields<GameDetail> list{
        {
            RECORD_FIELD(GameDetail, info),
            RECORD_FIELD(GameDetail, actions),
            RECORD_FIELD(GameDetail, last_draw_time_list, FieldUse::ReadOnly),
        },
    };
    return list;
}

const records::RecordFields<InviteInfo>& InviteInfo::fields() {
    static const records::RecordFields<InviteInfo> list{
        {
            RECORD_FIELD(InviteInfo, inviteid),
            RECORD_FIELD(InviteInfo, game),
            RECORD_FIELD(InviteInfo, invite_userid),
            RECORD_FIELD(InviteInfo, invite_username),
            RECORD_FIELD(InviteInfo, invite_useravar),
            RECORD_FIELD(InviteInfo, invite_time),
        },
    };
    return list;
}

const records::RecordFields<GameNewsinfoWS>& GameNewsinfoWS::fields() {
    static const records::RecordFields<GameNewsinfoWS> list{
        {
            RECORD_FIELD(GameNewsinfoWS, eventid),
            RECORD_FIELD(GameNewsinfoWS, gameid),
            RECORD_FIELD(GameNewsinfoWS, userinfo),
            RECORD_FIELD(GameNewsinfoWS, eventtype),
            RECORD_FIELD(GameNewsinfoWS, eventtime),
        },
    };
    return list;
}

const records::RecordFields<RecentDrawData>& RecentDrawData::fields() {
    static const records::RecordFields<RecentDrawData> list{
        {
            RECORD_FIELD(RecentDrawData, gameid),
            RECORD_FIELD(RecentDrawData, image),
        },
    };
    return list;
}

const records::RecordFields<GameList>& GameList::fields() {
    static const records::RecordFields<GameList> list{
        {
            RECORD_FIELD(GameList, list),
        },
    };
    return list;
}

const records::RecordFields<InviteList>& InviteList::fields() {
    static const records::RecordFields<InviteList> list{
        {
            RECORD_FIELD(InviteList, list),
        },
    };
    return list;
}
