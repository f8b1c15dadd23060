#pragma once
// What the friend and invitation screens share: the level text of a service level "n-m", the order
// of a friend list, the five-a-page window of a search, a user's mark in the current room, the
// row filling, and the standard box of their failed requests.
#include <string>
#include <vector>

#include "records/RoomRecords.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace friend_rows {

// "n-m" as the service writes a user's painting level: the title of level row n, then m and the
// level suffix. Anything else, or a row the level table lacks, gives the empty text.
std::string serviceLevelText(const std::string& level);

// Orders friends by the upper-cased initial of their nicknames. The exchange sort matches the
// order the other clients show: equal keys never swap with each other, yet the result is not stable.
void sortByInitial(std::vector<UserInfo>& friends);

// Reports the friend-count achievements for a list of `count` friends.
void reportFriendCount(int count);

// The users a search shows five at a time.
struct SearchWindow {
    int first = 0;
    int end = 0;  // one past the last
    bool showNext = false;
};
inline constexpr int kUsersPerPage = 5;
// A page of search results shows at most five of `total` users and the next button while more
// follow; a page of suggestions shows every user the service sent and always the next button.
SearchWindow searchWindow(int total, int page, bool searchResults);

// A user's place in the current room.
enum class RoomMark { Playing, Invited, None };
RoomMark roomMarkOf(int userId, const GameInfo& room);

// Fills the avatar, nickname, id and level of a friend or invitation row.
void fillUserRow(BaseLayer& screen, Widget* row, const std::string& avatar, const std::string& nickname,
                 int userId, const std::string& level);

// Shows a row's room mark: the status text when the user plays or is invited, else the button.
void showRoomMark(BaseLayer& screen, Widget* status, Widget* button, RoomMark mark);

// Clones a kept template into a visible row part; null when the template is gone.
Widget* cloneOf(const engine::RefPtr<Widget>& model);

// The box these screens show when one of their requests failed.
void showRequestFailed();

// The room the colouring screen plays in, 0 when none.
int currentRoomId();

}  // namespace friend_rows
