// The rules the friend and invitation screens share: level texts from the service, the friends'
// order, the five-a-page window, room marks, friend events and the friend-count achievements.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/Achievements.h"
#include "data/AssetManager.h"
#include "screens/social/FriendRows.h"
#include "screens/social/NewFriendLayer.h"
#include "util/MessageTable.h"

namespace {

// These tests call the rules behind the friend screens directly on hand-built values, without a
// running game or service. The two helpers keep the cases short: one makes a user from the id and
// nickname that the rules look at, the other turns a result back into ids so that order can be
// compared. The level test also needs the asset tables, which the fixture loads once for the whole
// suite.
UserInfo user(int id, const std::string& nickname) {
    UserInfo info;
    info.userid = id;
    info.nickname = nickname;
    return info;
}

std::vector<int> idsOf(const std::vector<UserInfo>& users) {
    std::vector<int> ids;
    for (const auto& entry : users) ids.push_back(entry.userid);
    return ids;
}

class FriendRows : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { AssetManager::getInstance()->init(); }
};

TEST_F(FriendRows, ServiceLevelsReadAsTitleSubLevelAndSuffix) {
    const auto& table = AssetManager::getInstance()->levelTable();
    // The expected texts are built from table[3] and table[0], so the test stops here when the
    // table is too short to index.
    ASSERT_GT(table.size(), 4u);
    // The first number is a zero-based index into the level table and the second is copied as it
    // stands: "3-2" gives the title at index 3, then "2", then message 112.
    EXPECT_EQ(friend_rows::serviceLevelText("3-2"), table[3].title + "2" + getMessage(112));
    EXPECT_EQ(friend_rows::serviceLevelText("0-1"), table[0].title + "1" + getMessage(112));
    for (const char* odd : {"3", "3-2-1", "", "-", "3-", "a-2", "-1-2", "99999-1"}) {
        EXPECT_EQ(friend_rows::serviceLevelText(odd), "") << odd;
    }
    EXPECT_EQ(friend_rows::serviceLevelText(std::to_string(table.size()) + "-1"), "") << "one past the table";
}

TEST_F(FriendRows, FriendsGoByTheInitialOfTheirNicknames) {
    std::vector<UserInfo> friends = {user(1, "zhang"), user(2, "Li"), user(3, "wang")};
    friend_rows::sortByInitial(friends);
    EXPECT_EQ(idsOf(friends), (std::vector<int>{2, 3, 1}));

    // Equal keys never swap with each other, yet an exchange with a smaller key reorders them.
    std::vector<UserInfo> equalKeys = {user(1, "Bo"), user(2, "bo"), user(3, "Al")};
    // The initials are compared without regard to case, so "Bo" and "bo" tie. Exchanging "Al" with
    // the first entry moves user 1 to the end and gives 3, 2, 1, where a stable sort would give 3,
    // 1, 2.
    friend_rows::sortByInitial(equalKeys);
    EXPECT_EQ(idsOf(equalKeys), (std::vector<int>{3, 2, 1}));
}

TEST_F(FriendRows, SearchResultsShowFiveAPageAndSuggestionsAll) {
    const struct {
        int total, page;
        bool results;
        friend_rows::SearchWindow expected;
    } cases[] = {
        {12, 0, true, {0, 5, true}}, {12, 1, true, {5, 10, true}},  {12, 2, true, {10, 12, false}},
        {10, 0, true, {0, 5, true}}, {10, 1, true, {5, 10, false}}, {7, 1, true, {5, 7, false}},
        {0, 0, true, {0, 0, false}}, {3, 4, true, {3, 3, false}},   {8, 3, false, {0, 8, true}},
        {0, 2, false, {0, 0, true}},
    };
    // Results start at page * 5, held to the total, and end at most five later; the next button
    // shows while entries remain. With 12 found, page 2 covers 10 to 12 and offers no next, and
    // page 4 of 3 is the empty window 3 to 3. Suggestions ignore the page.
    for (const auto& c : cases) {
        const auto window = friend_rows::searchWindow(c.total, c.page, c.results);
        EXPECT_EQ(window.first, c.expected.first) << c.total << " " << c.page;
        EXPECT_EQ(window.end, c.expected.end) << c.total << " " << c.page;
        EXPECT_EQ(window.showNext, c.expected.showNext) << c.total << " " << c.page;
    }
}

TEST_F(FriendRows, APlayerIsMarkedBeforeAnInvitedUser) {
    GameInfo room;
    room.userlist = {user(1, "a"), user(2, "b")};
    room.invitelist = {user(2, "b"), user(3, "c")};
    // User 2 stands in both lists, and playing wins over invited.
    EXPECT_EQ(friend_rows::roomMarkOf(2, room), friend_rows::RoomMark::Playing);
    EXPECT_EQ(friend_rows::roomMarkOf(3, room), friend_rows::RoomMark::Invited);
    EXPECT_EQ(friend_rows::roomMarkOf(4, room), friend_rows::RoomMark::None);
}

TEST_F(FriendRows, FriendEventsHaveTheirTextsAndUnknownKindsNone) {
    EXPECT_EQ(friendEventText(-2), getMessage(207));
    EXPECT_EQ(friendEventText(1), getMessage(64));
    EXPECT_EQ(friendEventText(4), getMessage(66));
    // Equal texts could both be empty, so this proves that the table really holds a message.
    EXPECT_FALSE(friendEventText(1).empty());
    EXPECT_EQ(friendEventText(5), "");
    EXPECT_EQ(friendEventText(-1), "");
}

TEST_F(FriendRows, FriendCountsReportTheAchievementsTheyReach) {
    std::vector<std::pair<int, float>> reported;
    setAchievementSink([&](int id, float fraction) { reported.emplace_back(id, fraction); });
    friend_rows::reportFriendCount(6);
    // Six friends give 0.3 and 0.06, which are shares of 20 and of 100.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, 31);
    EXPECT_FLOAT_EQ(reported[0].second, 0.3f);
    EXPECT_EQ(reported[1].first, 32);
    EXPECT_FLOAT_EQ(reported[1].second, 0.06f);
    reported.clear();
    friend_rows::reportFriendCount(1);
    EXPECT_EQ(reported.size(), 3u);
    reported.clear();
    friend_rows::reportFriendCount(0);
    friend_rows::reportFriendCount(150);
    EXPECT_TRUE(reported.empty());
    // The sink holds a reference to the local vector, so it has to be taken off before the test
    // returns.
    setAchievementSink(nullptr);
}

}  // namespace
