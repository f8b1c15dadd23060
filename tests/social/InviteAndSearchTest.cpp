// Finding users and inviting them into a room against the local service: the user search rows with
// their follow buttons, and the three invitation tabs with their marks for players and invited users.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/SearchUserLayer.h"
#include "social/FriendJourney.h"

namespace {

using namespace friend_journey;

using FindingUsers = SignedIn;

// One row is followed through its whole life here: found, followed, unfollowed, then handed to
// other users by later searches. The steps build on each other, since several waits are only
// meaningful because of what the list showed just before.
TEST_F(FindingUsers, SearchRowsFollowAndNeverOfferToFollowTheOwnUser) {
    ASSERT_NE(g_SearchUserLayer, nullptr);
    SearchUserLayer& screen = *g_SearchUserLayer;
    screen.attachUnlessAttached();
    driver.step(2);
    screen.SearchUserAndUpdateList("an");
    // The rows come with the service's answer, so the wait looks at the list itself and not at a
    // fixed number of frames.
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(screen, "ListView_main").size() >= 3; }, kAnswerFrames));
    const std::size_t found = rowsOf(screen, "ListView_main").size();
    // While there are results the label holds a single space, not an empty string.
    EXPECT_EQ(screen.getTextHelper("nodata"), " ");
    // This pointer serves both follow taps and the layout checks, so it has to stay valid until
    // the next search.
    Widget* row = rowWith(screen, "ListView_main", "fensinickname", "Ana Ferreira");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(screen.getTextHelper("fensilevel", row).empty());
    EXPECT_FALSE(screen.getTextHelper("fensiwealthlevel", row).empty());
    ASSERT_TRUE(idle(driver));
    driver.step(90);
    driver.saveScreenshot("SearchUserLayer");

    // Following shows the new state on the row and the service keeps it.
    const long long ana = db.userNamed("Ana Ferreira");
    Widget* image = screen.findInUI("Image_guanzhu", row);
    ASSERT_NE(image, nullptr);
    // The picture's tag carries the follow state: 0 while the user is not followed, another value
    // once they are. Both waits below read it.
    EXPECT_EQ(image->getTag(), 0);
    ASSERT_TRUE(tapOn(driver, screen, "Button_fensiguanzhu", row));
    ASSERT_TRUE(driver.stepUntil([&] { return image->getTag() != 0; }, kAnswerFrames));
    // Counting rows, and expecting exactly one, also catches a single tap that stores the follow
    // twice.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM follows WHERE follower = " + std::to_string(me) +
                        " AND followee = " + std::to_string(ana)),
              1);

    // The follow picture keeps its own shape: the following pill is not squeezed into the follow
    // icon's square, and it stays centred in its button, clear of the name and levels.
    const auto expectPictureFits = [&](const char* state) {
        // The lambda runs once for each state, so the trace tells which of the two runs failed.
        SCOPED_TRACE(state);
        Widget* button = screen.findInUI("Button_fensiguanzhu", row);
        Widget* avatar = screen.findInUI("Button_fensiaver", row);
        // A failing ASSERT returns from the lambda only, not from the test, and it compiles only
        // because the lambda returns nothing.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(image->getContentSize(), image->getNaturalSize());
        // The box is measured in the button's own space: its edges must lie between 0 and the
        // button's width, its middle at half of it. In a button 80 wide, the picture's middle has
        // to be at 40.
        const engine::Rect box = image->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_LE(box.getMaxX(), button->getContentSize().width);
        EXPECT_FLOAT_EQ(box.getMidX(), button->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(box.getMidY(), button->getContentSize().height / 2);
        // Both boxes must be in the same coordinate space for this to mean that the avatar ends
        // before the button begins.
        EXPECT_LE(avatar->getBoundingBox().getMaxX(), button->getBoundingBox().getMinX());
    };
    // Being wider than tall is asked of the following picture alone, which is why this check stays
    // outside the shared lambda.
    EXPECT_GT(image->getContentSize().width, image->getContentSize().height);
    expectPictureFits("following");
    driver.step(30);
    driver.saveScreenshot("SearchUserLayer_following");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_fensiguanzhu", row));
    ASSERT_TRUE(driver.stepUntil([&] { return image->getTag() == 0; }, kAnswerFrames));
    expectPictureFits("not following");

    // The own user's row shows no follow button; a later search reuses that row for someone else,
    // who can be followed again.
    const std::string ownName = DataManager::getInstance()->GetLocalUserInfo().nickname;
    // Without a name the search below could not single out the own user.
    ASSERT_FALSE(ownName.empty());
    ASSERT_TRUE(idle(driver));
    screen.SearchUserAndUpdateList(ownName);
    // The earlier search left at least three rows, so a count of one can only come from the new
    // answer.
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(screen, "ListView_main").size() == 1; }, kAnswerFrames));
    Widget* own = rowsOf(screen, "ListView_main")[0];
    EXPECT_FALSE(shownOn(screen, "Image_guanzhu", own));
    // Hiding the picture alone would leave a button that still reacts to touches, so both are
    // checked.
    EXPECT_FALSE(screen.findInUI("Button_fensiguanzhu", own)->isTouchEnabled());
    ASSERT_TRUE(idle(driver));
    screen.SearchUserAndUpdateList("Noah");
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const auto rows = rowsOf(screen, "ListView_main");
            // The list already holds one row from the own user's search. The count alone would
            // pass at once on that old row, so the name has to match as well.
            return rows.size() == 1 && screen.getTextHelper("fensinickname", rows[0]) == "Noah Kim";
        },
        kAnswerFrames));
    Widget* reused = rowsOf(screen, "ListView_main")[0];
    // The same widget now stands for another user, so whatever was hidden or switched off for the
    // own user must have been undone.
    EXPECT_EQ(reused, own);
    EXPECT_TRUE(shownOn(screen, "Image_guanzhu", reused));
    EXPECT_TRUE(screen.findInUI("Button_fensiguanzhu", reused)->isTouchEnabled());

    // Nothing found: the rows hide and the screen says so.
    ASSERT_TRUE(idle(driver));
    screen.SearchUserAndUpdateList("zzqqxx");
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(screen, "ListView_main").empty(); }, kAnswerFrames));
    EXPECT_EQ(screen.getTextHelper("nodata"), "Nothing found");
    EXPECT_GE(found, 3u);
}

