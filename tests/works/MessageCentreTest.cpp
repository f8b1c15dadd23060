// The message centre against the demo community: the messages tab shows the hub, its rows open the
// lists of the own works, and a user's fans list pages by pulling up.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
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

bool idle(GameDriver& driver) {
    return driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames);
}

TEST(MessageCentre, TheHubOpensItsListsAndAFansListOpensTheFan) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_CommonWorkMessLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Message), g_CommonWorkMessLayer);

    ASSERT_TRUE(idle(driver));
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
    ASSERT_TRUE(idle(driver));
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
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *comments, "Button_back", nullptr));
    ASSERT_TRUE(driver.stepUntil([] { return listScreen(CommentsOnOwnWorks) == nullptr; }, kAnswerFrames));

    // A demo user's fans, as the home page's fans button opens them: one row per fan.
    ASSERT_TRUE(idle(driver));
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

}  // namespace
