// The message centre against the demo community: the messages tab shows the hub, its rows open the
// lists of the own works, and a user's fans list pages by pulling up.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "screens/messages/NotifySwitch.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "support/WidgetStage.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MainLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoUser = 3;

bool tapOn(GameDriver& driver, const BaseLayer& screen, const std::string& name, Widget* root) {
    const engine::Node* node = screen.findInUI(name, root);
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    driver.tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    return true;
}

// The list screen of a mode that is on top of the base scene, null while there is none.
CommonWorkMessLayer* listScreen(WorkDetailMessMode mode) {
    CommonWorkMessLayer* found = nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* screen = dynamic_cast<CommonWorkMessLayer*>(child.get());
        if (screen && screen != g_CommonWorkMessLayer && screen->viewMode == mode) found = screen;
    }
    return found;
}

std::vector<Widget*> visibleRows(const BaseLayer& screen, const std::string& name) {
    std::vector<Widget*> rows;
    auto* list = screen.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return rows;
    for (const auto& item : list->getItems())
        if (item->getName() == name && item->isVisible()) rows.push_back(item.get());
    return rows;
}

bool clicksTaken(GameDriver& driver) {
    return driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames);
}

TEST(MessageCentre, TheHubOpensItsListsAndAFansListOpensTheFan) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_CommonWorkMessLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Message), g_CommonWorkMessLayer);

    ASSERT_TRUE(clicksTaken(driver));
    ASSERT_TRUE(driver.tap("Button_4"));
    ASSERT_TRUE(driver.stepUntil([] { return visibleRows(*g_CommonWorkMessLayer, "Panel_mess").size() == 3; },
                                 kAnswerFrames));
    driver.step(30);
    g_CommonWorkMessLayer->atMainLayerRefresh();
    ASSERT_TRUE(
        driver.stepUntil([] { return HTTPManager::getInstance()->pendingCallbacks() == 0; }, kAnswerFrames));
    DataManager::getInstance()->newCommentMe = 3;
    g_CommonWorkMessLayer->initFromLocalData();
    std::vector<Widget*> hubRows = visibleRows(*g_CommonWorkMessLayer, "Panel_mess");
    ASSERT_EQ(hubRows.size(), 3u);
    EXPECT_EQ(g_CommonWorkMessLayer->getTextHelper("mes", hubRows[0]), getMessage(669));
    EXPECT_EQ(g_CommonWorkMessLayer->getTextHelper("mes", hubRows[2]), getMessage(675));
    // The embedded hub has no back button; the comment row carries its unread count.
    EXPECT_FALSE(g_CommonWorkMessLayer->findInUI("Button_back")->isVisible());
    EXPECT_TRUE(g_CommonWorkMessLayer->findInUI("Image_redpoint", hubRows[0])->isVisible());
    EXPECT_EQ(g_CommonWorkMessLayer->getTextHelper("num", hubRows[0]), "3");
    driver.step(2);
    driver.saveScreenshot("MessageHub");

    // The comment row clears its count and opens the comments once they arrived. The signed-in
    // account is new and has no works, so the list says there is nothing yet.
    ASSERT_TRUE(clicksTaken(driver));
    ASSERT_TRUE(tapOn(driver, *g_CommonWorkMessLayer, "Button_mess", hubRows[0]));
    ASSERT_TRUE(driver.stepUntil([] { return listScreen(CommentsOnOwnWorks) != nullptr; }, kAnswerFrames));
    CommonWorkMessLayer* comments = listScreen(CommentsOnOwnWorks);
    EXPECT_EQ(DataManager::getInstance()->newCommentMe, 0);
    EXPECT_FALSE(g_CommonWorkMessLayer->findInUI("Image_redpoint", hubRows[0])->isVisible());
    driver.step(60);
    EXPECT_EQ(comments->rowsShown(), 0);
    EXPECT_TRUE(comments->findInUI("Panel_nomess")->isVisible());
    EXPECT_EQ(comments->getTextHelper("title"), getMessage(669));
    EXPECT_TRUE(comments->findInUI("Button_back")->isVisible());
    driver.saveScreenshot("MessageComments");
    ASSERT_TRUE(clicksTaken(driver));
    ASSERT_TRUE(tapOn(driver, *comments, "Button_back", nullptr));
    ASSERT_TRUE(driver.stepUntil([] { return listScreen(CommentsOnOwnWorks) == nullptr; }, kAnswerFrames));

    // A demo user's fans, as the home page's fans button opens them: one row per fan.
    ASSERT_TRUE(clicksTaken(driver));
    CommonWorkMessLayer::openList(FansOfUser, kDemoUser);
    ASSERT_TRUE(driver.stepUntil([] { return listScreen(FansOfUser) != nullptr; }, kAnswerFrames));
    CommonWorkMessLayer* fans = listScreen(FansOfUser);
    driver.step(90);
    ASSERT_FALSE(fans->shownUsers().empty());
    EXPECT_EQ(fans->getTextHelper("title"), getMessage(643));
    const std::vector<Widget*> fanRows = visibleRows(*fans, "Panel_fensi");
    ASSERT_EQ(fanRows.size(), fans->shownUsers().size());
    driver.saveScreenshot("MessageFans");

    // Pulling up past the last row finds no more or loads more; the rows stay.
    const std::size_t shown = fans->shownUsers().size();
    fans->onUnderRefresh();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return fans->footerText() == getMessage(690002) || fans->shownUsers().size() > shown; },
        kAnswerFrames))
        << fans->footerText();
    EXPECT_GE(fans->shownUsers().size(), shown);

    // A pull-down that fails reports on the head and leaves the foot as it was: another user's
    // comments are refused.
    driver.step(70);  // the notice of the pull-up has faded
    ASSERT_TRUE(testing_support::floatingNotice(*fans).empty());
    const std::string foot = fans->footerText();
    fans->viewMode = CommentsOnOwnWorks;
    fans->onHeadRefresh();
    ASSERT_TRUE(
        driver.stepUntil([&] { return !testing_support::floatingNotice(*fans).empty(); }, kAnswerFrames));
    EXPECT_EQ(testing_support::floatingNotice(*fans), testing_support::noticeText(kRefreshFailed));
    EXPECT_EQ(fans->footerText(), foot);
}