// Walks the three tabs in one sitting: Chen is invited from the friends tab and then seen in the
// recent tab, Noah is invited from the search tab. Room, request count and recent list carry over
// from tab to tab, so the order of the steps matters.
TEST_F(FindingUsers, FriendsAndFoundUsersAreInvitedIntoTheRoom) {
    const long long chen = db.userNamed("Chen Wei"), noah = db.userNamed("Noah Kim");
    // The friendships are written straight into the database, and before the tab refreshes, so
    // that its answer already holds both friends.
    ASSERT_TRUE(db.befriend(me, chen));
    ASSERT_TRUE(db.befriend(me, noah));
    DataManager* hub = DataManager::getInstance();
    ProtocolManager::getInstance()->SendCreateGame("101");
    // A game id other than 0 is the sign that the service has created the room; the invitations
    // need that id.
    ASSERT_TRUE(driver.stepUntil([&] { return hub->currentGame.info.gameid != 0; }, kAnswerFrames));
    const int room = hub->currentGame.info.gameid;
    hub->newApplyCount = 3;

    InviteLayer& friends = *g_InviteLayer;
    friends.attachUnlessAttached();
    friends.Refresh();
    ASSERT_TRUE(settled(driver, friends));
    // A settled screen may still wait for its rows, so the two friends get a wait of their own.
    ASSERT_TRUE(
        driver.stepUntil([&] { return rowsOf(friends, "ListView_friends").size() == 2; }, kAnswerFrames));
    EXPECT_TRUE(shownOn(friends, "Image_newfriendnum"));
    EXPECT_EQ(friends.getTextHelper("newfriendnum"), "3");
    EXPECT_EQ(friends.getTextHelper("myfriend"), "Friends");
    EXPECT_FALSE(shownOn(friends, "Text_nofriendmess"));
    Widget* chenRow = rowWith(friends, "ListView_friends", "nickname", "Chen Wei");
    ASSERT_NE(chenRow, nullptr);
    EXPECT_TRUE(shownOn(friends, "Button_invite", chenRow));
    driver.step(90);
    driver.saveScreenshot("InviteLayer");

    // An invitation: the room lists the friend as invited and the friend joins the recent tab.
    const int countedBefore = UserStatManager::getInstance()->stat_data.history.invite_type[2];
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, friends, "Button_invite", chenRow));
    ASSERT_TRUE(driver.stepUntil([] { return boxShows("Invitation sent."); }, kAnswerFrames));
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.history.invite_type[2], countedBefore + 1);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM invitations WHERE roomid = " + std::to_string(room) +
                        " AND invitee = " + std::to_string(chen)),
              1);
    ASSERT_TRUE(closeBox(driver));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            // The row is looked up afresh on each try and chenRow is not used again, so the check
            // also holds if the list is rebuilt after the invitation.
            Widget* row = rowWith(friends, "ListView_friends", "nickname", "Chen Wei");
            return row && friends.getTextHelper("invite", row) == "Invited" &&
                   !shownOn(friends, "Button_invite", row);
        },
        kAnswerFrames));
    // This is a reference to the saved list, not a copy, so the check after Noah's invitation sees
    // the new entry through it. New entries are added at the back.
    const auto& recent = SaveManager::getInstance()->setting.recentInvite;
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back().userid, chen);

    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, friends, "Button_latestinvite"));
    LatestInviteLayer& latest = *g_LatestInviteLayer;
    ASSERT_TRUE(settled(driver, latest));
    // Without a parent the friends tab is off the scene: the tabs replace each other and don't
    // pile up.
    EXPECT_FALSE(friends.getParent());
    std::vector<Widget*> recentRows = rowsOf(latest, "ListView_latestinvite");
    ASSERT_FALSE(recentRows.empty());
    EXPECT_EQ(latest.getTextHelper("nickname", recentRows[0]), "Chen Wei");
    EXPECT_EQ(latest.getTextHelper("invite", recentRows[0]), "Invited");
    EXPECT_FALSE(shownOn(latest, "Text_nolatestinvite"));
    // The hub's count of friend requests reaches the open tab's Friends label too.
    makeScreen(g_OnlineModeMainLayer);
    // This call carries the request count to whichever tab is open; the hub itself needn't be on
    // the scene.
    g_OnlineModeMainLayer->initUserInfo();
    EXPECT_TRUE(shownOn(latest, "Image_newfriendnum"));
    EXPECT_EQ(latest.getTextHelper("newfriendnum"), "3");
    driver.step(90);
    driver.saveScreenshot("LatestInviteLayer");

    // The search tab: a found user is invited from there, counted as found by a search.
    ASSERT_TRUE(tapOn(driver, latest, "Button_searchfriend"));
    SearchAndInviteLayer& search = *g_SearchAndInviteLayer;
    ASSERT_TRUE(settled(driver, search));
    EXPECT_FALSE(latest.getParent());
    hub->newApplyCount = 0;
    g_OnlineModeMainLayer->initUserInfo();
    EXPECT_FALSE(shownOn(search, "Image_newfriendnum"));
    // At zero the label is emptied and doesn't read "0".
    EXPECT_EQ(search.getTextHelper("newfriendnum"), "");
    // The tap gives the box the focus, and the typed text needs it.
    ASSERT_TRUE(tapOn(driver, search, "EditBox_idornickname"));
    driver.step(2);
    driver.type("Noah");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, search, "Button_search"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return search.showsSearchResults() &&
                   rowWith(search, "ListView_searchlist", "nickname", "Noah Kim");
        },
        kAnswerFrames));
    // Read once the results are up and before the invite tap, so it shows the kind the search has
    // set for the coming invitation.
    EXPECT_EQ(UserStatManager::getInstance()->inviteType, 0);
    Widget* noahRow = rowWith(search, "ListView_searchlist", "nickname", "Noah Kim");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, search, "Button_invite", noahRow));
    ASSERT_TRUE(driver.stepUntil([] { return boxShows("Invitation sent."); }, kAnswerFrames));
    ASSERT_TRUE(closeBox(driver));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            Widget* row = rowWith(search, "ListView_searchlist", "nickname", "Noah Kim");
            return row && search.getTextHelper("invite", row) == "Invited";
        },
        kAnswerFrames));
    EXPECT_EQ(recent.back().userid, noah);
    driver.step(90);
    driver.saveScreenshot("SearchAndInviteLayer");

    // The own user plays in the room: found by a search, the row says so and offers no invitation.
    ASSERT_TRUE(idle(driver));
    // Sets the field's text directly and so replaces the "Noah" typed before.
    search.setTextField("idornickname", hub->GetLocalUserInfo().nickname);
    ASSERT_TRUE(tapOn(driver, search, "Button_search"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const auto rows = rowsOf(search, "ListView_searchlist");
            // Noah's search may have left a single row too. Its text was "Invited", so "In the
            // room" proves that the new answer has arrived.
            return rows.size() == 1 && search.getTextHelper("invite", rows[0]) == "In the room";
        },
        kAnswerFrames));
    EXPECT_FALSE(shownOn(search, "Button_invite", rowsOf(search, "ListView_searchlist")[0]));

    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, search, "Button_myfriend"));
    ASSERT_TRUE(settled(driver, friends));
    EXPECT_FALSE(search.getParent());
}

}  // namespace
