// The activity list on the main screen against the demo community: turning to the page loads the
// activities, a tap opens one, and pulling past the last row finds no more.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ListView.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "screens/activities/ActivityLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/WebViewLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kPictureFrames = 1200;
constexpr int kDemoActivities = 5;

TEST(ActivityList, TurningToThePageListsTheActivitiesAndATapOpensOne) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_ActivityLayer, nullptr);
    EXPECT_EQ(MainLayer::pageScreen(MainPage::Activity), g_ActivityLayer);

    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_2"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_ActivityLayer->shownCount() == kDemoActivities; }, kAnswerFrames));
    EXPECT_EQ(g_ActivityLayer->shownActivities().front().title, "Spring Garden");
    EXPECT_EQ(g_ActivityLayer->getTextHelper("title"), getMessage(1004));
    driver.stepUntil(
        [] {
            PictureManager* pictures = PictureManager::getInstance();
            return pictures->queue().empty() && pictures->currentTask().address.empty();
        },
        kPictureFrames);
    driver.step(2);
    driver.saveScreenshot("ActivityLayer");

    // Past the last row the service has no more activities; the rows stay.
    auto* list = g_ActivityLayer->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    g_ActivityLayer->onUnderRefresh();
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_ActivityLayer->getTextHelper("undermes") == getMessage(810018); }, kAnswerFrames));
    EXPECT_EQ(g_ActivityLayer->shownCount(), kDemoActivities);

    // A tap on the second row opens that activity's page.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    Widget* second = nullptr;
    for (const auto& item : list->getItems())
        if (item->getName() == "Panel_Ladder" && item->isVisible() &&
            item->findWidget("Button_cover")->getTag() == 1)
            second = item->findWidget("Button_cover");
    ASSERT_NE(second, nullptr);
    g_ActivityLayer->onButtonClick(second);
    const std::string secondName = g_ActivityLayer->shownActivities()[1].competition_name;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return g_ActivityDetailLayer->getParent() &&
                   g_ActivityDetailLayer->getTextHelper("title") == secondName;
        },
        kAnswerFrames))
        << g_ActivityDetailLayer->getTextHelper("title");
    // A tag past the rows does nothing.
    g_ActivityDetailLayer->removeFromParent();
    second->setTag(kDemoActivities);
    g_ActivityLayer->onButtonClick(second);
    driver.step();
    EXPECT_EQ(g_ActivityDetailLayer->getParent(), nullptr);

    // A web activity opens as its web page, which keeps the activity's jump-outside value; the
    // activity page stays closed.
    ActivityData web;
    web.competitionid = 900;
    web.activitytype = 2;
    web.title = "Open Day";
    web.activityurl = "http://127.0.0.1:1/open-day.html";
    web.jumptooutside = 1;
    DataManager::getInstance()->activities.activityList = {web};
    g_ActivityLayer->initFromLocalData();
    ASSERT_EQ(g_ActivityLayer->shownCount(), 1);
    second->setTag(0);
    g_ActivityLayer->onButtonClick(second);
    driver.step();
    WebViewLayer* page = nullptr;
    for (const auto& child : g_BaseScene->getChildren())
        if (auto* screen = dynamic_cast<WebViewLayer*>(child.get())) page = screen;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->address.rfind(web.activityurl, 0), 0u);
    EXPECT_EQ(page->title, web.title);
    EXPECT_EQ(page->lockAfterLoad, 1);
    EXPECT_EQ(page->shareButton, 0);
    EXPECT_EQ(g_ActivityDetailLayer->getParent(), nullptr);
    page->removeFromParent();
}

}  // namespace
