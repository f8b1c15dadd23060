// A user's home page against the local service and its demo community: another user's page opened
// over the main screen, and the own page on the main screen's last tab.
#include <gtest/gtest.h>

#include <algorithm>

#include "colouring/screens/GalleryLayer.h"
#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/user/LookModeLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/CoupleSelectLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/WebViewLayer.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::drawnAbove;
using user_journey::shownOn;
using user_journey::tapOn;

using user_journey::idle;
using user_journey::kAnswerFrames;
constexpr int kDemoAuthor = 1;
constexpr int kOtherAuthor = 2;

// The button of a row of the personal data screen; null when the row is not shown.
Widget* personalRowButton(PersonalRow row) {
    auto* rows = g_PersonalLayer->findAs<engine::ui::ListView>("ListView_personal");
    if (!rows) return nullptr;
    for (const auto& item : rows->getItems()) {
        Widget* button = g_PersonalLayer->findInUI("Button_personalitem", item.get());
        if (item->isVisible() && button && button->getTag() == static_cast<int>(row)) return button;
    }
    return nullptr;
}

class UserPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.signIn()) << driver.error();
    }

    LocalService service;
    GameDriver driver;
};

TEST_F(UserPageTest, AnotherUsersPageShowsTheirHeaderAndClosesByBack) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    hub->userMap.erase(kDemoAuthor);
    engine::RefPtr<MySubmmitLayer> page(openUserPage(kDemoAuthor));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return page->getUIRoot() && !hub->userMap[kDemoAuthor].nickname.empty() &&
                   page->getTextHelper("nickname") == hub->userMap[kDemoAuthor].nickname;
        },
        kAnswerFrames));
    const UserInfo& author = hub->userMap[kDemoAuthor];
    EXPECT_TRUE(page->isBackClickable());
    EXPECT_TRUE(shownOn(*page, "Button_guanzhu"));
    EXPECT_FALSE(shownOn(*page, "Button_setting"));
    EXPECT_FALSE(shownOn(*page, "Button_sign"));
    // The gallery holds this device's own saved works: another user's page has no way there.
    EXPECT_FALSE(shownOn(*page, "Button_cundang"));
    EXPECT_EQ(page->getTextHelper("fensinum"), std::to_string(author.worksummary.fanscounts));
    EXPECT_EQ(page->getTextHelper("mywork_count"), std::to_string(author.totalworkscount));
    EXPECT_EQ(page->getTextHelper("level"), hub->CalculatePaintLevelStringByExp(author.exp, false));
    // The works tab lists the author's works as dated cards.
    ASSERT_TRUE(driver.stepUntil([&] { return page->shownWorkCount() > 0; }, kAnswerFrames));
    EXPECT_EQ(page->shownWorkCount(), author.totalworkscount);
    driver.step(60);
    driver.saveScreenshot("MySubmmitLayer_other");

    // Follow: the button shows the new state and the fans count grows.
    const int fansBefore = author.worksummary.fanscounts;
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_guanzhu"));
    ASSERT_TRUE(
        driver.stepUntil([&] { return hub->userMap[kDemoAuthor].alreadyfollow != 0; }, kAnswerFrames));
    EXPECT_EQ(page->getTextHelper("fensinum"), std::to_string(fansBefore + 1));

    // A like on the first card counts at once and is kept by the service.
    auto* cards = page->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(cards, nullptr);
    Widget* firstCard = nullptr;
    for (const auto& item : cards->getItems()) {
        if (item->isVisible() && item->getName() == "Panel_timepicdetail") {
            firstCard = item.get();
            break;
        }
    }
    ASSERT_NE(firstCard, nullptr);
    Widget* like = page->findInUI("Button_zan", firstCard);
    ASSERT_NE(like, nullptr);
    const int likedWork = like->getTag();
    const int likesBefore = hub->workMap[likedWork].likecounts;
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_zan", firstCard));
    driver.step(2);
    EXPECT_EQ(page->getTextHelper("zannum", firstCard), std::to_string(likesBefore + 1));
    EXPECT_EQ(hub->workMap[likedWork].alreadylike, 1);

    // The painting level opens the user's level page.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_paintlevel"));
    ASSERT_TRUE(driver.stepUntil(
        [] {
            for (const auto& child : g_BaseScene->getChildren()) {
                if (auto* board = dynamic_cast<LeaderBoardLayer*>(child.get());
                    board && board->getUserId() == kDemoAuthor)
                    return true;
            }
            return false;
        },
        kAnswerFrames));
    for (const auto& child : g_BaseScene->getChildren()) {
        if (dynamic_cast<LeaderBoardLayer*>(child.get())) {
            // The level page comes over the user's page, not under it.
            EXPECT_TRUE(drawnAbove(child.get(), page.get()));
            driver.step(60);
            driver.saveScreenshot("LeaderBoardLayer_fromUserPage");
            child->removeFromParent();
            break;
        }
    }

    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(page->lookModePanel() && page->lookModePanel()->isVisible());
    ASSERT_TRUE(tapOn(driver, *page, "Button_back"));
    // The display-mode drawer goes at once; it does not ride out with the page.
    EXPECT_FALSE(page->lookModePanel()->isVisible());
    ASSERT_TRUE(driver.stepUntil([&] { return page->getParent() == nullptr; }, kAnswerFrames));
    EXPECT_FALSE(page->isOpen());
}

