// The web pages of the service that the game opens in its web view: a painting album, a shared
// work, the invitation page and the ladder rules. Every text that users wrote is escaped.
#pragma once

#include <map>
#include <string>

#include "Database.h"

namespace service {

// "&", "<", ">", quotes become entities.
std::string htmlEscape(const std::string& text);

std::string albumPage(Database& db, long long albumId);
std::string sharePage(Database& db, long long userId, const std::string& picture, long long level);
std::string invitationPage(Database& db, long long userId);
std::string ladderRulesPage();
// The page from which a player invites friends: its button opens the game's invitation share panel.
std::string inviteFriendsPage(Database& db, long long userId);

}  // namespace service
