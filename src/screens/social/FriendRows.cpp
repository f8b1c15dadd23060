/*
 * Helpers without state of their own for the friend and invitation screens: some turn service data
 * into text, order, page bounds or a room mark, the others put such results into the widgets of a
 * row. The row helpers accept missing widgets, so a screen can pass on whatever cloneOf returned.
 */
#include "screens/social/FriendRows.h"

#include <algorithm>
#include <charconv>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "engine/widgets/Text.h"
#include "platform/GameCenterManager.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace friend_rows {

namespace {

constexpr int kRequestFailed = 6;
constexpr int kSorryTitle = 26;

// Friend-count achievements: {id, most friends it counts, share of one friend}.
struct FriendCountAchievement {
    int id;
    int ceiling;
    float share;
};
// Share times ceiling is 1 in each entry (5 × 0.2, 20 × 0.05, 100 × 0.01), so a full count reports
// the whole achievement.
constexpr FriendCountAchievement kFriendCountAchievements[] = {
    {30, 5, 0.2f}, {31, 20, 0.05f}, {32, 100, 0.01f}};

// True only if the entire text is a number that fits an int: "12" passes; "", "12a" and " 12"
// fail.
bool parseWhole(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::string initialKey(const UserInfo& user) {
    return toUpper(pingyinFirstChar(user.nickname));
}

}  // namespace

// "3-2" gives the title of table row 3, counted from 0, then "2" and the suffix. The row is
// checked against the table before it is used as an index.
std::string serviceLevelText(const std::string& level) {
    const std::vector<std::string> parts = split(level, "-");
    int row = 0;
    int subLevel = 0;
    if (parts.size() != 2 || !parseWhole(parts[0], row) || !parseWhole(parts[1], subLevel)) return {};
    const auto& table = AssetManager::getInstance()->levelTable();
    if (row < 0 || row >= static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(row)].title + std::to_string(subLevel) +
           getMessage(msg::LevelSuffix);
}

void sortByInitial(std::vector<UserInfo>& friends) {
    for (std::size_t i = 0; i + 1 < friends.size(); ++i) {
        for (std::size_t j = i + 1; j < friends.size(); ++j) {
            // Strictly greater, so equal initials are not swapped directly. A swap across them can
            // still reverse them: B1, B2, A becomes A, B2, B1. Keys are recomputed at each
            // comparison, so the cost grows with the square of the list.
            if (initialKey(friends[i]) > initialKey(friends[j])) std::swap(friends[i], friends[j]);
        }
    }
}

void reportFriendCount(int count) {
    for (const auto& achievement : kFriendCountAchievements) {
        // Ten friends skip the first entry, being over 5, and report 0.5 and 0.1 for the other
        // two. A count of 0 or above 100 reports nothing.
        if (count >= 1 && count <= achievement.ceiling)
            GameCenterManager::getInstance()->reportAchievement(
                achievement.id, static_cast<float>(count) * achievement.share);
    }
}

// Of 12 results, page 0 is [0, 5) with a next button and page 2 is [10, 12) without. A page past
// the end gives an empty window, and a negative page counts as 0.
SearchWindow searchWindow(int total, int page, bool searchResults) {
    if (!searchResults) return {0, total, true};
    SearchWindow window;
    window.first = std::min(std::max(page, 0) * kUsersPerPage, total);
    window.end = std::min(window.first + kUsersPerPage, total);
    window.showNext = total > (std::max(page, 0) + 1) * kUsersPerPage;
    return window;
}

RoomMark roomMarkOf(int userId, const GameInfo& room) {
    auto listed = [userId](const std::vector<UserInfo>& users) {
        return std::any_of(users.begin(), users.end(),
                           [userId](const UserInfo& user) { return user.userid == userId; });
    };
    // The players are checked first, so a user on both lists counts as playing.
    if (listed(room.userlist)) return RoomMark::Playing;
    if (listed(room.invitelist)) return RoomMark::Invited;
    return RoomMark::None;
}

void fillUserRow(BaseLayer& screen, Widget* row, const std::string& avatar, const std::string& nickname,
                 int userId, const std::string& level) {
    if (!row) return;
    screen.setImageHelper("avar", avatar, row);
    screen.setTextHelper("nickname", nickname, false, row);
    screen.setTextHelper("id", std::to_string(userId), false, row);
    screen.setTextHelper("level", serviceLevelText(level), false, row);
}

// Status and button exclude each other: one is shown exactly when the other is hidden.
void showRoomMark(BaseLayer& screen, Widget* status, Widget* button, RoomMark mark) {
    constexpr int kPlaying = 54;
    constexpr int kInvited = 53;
    const bool marked = mark != RoomMark::None;
    if (status) {
        status->setVisible(marked);
        if (marked)
            screen.setTextHelper(dynamic_cast<engine::ui::Text*>(status),
                                 getMessage(mark == RoomMark::Playing ? kPlaying : kInvited));
    }
    if (button) button->setVisible(!marked);
}

Widget* cloneOf(const engine::RefPtr<Widget>& model) {
    if (!model) return nullptr;
    Widget* copy = model->clone();
    // The copy is shown explicitly, whatever visibility the template has.
    copy->setVisible(true);
    return copy;
}

void showRequestFailed() {
    ShowMessageBox(getMessage(kRequestFailed), getMessage(kSorryTitle), kBoxNotice);
}

int currentRoomId() {
    return DataManager::getInstance()->currentGame.info.gameid;
}

}  // namespace friend_rows