TEST_F(UserPageTest, APlaceholderPageShowsAnEmptyHeaderAndNoWorks) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    MySubmmitLayer* created = MySubmmitLayer::create();
    ASSERT_NE(created, nullptr);
    engine::RefPtr<MySubmmitLayer> page(created);
    page->setInitMode(1);
    page->refresh(false, kDemoAuthor);
    // The author's record arrives and the works are answered; the placeholder still shows neither.
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getUIRoot() && !hub->userMap[kDemoAuthor].nickname.empty(); }, kAnswerFrames));
    driver.step(60);
    EXPECT_EQ(page->getTextHelper("nickname"), getMessage(210));
    for (const char* counter : {"fensinum", "guanzhunum", "mywork_count"})
        EXPECT_EQ(page->getTextHelper(counter), "0") << counter;
    EXPECT_EQ(page->getTextHelper("zan"), "0" + getMessage(200158));
    EXPECT_TRUE(shownOn(*page, "Button_setting"));
    EXPECT_FALSE(shownOn(*page, "Button_guanzhu"));
    EXPECT_EQ(page->shownWorkCount(), 0);
    // The hub's record of the author keeps its figures for every other screen.
    EXPECT_GT(hub->userMap[kDemoAuthor].totalworkscount, 0);
    page->removeFromParent();
}

TEST_F(UserPageTest, TheOwnPageOpenedFromElsewhereEditsThePersonalDataAboveItself) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    engine::RefPtr<MySubmmitLayer> page(openUserPage(hub->userid));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getUIRoot() && page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_personalinfo"));
    ASSERT_TRUE(driver.stepUntil([&] { return shownOn(*page, "Panel_edituserinfo"); }, kAnswerFrames));
    Widget* edit = page->findInUI("Button_edituserinfo");
    ASSERT_NE(edit, nullptr);
    page->onButtonClick(edit);
    driver.step(2);
    ASSERT_NE(g_PersonalLayer, nullptr);
    ASSERT_NE(g_PersonalLayer->getParent(), nullptr);
    EXPECT_TRUE(drawnAbove(g_PersonalLayer, page.get()));
    // Its ladder row opens the level page over both.
    ASSERT_TRUE(
        driver.stepUntil([] { return g_PersonalLayer->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    Widget* ladderRow = personalRowButton(PersonalRow::Ladder);
    ASSERT_NE(ladderRow, nullptr);
    g_PersonalLayer->onButtonClick(ladderRow);
    driver.step(2);
    LeaderBoardLayer* board = nullptr;
    for (const auto& child : g_BaseScene->getChildren())
        if (auto* shown = dynamic_cast<LeaderBoardLayer*>(child.get()); shown && shown != g_LeaderBoardLayer)
            board = shown;
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(drawnAbove(board, g_PersonalLayer));
    // The ladder page's rules come over it in turn.
    ASSERT_TRUE(driver.stepUntil([&] { return board->findInUI("Button_rule") != nullptr; }, kAnswerFrames));
    board->onButtonClick(board->findInUI("Button_rule"));
    driver.step(2);
    WebViewLayer* rules = nullptr;
    for (const auto& child : g_BaseScene->getChildren())
        if (auto* shown = dynamic_cast<WebViewLayer*>(child.get())) rules = shown;
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(drawnAbove(rules, board));
    rules->removeFromParent();
    board->removeFromParent();
    // The sex row's two choices come over the personal data.
    Widget* sexRow = personalRowButton(PersonalRow::Sex);
    ASSERT_NE(sexRow, nullptr);
    g_PersonalLayer->onButtonClick(sexRow);
    driver.step(2);
    ASSERT_NE(g_CoupleSelectLayer, nullptr);
    EXPECT_TRUE(drawnAbove(g_CoupleSelectLayer, g_PersonalLayer));
    g_CoupleSelectLayer->removeFromParent();
    g_PersonalLayer->removeFromParent();
    page->removeFromParent();
}

TEST_F(UserPageTest, TheMainScreensLastTabShowsTheOwnPage) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_NE(g_MySubmmitLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Own), g_MySubmmitLayer);
    DataManager* hub = DataManager::getInstance();
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_5"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return g_MySubmmitLayer->getUserId() == hub->userid && g_MySubmmitLayer->isMainPage() &&
                   !hub->userMap[hub->userid].nickname.empty() &&
                   g_MySubmmitLayer->getTextHelper("nickname") == hub->userMap[hub->userid].nickname;
        },
        kAnswerFrames));
    EXPECT_FALSE(g_MySubmmitLayer->isBackClickable());
    MySubmmitLayer* page = g_MySubmmitLayer;
    EXPECT_TRUE(shownOn(*page, "Button_setting"));
    EXPECT_TRUE(shownOn(*page, "Button_sign"));
    EXPECT_FALSE(shownOn(*page, "Button_guanzhu"));
    EXPECT_FALSE(shownOn(*page, "Button_back"));
    driver.step(30);
    // The list settling under the header is no pull of the player's: nothing floats over the page.
    EXPECT_EQ(testing_support::floatingNotice(*page), "");
    driver.saveScreenshot("MySubmmitLayer_own");

    // The saved-works button opens the gallery over the page.
    ASSERT_NE(g_GalleryLayer, nullptr);
    ASSERT_TRUE(shownOn(*page, "Button_cundang"));
    EXPECT_EQ(page->getTextHelper("cundang"), getMessage(680));
    EXPECT_FALSE(g_GalleryLayer->isOpen());
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_cundang"));
    ASSERT_TRUE(driver.stepUntil([] { return g_GalleryLayer->isOpen(); }, kAnswerFrames));
    EXPECT_EQ(g_GalleryLayer->getParent(), g_BaseScene);
    driver.step(30);
    driver.saveScreenshot("GalleryLayer_from_home_page");
}

