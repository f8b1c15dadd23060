#pragma once
// What the websocket's pushes leave for the room screens: the room's progress,
// its players, the invitation and application counts and the room news.
#include <array>
#include <vector>

#include "records/RoomRecords.h"
#include "records/UserRecords.h"

struct RoomPushState {
    DrawActionList_net progress;
    std::vector<UserInfo> players;
    int newInviteCount = 0;
    int newApplyCount = 0;
    // News by event type 0, 1 and 2.
    std::array<std::vector<UserInfo>, 3> news;
};

RoomPushState& roomPushState();