TEST(MessageCentre, RedPointBadgeShowsTheCountOrDots) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine());
    auto* point = engine::ui::ImageView::create();
    auto* number = engine::ui::Text::create();
    number->setName("Text_num");
    point->addChild(number);
    point->setContentSize(engine::Size(30, 30));
    adjustredPointWidth(point, 0);
    EXPECT_FALSE(point->isVisible());
    adjustredPointWidth(point, 5);
    EXPECT_TRUE(point->isVisible());
    EXPECT_EQ(number->getString(), "5");
    EXPECT_FLOAT_EQ(point->getContentSize().width, 30.0f);
    adjustredPointWidth(point, 1000);
    EXPECT_EQ(number->getString(), "...");
    adjustredPointWidth(point, 456);
    EXPECT_EQ(number->getString(), "456");
    EXPECT_FLOAT_EQ(number->getPositionX(), point->getContentSize().width / 2);
}

TEST(MessageCentre, PrivateMessageBadgeFollowsTheRedPointRule) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine());
    auto* badge = engine::ui::ImageView::create();
    auto* number = engine::ui::Text::create();
    badge->addChild(number);
    badge->setContentSize(engine::Size(30, 30));
    showBadgeCount(badge, number, 1000);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(number->getString(), "...");
    showBadgeCount(badge, number, 7);
    EXPECT_EQ(number->getString(), "7");
    EXPECT_FLOAT_EQ(badge->getContentSize().width, 30.0f);
    showBadgeCount(badge, number, 0);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(number->getString(), "7") << "a hidden badge keeps its text";
}