// The message-centre screen of a mode and user opened over the scene, if any.
CommonWorkMessLayer* openedList(WorkDetailMessMode mode, int userId) {
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* screen = dynamic_cast<CommonWorkMessLayer*>(child.get());
        if (screen && screen != g_CommonWorkMessLayer && screen->viewMode == mode &&
            screen->listUserId == userId)
            return screen;
    }
    return nullptr;
}

TEST_F(UserPageTest, TheCountersAndMessageButtonsOpenTheirScreens) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    engine::RefPtr<MySubmmitLayer> page(openUserPage(kDemoAuthor));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return page->moveStateOf() == MoveState::Settled && !hub->userMap[kDemoAuthor].nickname.empty();
        },
        kAnswerFrames));
    EXPECT_FALSE(shownOn(*page, "Button_message"));

    // The fans and follows counters open the user's lists.
    for (const auto& [button, mode] :
         {std::pair{"Button_fensi", FansOfUser}, std::pair{"Button_guanzhu1", FollowsOfUser}}) {
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *page, button));
        ASSERT_TRUE(driver.stepUntil([&] { return openedList(mode, kDemoAuthor) != nullptr; }, kAnswerFrames))
            << button;
        openedList(mode, kDemoAuthor)->removeFromParent();
        driver.step(2);
    }

    // This device offers no private conversation, and says so.
    ASSERT_TRUE(shownOn(*page, "Button_sendmess"));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *page, "Button_sendmess"));
    ASSERT_TRUE(driver.stepUntil(
        [] {
            return g_MessageBoxLayer->getParent() &&
                   g_MessageBoxLayer->getTextHelper("content") == getMessage(707021);
        },
        kAnswerFrames));
    driver.saveScreenshot("MySubmmitLayer_no_chat");
    g_MessageBoxLayer->removeFromParent();
    page->removeFromParent();
    driver.step(2);

    // The own page's message button opens the message centre over the page, with the notices kept.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(driver.tap("Button_5"));
    MySubmmitLayer* own = g_MySubmmitLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return shownOn(*own, "Button_message"); }, kAnswerFrames));
    EXPECT_FALSE(shownOn(*own, "Button_sendmess"));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *own, "Button_message"));
    ASSERT_TRUE(
        driver.stepUntil([&] { return openedList(MessageHub, hub->userid) != nullptr; }, kAnswerFrames));
}

// Rows of the page's list made from a template that are in sight.
int visibleRows(MySubmmitLayer& page, const std::string& templateName) {
    auto* list = page.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return 0;
    return static_cast<int>(std::count_if(
        list->getItems().begin(), list->getItems().end(),
        [&](const auto& item) { return item->isVisible() && item->getName() == templateName; }));
}

TEST_F(UserPageTest, AfterADeletedWorkTheOwnPageStartsItsTabAgain) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    engine::RefPtr<MySubmmitLayer> page(openUserPage(kDemoAuthor));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil([&] { return page->shownWorkCount() > 0; }, kAnswerFrames));
    const int staleWork = hub->userWorks.userworks.list.front().workid;
    // The reload asks for the own user's works; standing in for the own user, another author's
    // answer shows whether the rows of the earlier list are all gone.
    const int ownUser = hub->userid;
    hub->userid = kOtherAuthor;
    hub->userWorks = {};
    page->deletaMyPicByWorkid(staleWork);
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userWorks.userid == kOtherAuthor; }, kAnswerFrames));
    driver.step(2);
    hub->userid = ownUser;
    const int answered = static_cast<int>(hub->userWorks.userworks.list.size());
    ASSERT_GT(answered, 0);
    EXPECT_EQ(page->shownWorkCount(), answered);
    EXPECT_EQ(visibleRows(*page, "Panel_timepicdetail"), answered);
    EXPECT_EQ(page->getWorkIndexInAllWorksByoWorkid(staleWork), -1);
    EXPECT_EQ(page->getWorkIndexInAllWorksByoWorkid(hub->userWorks.userworks.list.front().workid), 0);
}

}  // namespace
