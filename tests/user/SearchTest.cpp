// The search screen against the local service: opened from the feed's search button, it lists
// works for an empty text, for a picture's name and for words, says so when nothing is found, and
// hands user searches to the user results that are plugged into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/widgets/EditBox.h"
#include "net/HTTPManager.h"
#include "screens/feed/FindLayer.h"
#include "screens/social/SearchUserLayer.h"
#include "screens/user/SearchUserAndWorkLayer.h"
#include "screens/user/SearchWorkLayer.h"
#include "support/GameDriver.h"
#include "ui/MainLayer.h"
#include "user/UserJourney.h"

using user_journey::kAnswerFrames;

namespace {

bool answered(testing_support::GameDriver& driver) {
    return driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; },
                            kAnswerFrames) &&
           user_journey::idle(driver);
}

// Types a text into the search box and sends it with the keyboard's return.
void searchFor(testing_support::GameDriver& driver, const std::string& text) {
    auto* box = g_SearchUserAndWorkLayer->findAs<engine::ui::EditBox>("EditBox_searchcontent");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(user_journey::tapOn(driver, *g_SearchUserAndWorkLayer, "EditBox_searchcontent"));
    box->setText("");
    driver.type(text);
    driver.pressKey(engine::KeyCode::Enter);
    driver.step(20);  // the search goes out a moment after the return
    ASSERT_TRUE(answered(driver));
}

// Signs in and waits for the feed, the screen the search is opened from.
bool onTheFeed(testing_support::GameDriver& driver, const testing_support::LocalService& service) {
    if (!driver.startGame(service) || !driver.signIn()) return false;
    g_MainLayer->attachUnlessAttached();
    return driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames) && answered(driver);
}

}  // namespace

TEST(Search, FindsWorksByPictureNameAndWordsFromTheFeedsButton) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onTheFeed(driver, service)) << driver.error();

    ASSERT_TRUE(user_journey::tapOn(driver, *g_FindLayer, "Button_search_top"));
    ASSERT_TRUE(driver.stepUntil([] { return g_SearchUserAndWorkLayer->getParent() != nullptr; }, 10));
    ASSERT_TRUE(answered(driver));
    driver.step(40);
    // It opens on the users; the found users' screen sits in its panel.
    EXPECT_EQ(g_SearchUserAndWorkLayer->mode(), SearchMode::Users);
    EXPECT_TRUE(g_SearchUserLayer->isVisible());
    driver.saveScreenshot("SearchUserAndWorkLayer_users");
    // The works tab: an empty text lists every work.
    ASSERT_TRUE(user_journey::tapOn(driver, *g_SearchUserAndWorkLayer, "Button_work",
                                    g_SearchUserAndWorkLayer->findInUI("Panel_searchhead")));
    driver.step(20);
    ASSERT_TRUE(answered(driver));
    driver.step(40);
    EXPECT_EQ(g_SearchUserAndWorkLayer->mode(), SearchMode::Works);
    EXPECT_FALSE(g_SearchUserLayer->isVisible());
    EXPECT_EQ(g_SearchUserAndWorkLayer->getPositionX(), 0.0f) << "the screen rests where it slid to";
    EXPECT_TRUE(g_SearchWorkLayer->isVisible());
    EXPECT_GT(g_SearchWorkLayer->cardList().ids().size(), 0u);
    driver.saveScreenshot("SearchUserAndWorkLayer_works");

    // A picture's name finds that picture's works.
    const WorkDetaile* some =
        DataManager::getInstance()->getWork(g_SearchWorkLayer->cardList().ids().front());
    ASSERT_NE(some, nullptr);
    const std::string pictureId = some->picid;
    const std::string name = AssetManager::getInstance()->getPictureData(pictureId).zh_name;
    ASSERT_FALSE(name.empty());
    searchFor(driver, name);
    EXPECT_EQ(g_SearchUserAndWorkLayer->lastSearchText(), name);
    ASSERT_GT(g_SearchWorkLayer->cardList().ids().size(), 0u);
    for (int id : g_SearchWorkLayer->cardList().ids()) {
        EXPECT_EQ(DataManager::getInstance()->getWork(id)->picid, pictureId);
    }

    // Words of a description find the works that carry them.
    const std::string words = some->mdesc;
    ASSERT_FALSE(words.empty());
    searchFor(driver, words);
    ASSERT_GT(g_SearchWorkLayer->cardList().ids().size(), 0u);
    for (int id : g_SearchWorkLayer->cardList().ids()) {
        const WorkDetaile* found = DataManager::getInstance()->getWork(id);
        EXPECT_NE(found->mdesc.find(words), std::string::npos) << found->mdesc;
    }
    driver.step(60);
    // A card filled again after other searches shows its sponsor in its naming strip.
    for (int id : g_SearchWorkLayer->cardList().ids()) {
        const WorkDetaile* found = DataManager::getInstance()->getWork(id);
        if (found->namingid == 0) continue;
        Widget* strip =
            g_SearchWorkLayer->findInUI("Image_guanming", g_SearchWorkLayer->cardList().rowOf(id));
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(strip->isVisible());
        EXPECT_EQ(g_SearchWorkLayer->getTextHelper("guanmingnickname", strip), found->namingnick);
    }
    driver.saveScreenshot("SearchWorkLayer_found");

    // Nothing found: no card of the search before stays, and the list says so.
    searchFor(driver, "no such thing at all");
    EXPECT_TRUE(g_SearchWorkLayer->cardList().ids().empty());
    EXPECT_EQ(g_SearchWorkLayer->cardList().look(), PagedList::Look::Empty);
    EXPECT_EQ(g_SearchWorkLayer->getTextHelper("nodata"), "Nothing found");
    driver.saveScreenshot("SearchWorkLayer_nothing");

    // The clear button empties the box and sends nothing.
    ASSERT_TRUE(user_journey::tapOn(driver, *g_SearchUserAndWorkLayer, "Button_clear"));
    EXPECT_EQ(g_SearchUserAndWorkLayer->getTextField("searchcontent"), "");
    EXPECT_EQ(HTTPManager::getInstance()->pendingCallbacks(), 0u);
}

