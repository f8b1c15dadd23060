// The feed against the real local service and its demo community: open the main screen, see demo
// works on the feed's cards, and pull up for the next page until the service has no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/feed/FindLayer.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/WorkSwipe.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/WebViewLayer.h"
#include "user/UserJourney.h"
#include "util/Clock.h"
#include "util/MessageTable.h"

namespace {

constexpr int kAnswerFrames = 600;
constexpr int kFeedPageSize = 10;

// Starts the game and signs in through the launch cover, which then opens the main screen.
bool startWith(testing_support::GameDriver& driver, const testing_support::LocalService& service) {
    return driver.startGame(service) && driver.signIn();
}

// The main screen shows the feed's first page and takes taps again.
bool feedShown(testing_support::GameDriver& driver) {
    g_MainLayer->attachUnlessAttached();
    return driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames) &&
           driver.stepUntil(
               [] { return !BaseScene::getClickBusy() && !HTTPManager::getInstance()->pendingCallbacks(); },
               kAnswerFrames);
}

bool settled(testing_support::GameDriver& driver) {
    return driver.stepUntil(
        [] { return !BaseScene::getClickBusy() && HTTPManager::getInstance()->pendingCallbacks() == 0; },
        kAnswerFrames);
}

// A new player, signed in, on the feed's first page with nothing left on its way.
bool onFeed(testing_support::GameDriver& driver, const testing_support::LocalService& service) {
    return startWith(driver, service) && feedShown(driver) && settled(driver);
}

}  // namespace

TEST(FindLayer, MainScreenShowsDemoWorksAndPullingUpLoadsTheNextPage) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    testing::internal::CaptureStderr();
    const bool started = startWith(driver, service);
    ASSERT_TRUE(started) << testing::internal::GetCapturedStderr() << driver.error();
    ASSERT_NE(g_MainLayer, nullptr);
    ASSERT_NE(g_FindLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Find), g_FindLayer);

    g_MainLayer->attachUnlessAttached();
    const bool filled = driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(filled) << DataManager::getInstance()->lastErrorText;
    EXPECT_NE(log.find("main screen shown"), std::string::npos);
    EXPECT_EQ(g_MainLayer->currentPage(), 0);
    EXPECT_EQ(g_FindLayer->rowCount(), kFeedPageSize);

    // The first card shows a demo author's name and a like count.
    const auto& shown = DataManager::getInstance()->feedLists.sortType0;
    ASSERT_FALSE(shown.empty());
    const WorkDetaile* first = DataManager::getInstance()->getWork(shown.front());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ownernickname.empty());
    Widget* card = g_FindLayer->workList().rowOf(first->workid);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(g_FindLayer->getTextHelper("name", card), first->ownernickname);
    EXPECT_EQ(g_FindLayer->getTextHelper("likecount", card), std::to_string(first->likecounts));
    driver.step(60);
    // The list opens at its top: the first card starts at the list's top edge, the pull head above it.
    auto* feedList = g_FindLayer->workList().listView();
    ASSERT_NE(feedList, nullptr);
    const float listTop = feedList->convertToWorldSpace({0, feedList->getContentSize().height}).y;
    const float cardTop = card->convertToWorldSpace({0, card->getContentSize().height}).y;
    EXPECT_NEAR(cardTop, listTop, 1.0f);
    driver.saveScreenshot("MainLayer_feed");
    // Each count stands level with its icon.
    const auto middleY = [](Widget* widget) {
        return widget->convertToWorldSpace({0, widget->getContentSize().height / 2}).y;
    };
    for (const auto& [icon, count] :
         {std::pair{"Image_like", "Text_likecount"}, std::pair{"Image_comment", "Text_commentcount"},
          std::pair{"Image_gift", "Text_gift"}}) {
        Widget* iconWidget = g_FindLayer->findInUI(icon, card);
        Widget* countWidget = g_FindLayer->findInUI(count, card);
        ASSERT_TRUE(iconWidget && countWidget) << count;
        EXPECT_NEAR(middleY(countWidget), middleY(iconWidget), 1.0f) << count;
    }

    // Pull up past the last card: the next page is appended below the first.
    auto* list = driver.findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    list->jumpToBottom();
    driver.step(2);
    const engine::Vec2 centre = driver.centreOf("ListView_main");
    driver.drag(centre, engine::Vec2(centre.x, centre.y + 400), 12);  // the finger moves up the screen
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > kFeedPageSize; }, kAnswerFrames))
        << "pulling up did not load the next page";
    EXPECT_EQ(g_FindLayer->getCurrentPageByType(0), 2);

    // Page after page until the service answers that nothing is left.
    for (int pull = 0; pull < 20 && !g_FindLayer->listEnded(); ++pull) {
        const int before = g_FindLayer->rowCount();
        g_FindLayer->onUnderRefresh();
        driver.stepUntil([&] { return g_FindLayer->rowCount() > before || g_FindLayer->listEnded(); },
                         kAnswerFrames);
    }
    EXPECT_TRUE(g_FindLayer->listEnded()) << "the no-more-data answer ends the list";
    EXPECT_EQ(driver.textOf("Text_undermes"), "You have seen every work");
}

