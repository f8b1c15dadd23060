// The friend screens against the local service: the friend list in the order of the nicknames'
// initials, a swipe that uncovers delete, the friend applications answered, and a friend found and
// asked through the search.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ScrollView.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/SelectInviteFriendModeLayer.h"
#include "social/FriendJourney.h"
#include "support/ServicePlayer.h"
#include "util/MessageTable.h"

namespace {

using namespace friend_journey;

// Each test starts from a signed-in game with its own service, prepares friendships or
// applications in the database or through a second player, and then works the screens by taps and
// drags. Results are checked in the shown rows, in the shared player data and in what the service
// stored. The friend list is the usual starting point: its buttons lead to the applications and to
// the search. Answers arrive some frames after a request, so the tests wait for a visible result
// before they go on, and prepared rows have to be stored before the screen asks for them.
class Friends : public SignedIn {
  protected:
    // Opens the friend list as the online hub does: it asks for the friends, then comes in.
    void openFriendList() {
        g_OnLineModeMyFriendLayer->attachUnlessAttached();
        g_OnLineModeMyFriendLayer->refresh();
        // A fatal failure here ends only this helper, and the test goes on with its own next
        // check.
        ASSERT_TRUE(settled(driver, *g_OnLineModeMyFriendLayer));
    }
};

TEST_F(Friends, FriendsAreListedByInitialAndASwipeUncoversDelete) {
    const long long noah = db.userNamed("Noah Kim"), chen = db.userNamed("Chen Wei"),
                    ingrid = db.userNamed("Ingrid Solberg");
    // They are added as Noah, Chen, Ingrid, so the expected order Chen, Ingrid, Noah can't come
    // from the order of insertion.
    for (long long other : {noah, chen, ingrid}) ASSERT_TRUE(db.befriend(me, other));
    OnLineModeMyFriendLayer& screen = *g_OnLineModeMyFriendLayer;
    openFriendList();
    // The screen can settle before the friends have arrived, so the list is waited for separately.
    ASSERT_TRUE(driver.stepUntil([&] { return screen.shownFriends().size() == 3; }, kAnswerFrames));

    std::vector<Widget*> rows = rowsOf(screen, "ListView_friends");
    ASSERT_EQ(rows.size(), 3u);
    const char* order[] = {"Chen Wei", "Ingrid Solberg", "Noah Kim"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen.getTextHelper("nickname", rows[i]), order[i]);
    EXPECT_EQ(screen.getTextHelper("id", rows[0]), std::to_string(chen));
    EXPECT_FALSE(screen.getTextHelper("level", rows[0]).empty());
    EXPECT_FALSE(shownOn(screen, "Text_nofriend"));
    driver.step(90);
    driver.saveScreenshot("OnLineModeMyFriendLayer");

    // A slide to the left opens the row on its delete button; touching another row closes it.
    auto* first = screen.findAs<engine::ui::ScrollView>("ScrollView_frienddetail", rows[0]);
    auto* second = screen.findAs<engine::ui::ScrollView>("ScrollView_frienddetail", rows[1]);
    ASSERT_NE(first, nullptr);
    // The lookup goes by name only, and the checks below expect it to be the first row's view that
    // the drag moves.
    const engine::Vec2 centre = driver.centreOf("ScrollView_frienddetail");
    driver.drag(centre, centre - engine::Vec2(220, 0));
    driver.step(20);
    EXPECT_TRUE(first->isSwipeOpen());
    // The row comes to rest at -120, although the drag went 220 to the left.
    EXPECT_FLOAT_EQ(first->getInnerContainerPosition().x, -120.0f);
    driver.saveScreenshot("OnLineModeMyFriendLayer_delete");
    const engine::Size size = second->getContentSize();
    // All rows use the same widget name, so the second row's centre is worked out from its own
    // widget.
    const engine::Vec2 secondCentre = second->convertToWorldSpace({size.width / 2, size.height / 2});
    // This one drag checks two rules: touching the second row closes the first, and 30 is too
    // short to open the second.
    driver.drag(secondCentre, secondCentre - engine::Vec2(30, 0));
    driver.step(20);
    EXPECT_FALSE(first->isSwipeOpen());
    EXPECT_FALSE(second->isSwipeOpen()) << "a short slide closes again";

    // Delete asks the service at once and reloads the list.
    driver.drag(centre, centre - engine::Vec2(220, 0));
    // The first row was closed by the touch on the second, so it is opened again to bring its
    // delete button within reach.
    driver.step(20);
    ASSERT_TRUE(idle(driver));
    // Passing the row limits the search to it, because each friend's row has a delete button of
    // the same name.
    ASSERT_TRUE(tapOn(driver, screen, "Button_deletefriend", rows[0]));
    ASSERT_TRUE(driver.stepUntil([] { return boxShows("Deleted."); }, kAnswerFrames));
    EXPECT_FALSE(db.areFriends(me, chen));
    ASSERT_TRUE(driver.stepUntil([&] { return screen.shownFriends().size() == 2; }, kAnswerFrames));
    // The rows are fetched again, since the earlier vector still holds the three from before the
    // delete.
    EXPECT_EQ(screen.getTextHelper("nickname", rowsOf(screen, "ListView_friends")[0]), "Ingrid Solberg");
}

TEST_F(Friends, TheOnlineHubOpensTheFriendListWithTheRequestBadge) {
    ASSERT_TRUE(db.befriend(me, db.userNamed("Fatima Zahra")));
    ASSERT_TRUE(db.applyFor(db.userNamed("Mateo Rossi"), me, 1000));
    // The count is set by hand before the hub opens, so that its badge has a 1 to show.
    DataManager::getInstance()->newApplyCount = 1;
    openOnlineHub();
    ASSERT_NE(g_OnlineModeMainLayer, nullptr);
    OnlineModeMainLayer& hub = *g_OnlineModeMainLayer;
    ASSERT_TRUE(settled(driver, hub));
    EXPECT_EQ(hub.getTextHelper("newinvitefriend"), "1");
    EXPECT_EQ(hub.getTextHelper("requests"), "New friend requests");
    // The entry is run directly instead of being tapped, and the wait below covers both the
    // opening of the list and the arrival of its friend.
    hub.runEntry(OnlineModeMainLayer::Friends);
    OnLineModeMyFriendLayer& list = *g_OnLineModeMyFriendLayer;
    ASSERT_TRUE(
        driver.stepUntil([&] { return list.isOpen() && list.shownFriends().size() == 1; }, kAnswerFrames));
    EXPECT_EQ(list.shownFriends()[0].nickname, "Fatima Zahra");
    ASSERT_TRUE(settled(driver, list));
    // This is called on the hub but checked on the friend list, whose own badge has to show the
    // same count.
    hub.initUserInfo();
    EXPECT_TRUE(shownOn(list, "Image_newfriendnum"));
    EXPECT_EQ(list.getTextHelper("newfriendnum"), "1");
}

TEST_F(Friends, ApplicationsAreAnsweredAndTheFriendListFollows) {
    const long long amara = db.userNamed("Amara Okafor"), haruto = db.userNamed("Haruto Sato"),
                    lukas = db.userNamed("Lukas Brandt");
    // Amara applies at 1000 and Haruto at 2000, while the event for Lukas is dated 500. The
    // expected order Amara, Haruto, Lukas therefore shows that applications run from earliest to
    // latest and that events follow them, even one older than both.
    ASSERT_TRUE(db.applyFor(amara, me, 1000));
    ASSERT_TRUE(db.applyFor(haruto, me, 2000));
    // Lukas answered an application of the player's earlier.
    ASSERT_TRUE(db.run("INSERT INTO friend_events (userid, other, event_enum, applyid, time) VALUES (" +
                       std::to_string(me) + ", " + std::to_string(lukas) + ", 1, 0, 500)"));
    openFriendList();
    OnLineModeMyFriendLayer& list = *g_OnLineModeMyFriendLayer;
    EXPECT_TRUE(shownOn(list, "Text_nofriend"));
    // A count other than zero is needed here to show that opening the applications clears it.
    DataManager::getInstance()->newApplyCount = 2;

    ASSERT_TRUE(tapOn(driver, list, "Button_newfriend"));
    NewFriendLayer& screen = *g_NewFriendLayer;
    ASSERT_TRUE(settled(driver, screen));
    EXPECT_EQ(DataManager::getInstance()->newApplyCount, 0);
    std::vector<Widget*> rows = rowsOf(screen, "ListView_newfriendlist");
    ASSERT_EQ(rows.size(), 3u);
    // The service sends the latest first; the earliest application comes first here.
    EXPECT_EQ(screen.getTextHelper("nickname", rows[0]), "Amara Okafor");
    EXPECT_EQ(screen.getTextHelper("nickname", rows[1]), "Haruto Sato");
    EXPECT_EQ(screen.getTextHelper("applymess", rows[0]), "Wants to be your friend");
    EXPECT_EQ(screen.getTextHelper("nickname", rows[2]), "Lukas Brandt");
    EXPECT_EQ(screen.getTextHelper("mes", rows[2]), "Accepted your request");
    EXPECT_EQ(screen.findInUI("Button_accept", rows[2]), nullptr) << "an event has no buttons";
    EXPECT_FALSE(shownOn(screen, "Text_nonewfriend"));
    driver.step(90);
    driver.saveScreenshot("NewFriendLayer");

    // The counter is compared with its value before the tap, so the check doesn't depend on what
    // was counted earlier. Index 2 is the one that accepting an application raises.
    const int acceptedBefore = UserStatManager::getInstance()->stat_data.history.addfriend_type[2];
    ASSERT_TRUE(tapOn(driver, screen, "Button_accept", rows[0]));
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(screen, "ListView_newfriendlist").size() == 2; },
                                 kAnswerFrames));
    EXPECT_TRUE(db.areFriends(me, amara));
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.history.addfriend_type[2], acceptedBefore + 1);

    // Haruto withdraws before the answer: the service refuses, the box says so and the row stays.
    ASSERT_TRUE(
        db.run("UPDATE friend_applications SET state = 3 WHERE applicant = " + std::to_string(haruto)));
    ASSERT_TRUE(idle(driver));
    // Amara's row has gone, so Haruto's is now the first.
    ASSERT_TRUE(tapOn(driver, screen, "Button_refuse", rowsOf(screen, "ListView_newfriendlist")[0]));
    ASSERT_TRUE(driver.stepUntil(
        [] { return boxShows("That did not work. Please check your connection and try again."); },
        kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("title"), "Sorry");
    EXPECT_EQ(rowsOf(screen, "ListView_newfriendlist").size(), 2u);
    // The message box has to be gone before the row beneath it can be tapped again.
    ASSERT_TRUE(closeBox(driver));

    // State 0 makes the application a waiting one again, so the same tap now succeeds and the
    // service stores state 2 for refused.
    ASSERT_TRUE(
        db.run("UPDATE friend_applications SET state = 0 WHERE applicant = " + std::to_string(haruto)));
    ASSERT_TRUE(tapOn(driver, screen, "Button_refuse", rowsOf(screen, "ListView_newfriendlist")[0]));
    // The one row left is the event about Lukas, which has no buttons to answer with.
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(screen, "ListView_newfriendlist").size() == 1; },
                                 kAnswerFrames));
    EXPECT_FALSE(db.areFriends(me, haruto));
    EXPECT_EQ(db.number("SELECT state FROM friend_applications WHERE applicant = " + std::to_string(haruto)),
              2);

    // Leaving asks again and the friend list below shows the new friend.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_back"));
    ASSERT_TRUE(driver.stepUntil([&] { return !screen.getParent() && list.shownFriends().size() == 1; },
                                 kAnswerFrames));
    // Amara alone is listed: Haruto was refused, and the event about Lukas made no friendship in
    // the database.
    EXPECT_EQ(list.shownFriends()[0].userid, amara);
    EXPECT_FALSE(shownOn(list, "Text_nofriend"));
}

