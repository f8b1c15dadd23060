#pragma once
// Online rooms in which several users colour one picture together: rooms, their progress and colouring
// actions, invitations, room news and recently played rooms.
#include <string>
#include <vector>

#include "records/RecordFields.h"
#include "records/UserRecords.h"

struct DrawActionInfo_net : records::RecordReader<DrawActionInfo_net>,
                            records::RecordWriter<DrawActionInfo_net> {
    int userid = 0;
    int pos_x = 0;
    int pos_y = 0;
    int new_colortype = 0;
    int new_color = 0;
    int new_color_additional = 0;
    int old_colortype = 0;
    int old_color = 0;
    int old_color_additional = 0;

    bool operator==(const DrawActionInfo_net&) const = default;
    static const records::RecordFields<DrawActionInfo_net>& fields();
};

struct DrawActionList_net : records::RecordReader<DrawActionList_net>,
                            records::RecordWriter<DrawActionList_net> {
    int totalstep = 0;
    int startstep = 0;
    std::vector<DrawActionInfo_net> list;

    bool operator==(const DrawActionList_net&) const = default;
    static const records::RecordFields<DrawActionList_net>& fields();
};

struct GameInfo : records::RecordReader<GameInfo>, records::RecordWriter<GameInfo> {
    int gameid = 0;
    int picid = 0;
    std::string creator_nickname;
    int ispublic = 0;
    std::vector<UserInfo> userlist;
    std::string preview;
    int totalstep = 0;
    int createtime = 0;
    std::vector<UserInfo> invitelist;
    DrawActionList_net actions;

    bool operator==(const GameInfo&) const = default;
    static const records::RecordFields<GameInfo>& fields();
};

struct LastDrawTimeInfo : records::RecordReader<LastDrawTimeInfo> {
    int userid = 0;
    int last_draw_time = 0;

    bool operator==(const LastDrawTimeInfo&) const = default;
    static const records::RecordFields<LastDrawTimeInfo>& fields();
};

struct GameDetail : records::RecordReader<GameDetail>, records::RecordWriter<GameDetail> {
    GameInfo info;
    DrawActionList_net actions;
    std::vector<LastDrawTimeInfo> last_draw_time_list;

    bool operator==(const GameDetail&) const = default;
    static const records::RecordFields<GameDetail>& fields();
};

struct InviteInfo : records::RecordReader<InviteInfo> {
    int inviteid = 0;
    GameInfo game;
    int invite_userid = 0;
    std::string invite_username;
    std::string invite_useravar;
    int invite_time = 0;

    bool operator==(const InviteInfo&) const = default;
    static const records::RecordFields<InviteInfo>& fields();
};

struct GameNewsinfoWS : records::RecordReader<GameNewsinfoWS> {
    int eventid = 0;
    int gameid = 0;
    UserInfo userinfo;
    int eventtype = 0;
    std::string eventtime;

    bool operator==(const GameNewsinfoWS&) const = default;
    static const records::RecordFields<GameNewsinfoWS>& fields();
};

struct RecentDrawData : records::RecordReader<RecentDrawData>, records::RecordWriter<RecentDrawData> {
    int gameid = 0;
    std::string image;

    bool operator==(const RecentDrawData&) const = default;
    static const records::RecordFields<RecentDrawData>& fields();
};

struct GameList : records::RecordReader<GameList> {
    std::vector<GameInfo> list;

    bool operator==(const GameList&) const = default;
    static const records::RecordFields<GameList>& fields();
};

struct InviteList : records::RecordReader<InviteList> {
    std::vector<InviteInfo> list;

    bool operator==(const InviteList&) const = default;
    static const records::RecordFields<InviteList>& fields();
};
