// The main screen against the local service: each tab shows its page, the catalogue opens once
// however often its button is tapped and fetches the login data on the day's first opening, the
// red points follow the counters, the back key asks to quit and signing in again goes back to the
// launch cover.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/java/DesktopBridge.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/screens/CoverLayer.h"
#include "shell/ShellJourney.h"
#include "support/GameDriver.h"
#include "ui/BackKey.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

using shell_journey::settled;
using shell_journey::tapWidget;

namespace {

constexpr int kQuitQuestionMessage = 900062;
constexpr int kSignInAgainMessage = 202;

class MainLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(service.available()) << service.reason();
        ASSERT_TRUE(shell_journey::startGame(driver, service, true)) << driver.error();
        ASSERT_NE(g_MainLayer, nullptr);
        // A screen counts as open here when its parent is the base scene, and as closed when it
        // has none. The tests below check both this way.
        ASSERT_EQ(g_MainLayer->getParent(), g_BaseScene) << "signing in leaves the main screen open";
        ASSERT_TRUE(settled(driver));
    }
    // A widget that is not found counts as not shown, so a false answer alone does not prove that
    // the name is right. Each name used is therefore also expected to be shown at some point.
    bool shown(const std::string& name) const {
        Widget* widget = g_MainLayer->findInUI(name);
        return widget && widget->isVisible();
    }
    // Counts how often the one catalogue object occurs among the scene's children. The comparison
    // adds 1 for a match and 0 otherwise, so 2 would mean it was added twice.
    int catalogueCopies() const {
        int copies = 0;
        for (const auto& child : g_BaseScene->getChildren())
            copies += child.get() == MainLayer::getCatalogueScreen();
        return copies;
    }
    // Gives an empty string when the box has no such text, so a missing widget fails the
    // comparison with the message instead of crashing.
    std::string boxContent() const {
        auto* text = g_MessageBoxLayer->findAs<engine::ui::Text>("Text_content");
        return text ? text->getString() : "";
    }

    testing_support::LocalService service;
    testing_support::GameDriver driver;
};

TEST_F(MainLayerTest, EachTabShowsItsPageAndTheShownTabDoesNothing) {
    auto* pages = driver.findAs<engine::ui::PageView>("PageView_main");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), kMainPageCount);
    struct Tab {
        const char* button;
        MainPage page;
        const char* screenshot;
    };
    // Button_3 is left out because it opens the catalogue over the main screen and turns no page.
    // The feed comes last, so that its tab is the shown one when it is tapped again below.
    for (const Tab& tab : {Tab{"Button_2", MainPage::Activity, "MainLayer_activities"},
                           Tab{"Button_4", MainPage::Message, "MainLayer_messages"},
                           Tab{"Button_5", MainPage::Own, "MainLayer_own"},
                           Tab{"Button_1", MainPage::Find, "MainLayer_feed"}}) {
        SCOPED_TRACE(tab.button);
        ASSERT_NE(MainLayer::pageScreen(tab.page), nullptr);
        ASSERT_TRUE(driver.tap(tab.button));
        driver.step(shell_journey::kSettleFrames);
        ASSERT_TRUE(settled(driver));
        EXPECT_EQ(g_MainLayer->currentPage(), static_cast<int>(tab.page));
        // The layer's own record and the page view are checked separately, since one could change
        // without the other.
        EXPECT_EQ(pages->getCurrentPageIndex(), static_cast<int>(tab.page));
        auto* button = driver.findAs<engine::ui::Button>(tab.button);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isBright()) << "the shown tab is the one not bright";
        // Extra frames give the page's content time to arrive before the picture is taken; no
        // check depends on them.
        driver.step(shell_journey::kAnswerFrames / 4);
        driver.saveScreenshot(tab.screenshot);
    }
    // The feed's tab again: nothing changes.
    ASSERT_TRUE(driver.tap("Button_1"));
    driver.step(5);
    EXPECT_EQ(g_MainLayer->currentPage(), 0);
    EXPECT_FALSE(driver.findAs<engine::ui::Button>("Button_1")->isBright());
}