TEST(FindLayer, LatestTabLoadsItsOwnList) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(startWith(driver, service)) << driver.error();
    g_MainLayer->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames));

    driver.step(60);  // the loading overlay of the first page holds taps until it hides
    ASSERT_TRUE(driver.tap("Button_latestwork"));
    ASSERT_TRUE(driver.stepUntil([] { return !DataManager::getInstance()->feedLists.sortType2.empty(); },
                                 kAnswerFrames));
    driver.step(5);
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Latest);
    // The tab strip marks the chosen tab alone.
    EXPECT_TRUE(driver.find("Image_latestworkline")->isVisible());
    EXPECT_FALSE(driver.find("Image_autosortline")->isVisible());
    EXPECT_EQ(g_FindLayer->rowCount(), kFeedPageSize);
    // Newest first: the first card is the most recent upload.
    const auto& latest = DataManager::getInstance()->feedLists.sortType2;
    const auto* newest = DataManager::getInstance()->getWork(latest.front());
    const auto* next = DataManager::getInstance()->getWork(latest[1]);
    ASSERT_TRUE(newest && next);
    EXPECT_GE(newest->uploadtime, next->uploadtime);
    driver.saveScreenshot("FindLayer_latest");
}

TEST(FindLayer, FourTabsByTapAndSwipeWithAlbumsAndTheHalfHourRule) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onFeed(driver, service)) << driver.error();
    EXPECT_TRUE(driver.isShown("Image_newimage")) << "the albums tab is new until opened";

    // Albums: two to a line, and the tab is no longer new.
    ASSERT_TRUE(driver.tap("Button_paintings"));
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->albumCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    driver.step(120);
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Albums);
    EXPECT_TRUE(driver.isShown("ListView_albums"));
    EXPECT_FALSE(driver.isShown("ListView_main"));
    EXPECT_FALSE(driver.isShown("Image_newimage"));
    EXPECT_TRUE(SaveManager::getInstance()->setting.isUsedAlbum);
    EXPECT_EQ(g_FindLayer->albumCount(), 6);
    EXPECT_EQ(g_FindLayer->albumList().ids().size(), 3u) << "six albums make three lines";
    driver.saveScreenshot("FindLayer_albums");

    // An album opens as the service's page of it.
    Widget* line = g_FindLayer->albumList().rowOf(0);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(user_journey::tapOn(driver, *g_FindLayer, "Button_paintpic", line));
    driver.step(5);
    WebViewLayer* page = user_journey::topmost<WebViewLayer>();
    ASSERT_NE(page, nullptr);
    const int albumId = page->getTag();
    EXPECT_NE(page->address.find("painting/painting.php?albumid=" + std::to_string(albumId)),
              std::string::npos);
    EXPECT_EQ(page->title, DataManager::getInstance()->albumMap[albumId].name);
    page->removeFromParent();
    ASSERT_TRUE(settled(driver));

    // A swipe to the left moves one tab on: the followed users' works, with the banner of their
    // new works. The new player follows one author first.
    const int author = DataManager::getInstance()->getWork(g_FindLayer->workList().ids().front())->ownerid;
    ProtocolManager::getInstance()->SendFollow(author, 0);
    ASSERT_TRUE(settled(driver));
    const engine::Vec2 centre = driver.centreOf("ListView_albums");
    driver.drag(centre, engine::Vec2(centre.x - 300, centre.y), 10);
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->currentSort() == FeedSort::Followed; }, 30));
    EXPECT_EQ(g_MainLayer->currentPage(), 0) << "the main screen's page stays";
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->rowCount() > 0; }, kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    EXPECT_GT(g_FindLayer->newWorksShown(), 0);
    driver.step(20);
    EXPECT_TRUE(driver.isShown("Panel_update"));
    EXPECT_NE(driver.textOf("Text_update")->find(std::to_string(g_FindLayer->newWorksShown()) + " new works"),
              std::string::npos);
    driver.saveScreenshot("FindLayer_followed");
    // The rightmost tab is the end.
    g_FindLayer->ScrollLeftAndRightCallback(SwipeTo::Right);
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Latest);
    g_FindLayer->ScrollLeftAndRightCallback(SwipeTo::Right);
    EXPECT_EQ(g_FindLayer->currentSort(), FeedSort::Latest);
    ASSERT_TRUE(driver.stepUntil([] { return !DataManager::getInstance()->feedLists.sortType2.empty(); },
                                 kAnswerFrames));
    ASSERT_TRUE(settled(driver));

    // Back to the popular tab within half an hour: its rows come from the hub, at the place left.
    ASSERT_TRUE(driver.tap("Button_autosort"));
    ASSERT_TRUE(settled(driver));
    driver.step(30);
    auto* list = g_FindLayer->workList().listView();
    ASSERT_NE(list, nullptr);
    list->jumpToBottom();
    driver.step(2);
    const float left = list->getInnerContainerPosition().y;
    const std::time_t loaded = g_FindLayer->getLastRefreshTimebyType(0);
    ASSERT_NE(loaded, 0);
    Clock::setFixed(loaded + 1799);
    ASSERT_TRUE(driver.tap("Button_latestwork"));
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_autosort"));
    driver.step(30);
    EXPECT_EQ(HTTPManager::getInstance()->pendingCallbacks(), 0u) << "no request within the half hour";
    EXPECT_EQ(g_FindLayer->getLastRefreshTimebyType(0), loaded);
    EXPECT_EQ(g_FindLayer->rowCount(), kFeedPageSize);
    EXPECT_NEAR(list->getInnerContainerPosition().y, left, 1.0f);

    // At the half hour it loads again from its first page.
    ASSERT_TRUE(driver.tap("Button_latestwork"));
    ASSERT_TRUE(settled(driver));
    Clock::setFixed(loaded + 1800);
    ASSERT_TRUE(driver.tap("Button_autosort"));
    const bool reloaded = driver.stepUntil(
        [loaded] { return g_FindLayer->getLastRefreshTimebyType(0) == loaded + 1800; }, kAnswerFrames);
    Clock::reset();
    EXPECT_TRUE(reloaded);
}

