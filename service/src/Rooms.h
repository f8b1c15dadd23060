// Online rooms as both ends of the service see them: members, colouring steps, room news, and the
// counts of invitations and friend applications that wait for a user.
#pragma once

#include <string>

#include "Database.h"
#include "Json.h"

namespace service {

constexpr long long kRoomCapacity = 4;

bool isRoomMember(Database& db, long long roomId, long long userId);
long long roomTotalStep(Database& db, long long roomId);
// The steps after `step` as `DrawActionList_net` reads them.
Json roomActionsSince(Database& db, long long roomId, long long step);
Json roomMembers(Database& db, long long roomId, long long viewer);
// A text that changes whenever the room's members change.
std::string roomMemberKey(Database& db, long long roomId);
// Room news of the viewer's rooms with an id above `after`, as `GameNewsinfoWS` entries.
// The room news a viewer hears, as an SQL condition on "room_news n" with the viewer as ?1: the news
// of the rooms they are in, and their own removal from a room, which they are no longer in.
inline constexpr const char* kNewsHeardBy =
    "(EXISTS (SELECT 1 FROM room_members m WHERE m.roomid = n.roomid AND m.userid = ?1) OR "
    "(n.userid = ?1 AND n.eventtype = 2))";
Json roomNewsSince(Database& db, long long viewer, long long after);
// A room as `GameInfo` reads it.
Json roomJson(Database& db, long long roomId, long long viewer);

long long unseenInvitationCount(Database& db, long long userId);
long long pendingApplicationCount(Database& db, long long userId);

}  // namespace service