TEST_F(MainLayerTest, TheCatalogueOpensOnceAndFetchesTheLoginDataOnTheDaysFirstOpening) {
    BaseLayer* catalogue = MainLayer::getCatalogueScreen();
    ASSERT_NE(catalogue, nullptr);
    LoginData& login = DataManager::getInstance()->loginData;

    // Already fetched today: a double tap opens one catalogue at once.
    login.m_updateDate = get_date_now(0);
    ASSERT_TRUE(driver.tap("Button_3"));
    ASSERT_TRUE(driver.tap("Button_3"));
    ASSERT_TRUE(driver.stepUntil([&] { return catalogue->getParent() != nullptr; }, 120));
    driver.step(shell_journey::kSettleFrames);
    EXPECT_EQ(catalogueCopies(), 1);
    ASSERT_TRUE(driver.tap("Button_3")) << "the button still lies under the catalogue's bar";
    driver.step(shell_journey::kSettleFrames);
    EXPECT_EQ(catalogueCopies(), 1);
    // Closed again so that the wait in the second half starts from a catalogue without a parent
    // and cannot succeed at once.
    catalogue->removeFromParent();
    ASSERT_TRUE(settled(driver));

    // A day later the login data comes first, then the catalogue.
    login.m_updateDate = "2000-01-01";
    tapWidget(driver, g_MainLayer->findInUI("Button_3"));
    ASSERT_TRUE(
        driver.stepUntil([&] { return catalogue->getParent() != nullptr; }, shell_journey::kAnswerFrames));
    EXPECT_EQ(login.m_updateDate, get_date_now(0)) << "the login data was fetched again";
    EXPECT_EQ(catalogueCopies(), 1);
    auto* button = driver.findAs<engine::ui::Button>("Button_3");
    ASSERT_NE(button, nullptr);
    // After the wait for the answer the button must be back in its normal look, neither dimmed nor
    // left at a changed size.
    EXPECT_TRUE(button->isBright());
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(MainLayerTest, TheRedPointsFollowTheCountersAndTheDaysSignIn) {
    DataManager* hub = DataManager::getInstance();
    LocalSetting& setting = SaveManager::getInstance()->setting;
    hub->newMyFollowWork = 0;
    // These three counters are cleared together with the unread system messages, so that nothing
    // is left to light the message point.
    hub->newCommentMe = hub->newSystemNotify = hub->unreadPrivateMessages = 0;
    setting.unreadSystemMess = 0;
    setting.signDate.clear();
    // The counters are plain values; the points change when initNews reads them, so it has to be
    // called after each change.
    g_MainLayer->initNews();
    EXPECT_FALSE(shown("Image_rp_find"));
    EXPECT_FALSE(shown("Image_rp_mes"));
    EXPECT_TRUE(shown("Image_rp_sign")) << "not signed in today";

    hub->newMyFollowWork = 2;
    // Raised alone while the three counters above stay at 0, which shows that this one is enough
    // to light the message point.
    setting.unreadSystemMess = 1;
    setting.signDate = get_date_now(0);
    g_MainLayer->initNews();
    EXPECT_TRUE(shown("Image_rp_find"));
    EXPECT_TRUE(shown("Image_rp_mes")) << "an unread system message counts";
    EXPECT_FALSE(shown("Image_rp_sign"));
}

TEST_F(MainLayerTest, ThePhoneAsksToQuitWhenItOffersTo) {
    int asked = 0;
    auto phone = std::make_unique<engine::java::DesktopBridge>();
    // "()V" is the Java signature of a method without arguments or result, so the handler returns
    // an empty value. It counts calls through a reference to the local above.
    phone->registerHandler("AppActivity", "exitOrNot", "()V", [&asked](const auto&) {
        ++asked;
        return engine::java::JavaValue{};
    });
    engine::java::setPhoneBridge(std::move(phone));
    handleBackKey();
    driver.step(2);
    // The bridge is shared beyond this test and its handler refers to a local, so it is taken away
    // before the test ends. Left in place, it would also answer the back key in the next test.
    engine::java::setPhoneBridge(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g_MessageBoxLayer->getParent(), nullptr) << "the phone asks, not the game";
    EXPECT_EQ(g_MainLayer->getParent(), g_BaseScene);
}

TEST_F(MainLayerTest, TheBackKeyAsksToQuitAndSigningInAgainReturnsToTheCover) {
    // No phone bridge is set here, so the game has to put the question itself, in its own message
    // box.
    handleBackKey();
    driver.step(2);
    ASSERT_EQ(g_MessageBoxLayer->getParent(), g_BaseScene);
    EXPECT_EQ(boxContent(), getMessage(kQuitQuestionMessage));
    EXPECT_EQ(g_MainLayer->getParent(), g_BaseScene) << "the main screen stays under the question";
    // The same box object serves both questions, so the first is closed before the second is asked
    // and its text read.
    g_MessageBoxLayer->onCancelButtonClick(nullptr);
    ASSERT_TRUE(settled(driver));

    MainLayer::reLogin();
    ASSERT_TRUE(settled(driver));
    EXPECT_EQ(boxContent(), getMessage(kSignInAgainMessage));
    driver.saveScreenshot("MainLayer_signinagain");
    // reLogin has so far done no more than ask. Confirming is what closes the main screen and puts
    // the cover back in the scene.
    tapWidget(driver, g_MessageBoxLayer->findInUI("Button_ok_2"));
    driver.step(shell_journey::kSettleFrames);
    EXPECT_EQ(g_MainLayer->getParent(), nullptr);
    ASSERT_NE(g_CoverLayer, nullptr);
    EXPECT_EQ(g_CoverLayer->getParent(), g_BaseScene) << "the login starts again";
}

}  // namespace