TEST(FindLayer, CardsShowTheirMarksAndLikeBothWays) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(startWith(driver, service)) << driver.error();
    ASSERT_TRUE(feedShown(driver));
    DataManager* hub = DataManager::getInstance();
    // Page through the popular works until one has a naming and one is entered in an activity.
    auto firstWith = [hub](auto wanted) {
        for (int id : g_FindLayer->workList().ids()) {
            if (wanted(hub->workMap[id])) return id;
        }
        return 0;
    };
    auto named = [](const WorkDetaile& work) { return work.namingid != 0; };
    auto entered = [](const WorkDetaile& work) { return work.activity_status == 1 && work.activity_id > 0; };
    for (int pull = 0; pull < 10 && (!firstWith(named) || !firstWith(entered)) && !g_FindLayer->listEnded();
         ++pull) {
        const int before = g_FindLayer->rowCount();
        g_FindLayer->onUnderRefresh();
        driver.stepUntil([&] { return g_FindLayer->rowCount() > before || g_FindLayer->listEnded(); },
                         kAnswerFrames);
    }
    const int namedId = firstWith(named);
    ASSERT_NE(namedId, 0);
    Widget* card = g_FindLayer->workList().rowOf(namedId);
    ASSERT_NE(card, nullptr);
    const WorkDetaile& namedWork = hub->workMap[namedId];
    EXPECT_TRUE(g_FindLayer->findInUI("Image_guanming", card)->isVisible());
    EXPECT_EQ(g_FindLayer->getTextHelper("guanmingnickname", card), namedWork.namingnick);
    EXPECT_EQ(g_FindLayer->getTextHelper("guanming1", card), "Named by");
    EXPECT_EQ(g_FindLayer->getTextHelper("gift", card), std::to_string(namedWork.gift_count));
    // The named card at the top of the list, as a player scrolls to it.
    auto* view = g_FindLayer->workList().listView();
    const float listTop = view->convertToWorldSpace({0, view->getContentSize().height}).y;
    const float cardTop = card->convertToWorldSpace({0, card->getContentSize().height}).y;
    view->setInnerContainerPosition({0, view->getInnerContainerPosition().y + (listTop - cardTop)});
    driver.step(120);
    driver.saveScreenshot("FindLayer_named_card");
    // A naming that changes elsewhere reaches the card.
    hub->workMap[namedId].namingid = 0;
    hub->UpdateGuanming(namedId);
    EXPECT_FALSE(g_FindLayer->findInUI("Image_guanming", card)->isVisible());

    const int enteredId = firstWith(entered);
    ASSERT_NE(enteredId, 0);
    Widget* entry = g_FindLayer->workList().rowOf(enteredId);
    EXPECT_TRUE(g_FindLayer->findInUI("Button_joingame", entry)->isVisible());
    EXPECT_EQ(g_FindLayer->findInUI("Button_joingame", entry)->getTag(), hub->workMap[enteredId].activity_id);
    // A work outside any running activity carries no tag.
    const int plainId = firstWith([](const WorkDetaile& work) { return work.activity_status != 1; });
    ASSERT_NE(plainId, 0);
    EXPECT_FALSE(
        g_FindLayer->findInUI("Button_joingame", g_FindLayer->workList().rowOf(plainId))->isVisible());

    // A like from the card, then its undoing.
    const int likedId = firstWith(
        [hub](const WorkDetaile& work) { return !work.alreadylike && work.ownerid != hub->userid; });
    ASSERT_NE(likedId, 0);
    const int before = hub->workMap[likedId].likecounts;
    Widget* likeButton = g_FindLayer->findInUI("Button_like", g_FindLayer->workList().rowOf(likedId));
    g_FindLayer->onButtonClick(likeButton);
    EXPECT_EQ(hub->workMap[likedId].alreadylike, 1);
    EXPECT_EQ(g_FindLayer->getTextHelper("likecount", g_FindLayer->workList().rowOf(likedId)),
              std::to_string(before + 1));
    ASSERT_TRUE(settled(driver));
    g_FindLayer->onButtonClick(likeButton);
    EXPECT_EQ(hub->workMap[likedId].alreadylike, 0);
    ASSERT_TRUE(settled(driver));
    EXPECT_EQ(hub->workMap[likedId].likecounts, before);
    EXPECT_EQ(hub->lastErrorCode, 200) << hub->lastErrorText;

    // The own work is liked only after a yes.
    hub->workMap[likedId].ownerid = hub->userid;
    g_FindLayer->onButtonClick(likeButton);
    EXPECT_EQ(hub->workMap[likedId].alreadylike, 0);
    ASSERT_TRUE(g_MessageBoxLayer && g_MessageBoxLayer->getParent());
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), "Like your own work?");
}

