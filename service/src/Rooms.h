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
Json roomNewsSince(Database& db, long long viewer, long long after);
// A room as `GameInfo` reads it.
Json roomJson(Database& db, long long roomId, long long viewer);

long long unseenInvitationCount(Database& db, long long userId);
long long pendingApplicationCount(Database& db, long long userId);

}  // namespace service
