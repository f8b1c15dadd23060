// A user's home page against the local service and its demo community: another user's page opened
// over the main screen, and the own page on the main screen's last tab.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "screens/user/MySubmmitLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "user/UserJourney.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::shownOn;
using user_journey::tapOn;

using user_journey::idle;
using user_journey::kAnswerFrames;
constexpr int kDemoAuthor = 1;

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
    EXPECT_EQ(page->getTextHelper("fensinum"), std::to_string(author.worksummary.fanscounts));
    EXPECT_EQ(page->getTextHelper("mywork_count"), std::to_string(author.totalworkscount));
    EXPECT_EQ(page->getTextHelper("level"), hub->CalculatePaintLevelStringByExp(author.exp, false));
    driver.step(30);
    driver.saveScreenshot("MySubmmitLayer_other");

    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(tapOn(driver, *page, "Button_back"));
    ASSERT_TRUE(driver.stepUntil([&] { return page->getParent() == nullptr; }, kAnswerFrames));
    EXPECT_FALSE(page->isOpen());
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
    driver.saveScreenshot("MySubmmitLayer_own");
}

}  // namespace