TEST(FindLayer, OnePictureListsItsWorksUnderABackButton) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(startWith(driver, service)) << driver.error();
    ASSERT_TRUE(feedShown(driver));
    const WorkDetaile* first = DataManager::getInstance()->getWork(g_FindLayer->workList().ids().front());
    ASSERT_NE(first, nullptr);
    const std::string pictureId = first->picid;

    FindLayer::openOnePicture(std::stoi(pictureId));
    FindLayer* picture = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            picture = user_journey::topmost<FindLayer>();
            return picture && picture != g_FindLayer && picture->rowCount() > 0;
        },
        kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    driver.step(30);
    EXPECT_TRUE(picture->onePicture());
    EXPECT_TRUE(picture->isBackClickable());
    EXPECT_FALSE(g_FindLayer->isBackClickable()) << "the back key never closes the main feed";
    for (int id : picture->workList().ids())
        EXPECT_EQ(DataManager::getInstance()->getWork(id)->picid, pictureId);
    EXPECT_EQ(picture->getTextHelper("title", picture->findInUI("Panel_otherhead")).rfind("Works of \"", 0),
              0u);
    EXPECT_FALSE(picture->findInUI("Panel_findhead")->isVisible());
    EXPECT_FALSE(
        picture->findInUI("Image_guanming", picture->workList().rowOf(picture->workList().ids().front()))
            ->isVisible());
    driver.step(120);
    driver.saveScreenshot("FindLayer_one_picture");

    engine::RefPtr<FindLayer> held(picture);
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(5);
    EXPECT_EQ(held->getParent(), nullptr);

    // Once the closed screen is gone, a gift just sent still restarts the main feed's ticker,
    // and nothing runs on the screen that is gone.
    held = nullptr;
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->tickerShown(); }, kAnswerFrames));
    GiftLog own;
    own.sender_name = "The one who just sent";
    own.reciever_name = "Someone";
    GiftNewsQueue::instance().putOwnGiftFirst(own);
    EXPECT_EQ(driver.textOf("Text_sender"), "\"The one who just sent\"");
    GiftNewsQueue::instance().popFirst();
}

