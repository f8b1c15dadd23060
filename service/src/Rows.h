// Answer objects built from the database: the shapes of users, works, comments and gift events as
// the game reads them. Fields that depend on who asks (already liked, followed) take the viewer.
#pragma once

#include <string>

#include "Database.h"
#include "Json.h"

namespace service {

// "2026-12-29 04:50:00" in UTC.
std::string timeText(long long seconds);
// "2026-12-29".
std::string dateText(long long seconds);

// A user as `UserInfo` reads it. The account name is only shown to the user itself.
Json userJson(Database& db, long long userId, long long viewer);
// The short form used inside lists (id, nickname, avatar, level, follow state).
Json userSummaryJson(Database& db, long long userId, long long viewer);
// 0 not following, 1 following, 2 following each other.
int followState(Database& db, long long viewer, long long userId);

// A work as `WorkDetaile` reads it; an empty object when the work does not exist or was deleted.
// Long lists leave out the base64 work file, which the work's detail always carries.
Json workJson(Database& db, long long workId, long long viewer, bool withCanvas = true);
bool workExists(Database& db, long long workId);

Json commentJson(Statement& row);
Json giftLogJson(Database& db, Statement& row);

}  // namespace service