// Two players over the service: one asks, the game's player accepts and later deletes, and the other
// player's own lists follow each step.
TEST_F(Friends, AnotherPlayersRequestBecomesAFriendshipOnBothSides) {
    // This player has no game of its own and talks to the service by posting requests, so its side
    // can be read without a second screen.
    testing_support::ServicePlayer other(service, "F2A0B0C0");
    ASSERT_TRUE(other.ready());
    const std::string otherName = "Painter " + std::to_string(other.userId());
    // The request has to be accepted by the service before the game opens its applications, or
    // there would be no row to answer.
    ASSERT_EQ(
        testing_support::answerCode(other.post("ApplyFriend.php", "be_apply_userid=" + std::to_string(me))),
        200);
    // Asks the service afresh on each call, so it shows the other player's list as it stands at
    // that moment. An answer without a list array gives no ids, just as an empty list does.
    auto friendIdsOf = [](const testing_support::ServicePlayer& player) {
        std::vector<int> ids;
        rapidjson::Document answer = player.post("GetMyFriendsList.php");
        if (answer.IsObject() && answer.HasMember("list") && answer["list"].IsArray()) {
            for (const auto& user : answer["list"].GetArray()) ids.push_back(user["userid"].GetInt());
        }
        return ids;
    };

    openFriendList();
    ASSERT_TRUE(tapOn(driver, *g_OnLineModeMyFriendLayer, "Button_newfriend"));
    NewFriendLayer& applications = *g_NewFriendLayer;
    ASSERT_TRUE(settled(driver, applications));
    // The row is found by the nickname, which for this player is "Painter " followed by its user
    // id.
    Widget* row = rowWith(applications, "ListView_newfriendlist", "nickname", otherName);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapOn(driver, applications, "Button_accept", row));
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf(applications, "ListView_newfriendlist").empty(); },
                                 kAnswerFrames));
    // Comparing the whole vector also shows that the friendship was stored once and with nobody
    // else. The ids in the answer are ints, hence the cast.
    EXPECT_EQ(friendIdsOf(other), (std::vector<int>{static_cast<int>(me)}));
    // The other player learns of the answer once, among its friend events.
    rapidjson::Document events = other.post("GetApplyFriendList.php");
    ASSERT_TRUE(events.IsObject() && events["list2"].IsArray() && events["list2"].Size() == 1);
    EXPECT_EQ(events["list2"][0]["minoruserid"].GetInt(), me);
    // Kind 1 is the same event that the applications screen words as "Accepted your request".
    EXPECT_EQ(events["list2"][0]["event_enum"].GetInt(), 1);

    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, applications, "Button_back"));
    OnLineModeMyFriendLayer& list = *g_OnLineModeMyFriendLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return !applications.getParent() && list.shownFriends().size() == 1; },
                                 kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    // With one friend there is one row, so the lookup by name can only find that one.
    const engine::Vec2 centre = driver.centreOf("ScrollView_frienddetail");
    driver.drag(centre, centre - engine::Vec2(220, 0));
    driver.step(20);
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, list, "Button_deletefriend"));
    ASSERT_TRUE(driver.stepUntil([&] { return list.shownFriends().empty(); }, kAnswerFrames));
    // Deleting on the game's side has to remove the friendship from the other player's list too.
    EXPECT_TRUE(friendIdsOf(other).empty());
    EXPECT_TRUE(shownOn(list, "Text_nofriend"));
}