TEST(FindLayer, TheFollowedTabOfAPlayerWhoFollowsNobodySaysThereAreNoWorks) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onFeed(driver, service)) << driver.error();
    ASSERT_TRUE(driver.tap("Button_myfollow"));
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->currentSort() == FeedSort::Followed; }, 30));
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->workList().look() == PagedList::Look::Empty; },
                                 kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    driver.step(30);
    EXPECT_EQ(g_FindLayer->rowCount(), 0);
    EXPECT_TRUE(DataManager::getInstance()->feedLists.sortType3.empty());
    EXPECT_TRUE(driver.isShown("Panel_empty"));
    EXPECT_EQ(driver.textOf("Text_empty"), getMessage(681004));
    EXPECT_FALSE(driver.isShown("Panel_under")) << "an empty tab has no foot to pull";
    driver.saveScreenshot("FindLayer_followed_empty");
}

TEST(FindLayer, ACardShowsALightPlaceholderWhileItsPictureDownloads) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onFeed(driver, service)) << driver.error();
    driver.step(60);
    // The first card's picture moves to an address the service does not have yet, so it stays on
    // its way while the tab is drawn again.
    DataManager* hub = DataManager::getInstance();
    const int first = g_FindLayer->workList().ids().front();
    hub->workMap[first].preview_m = "files/works/not_yet_" + std::to_string(first) + "_m.jpg";
    g_FindLayer->initFromLocalData();
    driver.step(30);
    Widget* card = g_FindLayer->workList().rowOf(first);
    ASSERT_NE(card, nullptr);
    driver.saveScreenshot("FindLayer_card_loading");
    Widget* picture = g_FindLayer->findInUI("Image_pic", card);
    ASSERT_NE(picture, nullptr);
    const engine::Size size = picture->getContentSize();
    const engine::Vec2 centre = picture->convertToWorldSpace({size.width / 2, size.height / 2});
    const std::uint32_t pixel = driver.pixelAt(centre);
    const int red = static_cast<int>(pixel & 0xFF);
    const int green = static_cast<int>((pixel >> 8) & 0xFF);
    const int blue = static_cast<int>((pixel >> 16) & 0xFF);
    EXPECT_GT(std::min({red, green, blue}), 200) << std::hex << pixel << ": the waiting picture is light";
}