TEST(Search, HandsUserSearchesToThePluggedInResults) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onTheFeed(driver, service)) << driver.error();
    // A stand-in for the user results: a list screen of its own that records what it was asked.
    engine::RefPtr<SearchWorkLayer> users(SearchWorkLayer::create());
    std::vector<std::string> asked;
    const UserSearchHook before =
        registerUserSearch({.screen = [&users] { return users.get(); },
                            .search = [&asked](const std::string& text) { asked.push_back(text); }});

    g_SearchUserAndWorkLayer->openFresh();
    ASSERT_TRUE(answered(driver));
    driver.step(40);
    EXPECT_EQ(g_SearchUserAndWorkLayer->mode(), SearchMode::Users);
    EXPECT_EQ(asked, std::vector<std::string>{""}) << "the first search after the slide is a user search";
    EXPECT_EQ(users->getParent(), g_SearchUserAndWorkLayer->findInUI("Panel_list"));

    // The work tab searches the same text for works and hides the user results.
    g_SearchUserAndWorkLayer->setTextField("searchcontent", "abc");
    ASSERT_TRUE(user_journey::tapOn(driver, *g_SearchUserAndWorkLayer, "Button_work",
                                    g_SearchUserAndWorkLayer->findInUI("Panel_searchhead")));
    driver.step(20);
    ASSERT_TRUE(answered(driver));
    EXPECT_EQ(g_SearchUserAndWorkLayer->mode(), SearchMode::Works);
    EXPECT_FALSE(users->isVisible());
    EXPECT_EQ(g_SearchWorkLayer->searchText(), "abc");
    auto* box = g_SearchUserAndWorkLayer->findAs<engine::ui::EditBox>("EditBox_searchcontent");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPlaceHolder(), "Picture name or words");

    // Opened again, it starts over in user mode.
    g_SearchUserAndWorkLayer->removeFromParent();
    g_SearchUserAndWorkLayer->openFresh();
    ASSERT_TRUE(answered(driver));
    driver.step(40);
    EXPECT_EQ(g_SearchUserAndWorkLayer->mode(), SearchMode::Users);
    EXPECT_EQ(asked.size(), 2u);
    registerUserSearch(before);
}