TEST_F(Friends, AFriendIsFoundAndAskedThroughTheSearch) {
    const long long sofia = db.userNamed("Sofia Marquez");
    openFriendList();
    ASSERT_TRUE(tapOn(driver, *g_OnLineModeMyFriendLayer, "Button_invitefriend"));
    SelectInviteFriendModeLayer& chooser = *g_SelectInviteFriendModeLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return chooser.getParent() != nullptr; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    EXPECT_TRUE(shownOn(chooser, "Text_1"));
    EXPECT_FALSE(shownOn(chooser, "Text_cancel"));
    driver.saveScreenshot("SelectInviteFriendModeLayer");

    // Cancel closes it; in the second language the cancel button has a text of its own.
    ASSERT_TRUE(tapOn(driver, chooser, "Button_cancel"));
    ASSERT_TRUE(driver.stepUntil([&] { return !chooser.getParent(); }, kAnswerFrames));
    // The language is changed while the chooser is closed, and the next opening has to show the
    // other set of texts.
    MessageTable::instance().setLanguage(1);
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_OnLineModeMyFriendLayer, "Button_invitefriend"));
    ASSERT_TRUE(driver.stepUntil([&] { return chooser.getParent() != nullptr; }, kAnswerFrames));
    EXPECT_FALSE(shownOn(chooser, "Text_1"));
    EXPECT_FALSE(shownOn(chooser, "Text_1_0"));
    EXPECT_TRUE(shownOn(chooser, "Text_cancel"));
    EXPECT_EQ(chooser.getTextHelper("cancel"), getMessage(10));
    // The message table is shared, and the texts compared further down are those of the first
    // language.
    MessageTable::instance().setLanguage(0);
    ASSERT_TRUE(idle(driver));

    ASSERT_TRUE(tapOn(driver, chooser, "Button_search"));
    SearchAndAddFriendeLayer& screen = *g_SearchAndAddFriendeLayer;
    ASSERT_TRUE(settled(driver, screen));
    EXPECT_FALSE(chooser.getParent());
    // The screen opens on suggestions, which is type 1; a search by text changes it to 0. The type
    // tells which history counter a request belongs to.
    EXPECT_EQ(UserStatManager::getInstance()->addFriendType, 1);
    ASSERT_TRUE(
        driver.stepUntil([&] { return !rowsOf(screen, "ListView_searchlist").empty(); }, kAnswerFrames));
    EXPECT_TRUE(shownOn(screen, "Button_next")) << "suggestions always offer more";
    EXPECT_FALSE(shownOn(screen, "Text_notfind"));

    // An empty search asks for a text and sends nothing.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_search"));
    ASSERT_TRUE(
        driver.stepUntil([] { return boxShows("Type an ID or a nickname to search."); }, kAnswerFrames));
    ASSERT_TRUE(closeBox(driver));

    // The tap gives the edit box the focus, and the typed text goes there a few frames later.
    ASSERT_TRUE(tapOn(driver, screen, "EditBox_idornickname"));
    driver.step(2);
    driver.type("Sofia");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_search"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const auto rows = rowsOf(screen, "ListView_searchlist");
            // The suggestions already fill this list, so rows alone prove nothing; the screen must
            // also say that it shows search results.
            return screen.showsSearchResults() && rows.size() == 1 &&
                   screen.getTextHelper("nickname", rows[0]) == "Sofia Marquez";
        },
        kAnswerFrames));
    EXPECT_EQ(UserStatManager::getInstance()->addFriendType, 0);
    // One result fits on the first page, so unlike the suggestions it offers no next.
    EXPECT_FALSE(shownOn(screen, "Button_next"));
    Widget* row = rowsOf(screen, "ListView_searchlist")[0];
    EXPECT_TRUE(shownOn(screen, "Button_invite", row));
    EXPECT_FALSE(shownOn(screen, "Text_invite", row));

    // The request below comes from a text search, so the counter at index 0 is the one to rise.
    const int searchedBefore = UserStatManager::getInstance()->stat_data.history.addfriend_type[0];
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_invite", row));
    ASSERT_TRUE(driver.stepUntil([] { return boxShows("Done"); }, kAnswerFrames));
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.history.addfriend_type[0], searchedBefore + 1);
    // State 0 is an application still waiting for its answer, and there has to be exactly one.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM friend_applications WHERE applicant = " + std::to_string(me) +
                        " AND target = " + std::to_string(sofia) + " AND state = 0"),
              1);
    // The same row is looked at again: the request turns its button into a text in place, without
    // a new search.
    EXPECT_FALSE(shownOn(screen, "Button_invite", row));
    EXPECT_TRUE(shownOn(screen, "Text_invite", row));
    EXPECT_EQ(screen.getTextHelper("invite", row), "Awaiting reply");
    ASSERT_TRUE(closeBox(driver));
    driver.step(90);
    driver.saveScreenshot("SearchAndAddFriendeLayer");

    // Searched again, the service reports the request as waiting.
    ASSERT_TRUE(tapOn(driver, screen, "Button_search"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const auto rows = rowsOf(screen, "ListView_searchlist");
            // Old and new results read alike, so a different row widget is the sign that the
            // second answer has been shown.
            return rows.size() == 1 && rows[0] != row;
        },
        kAnswerFrames));
    // This row was built from the new answer, so its text comes from what the service stored and
    // not from the earlier tap.
    EXPECT_EQ(screen.getTextHelper("invite", rowsOf(screen, "ListView_searchlist")[0]), "Awaiting reply");

    // Back empties the shared result list.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, screen, "Button_back"));
    ASSERT_TRUE(driver.stepUntil([&] { return !screen.getParent(); }, kAnswerFrames));
    EXPECT_TRUE(DataManager::getInstance()->foundUsers.empty());
}

}  // namespace