TEST(MessageCentre, NotificationSwitchSlidesBetweenItsStates) {
    testing_support::WidgetStage stage;
    ASSERT_TRUE(stage.ready()) << stage.error();
    auto* button = engine::ui::Widget::create();
    for (const char* name : {"Image_icon", "Image_bg_on", "Image_bg_off", "Image_bg_animation"}) {
        auto* image = engine::ui::ImageView::create();
        image->setName(name);
        button->addChild(image);
    }
    stage.scene()->addChild(button);
    Widget* knob = button->findWidget("Image_icon");
    Widget* ring = button->findWidget("Image_bg_animation");

    setButtonStatus(button, SwitchOnAtOnce);
    EXPECT_TRUE(getButtonStatus(button));
    EXPECT_FLOAT_EQ(knob->getPositionX(), 36.0f);
    EXPECT_FLOAT_EQ(ring->getScale(), 0.0f);
    EXPECT_FALSE(button->findWidget("Image_bg_off")->isVisible());

    // Sliding off: the grounds change at once, the knob and the ring take 0.2 s.
    setButtonStatus(button, SwitchTurnOff);
    EXPECT_FALSE(getButtonStatus(button));
    EXPECT_TRUE(button->findWidget("Image_bg_off")->isVisible());
    EXPECT_FLOAT_EQ(knob->getPositionX(), 36.0f);
    stage.step(30);
    EXPECT_FLOAT_EQ(knob->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(ring->getScale(), 1.0f);

    // A slide on that is cut short by "off at once" ends off, with nothing left running.
    setButtonStatus(button, SwitchTurnOn);
    stage.step(3);
    setButtonStatus(button, SwitchOffAtOnce);
    stage.step(30);
    EXPECT_FALSE(getButtonStatus(button));
    EXPECT_FLOAT_EQ(knob->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(ring->getScale(), 1.0f);

    setButtonStatus(button, 4);
    EXPECT_FALSE(getButtonStatus(button)) << "an unknown status changes nothing";
}

TEST(MessageCentre, BackFromTheBackgroundTurnsTheNoticesOnWhenAsked) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_TRUE(testing_support::idle(driver));
    LocalSetting& setting = SaveManager::getInstance()->setting;
    setting.isGetNewCommon = setting.isGetNewAttntion = setting.isGetNewGift = 0;
    CommonWorkMessLayer& hub = *g_CommonWorkMessLayer;

    // Nothing is sent while the phone keeps notices off, nor when nobody asked.
    hub.notifySwitchPending = true;
    hub.appWillEnterForegroundFunction();
    EXPECT_TRUE(hub.notifySwitchPending);
    hub.notifySwitchPending = false;
    hub.appWillEnterForegroundFunction(1);
    ASSERT_TRUE(testing_support::idle(driver));
    EXPECT_EQ(setting.isGetNewCommon, 0);

    hub.notifySwitchPending = true;
    hub.appWillEnterForegroundFunction(1);
    EXPECT_FALSE(hub.notifySwitchPending);
    ASSERT_TRUE(driver.stepUntil([&] { return setting.isGetNewGift == 1; }, kAnswerFrames));
    EXPECT_EQ(setting.isGetNewCommon, 1);
    EXPECT_EQ(setting.isGetNewAttntion, 1);
    SaveManager::getInstance()->LoadSetting();
    EXPECT_EQ(SaveManager::getInstance()->setting.isGetNewCommon, 1) << "the settings were saved";

    // The service keeps every kind switched on.
    const int own = DataManager::getInstance()->userid;
    ASSERT_TRUE(
        testing_support::answered(driver, [own] { ProtocolManager::getInstance()->SendGetUserDetail(own); }));
    EXPECT_EQ(DataManager::getInstance()->userMap[own].notifystat, 7);
}

}  // namespace