TEST(FindLayer, PullingDownDealsThePopularWorksAnewWhileTheFeedsOwnReloadsKeepTheirOrder) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onFeed(driver, service)) << driver.error();
    DataManager* hub = DataManager::getInstance();
    const std::vector<int> dealt = hub->loginData.m_workids_top200;
    ASSERT_GE(dealt.size(), 10u);
    const std::time_t loaded = g_FindLayer->getLastRefreshTimebyType(0);
    ASSERT_NE(loaded, 0);
    const auto reloadedAt = [&](std::time_t when) {
        return driver.stepUntil([when] { return g_FindLayer->getLastRefreshTimebyType(0) == when; },
                                kAnswerFrames) &&
               settled(driver);
    };

    // The main screen's reload after a change elsewhere keeps the order dealt at login.
    Clock::setFixed(loaded + 10);
    g_FindLayer->refreshLayer();
    g_FindLayer->atMainLayerRefresh();
    ASSERT_TRUE(reloadedAt(loaded + 10));
    EXPECT_EQ(hub->loginData.m_workids_top200, dealt);

    // So does a tab shown again after half an hour.
    Clock::setFixed(loaded + 2000);
    g_FindLayer->sortTypeChangeRefresh();
    ASSERT_TRUE(reloadedAt(loaded + 2000));
    EXPECT_EQ(hub->loginData.m_workids_top200, dealt);

    // A pull down deals the same works in a new order.
    Clock::setFixed(loaded + 2010);
    driver.step(30);
    auto* list = g_FindLayer->workList().listView();
    ASSERT_NE(list, nullptr);
    list->jumpToTop();
    driver.step(2);
    const engine::Vec2 centre = driver.centreOf("ListView_main");
    driver.drag(centre, engine::Vec2(centre.x, centre.y - 400), 12);  // the finger moves down the screen
    const bool pulled = reloadedAt(loaded + 2010);
    Clock::reset();
    ASSERT_TRUE(pulled) << "pulling down did not load the first page";
    std::vector<int> after = hub->loginData.m_workids_top200;
    EXPECT_NE(after, dealt);
    std::vector<int> before = dealt;
    std::sort(after.begin(), after.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
}

TEST(FindLayer, AWorkPageSwipesOnFromTheTappedCardAndScrollsTheFeedBackToTheWorkShownLast) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(onFeed(driver, service)) << driver.error();
    const std::vector<int> shown = g_FindLayer->workList().ids();
    ASSERT_GE(shown.size(), 4u);
    auto* feedList = g_FindLayer->workList().listView();
    ASSERT_NE(feedList, nullptr);
    feedList->jumpToTop();
    driver.step(2);
    const float top = feedList->getInnerContainerPosition().y;

    // The second card's work: the page swipes through the works from it to the list's end.
    Widget* card = g_FindLayer->workList().rowOf(shown[1]);
    ASSERT_NE(card, nullptr);
    g_FindLayer->onButtonClick(g_FindLayer->findInUI("Button_work", card));
    auto* page = dynamic_cast<CommentDetailLayer*>(g_BaseScene->getTopLayer());
    ASSERT_NE(page, nullptr);
    engine::RefPtr<CommentDetailLayer> held(page);
    EXPECT_EQ(page->getWorkId(), shown[1]);
    EXPECT_EQ(page->swipe().openerKind(), static_cast<int>(WorkPageOpener::Feed));
    EXPECT_EQ(page->swipe().size(), static_cast<int>(shown.size()) - 1);
    EXPECT_EQ(page->swipe().openerOffset(), 1);
    ASSERT_TRUE(settled(driver));

    // Two works on, then back: the feed's list has scrolled down towards the fourth card.
    page->swipe().ScrollLeftAndRightCallback(SwipeEnd::Next);
    page->swipe().ScrollLeftAndRightCallback(SwipeEnd::Next);
    EXPECT_EQ(page->getWorkId(), shown[3]);
    ASSERT_TRUE(settled(driver));
    page->onBackButtonClick(nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return !page->isOpen(); }, kAnswerFrames));
    driver.step(20);
    EXPECT_GT(feedList->getInnerContainerPosition().y, top + 1) << "the feed scrolled down";
}
