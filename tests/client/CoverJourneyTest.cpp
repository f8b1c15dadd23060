// The launch cover against the real local service: the first start registers a device account and
// logs in, a later start over the same data folder logs in with the stored account, and a service
// that is down shows the failure box while the start button stays usable.
#include <gtest/gtest.h>

#include "screens/user/PersonalLayer.h"
#include "ui/MainLayer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "net/NetMessages.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"
#include "support/OffscreenEngine.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kSplashFrames = 600;
constexpr int kAnswerFrames = 1200;

// The place of a screen among the scene's children: a later one is drawn over an earlier one.
std::ptrdiff_t sceneIndex(const engine::Node* layer) {
    const auto& children = g_BaseScene->getChildren();
    const auto at = std::find_if(children.begin(), children.end(),
                                 [layer](const auto& child) { return child.get() == layer; });
    return at - children.begin();
}

bool coverReady(GameDriver& driver) {
    return driver.stepUntil(
        [&] {
            auto* panel = driver.find("Panel_main");
            return g_CoverLayer && g_CoverLayer->getParent() && panel && panel->getOpacity() == 255 &&
                   driver.isShown("Button_start");
        },
        kSplashFrames);
}

TEST(CoverJourneyTest, FirstStartRegistersAndLaterStartsReuseTheAccount) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    const auto folder = testing_support::makeTemporaryFolder("pintavo-cover");
    std::string account;
    {
        GameDriver driver;
        ASSERT_TRUE(driver.startGame(service, folder)) << driver.error();
        ASSERT_TRUE(coverReady(driver)) << "the cover did not appear after the splash";
        driver.saveScreenshot("cover-first-start");
        ASSERT_TRUE(driver.tap("Button_start"));
        DataManager* hub = DataManager::getInstance();
        // The first start asks for a name and an avatar before anything else; OK goes on to the
        // personal data over the main screen.
        ASSERT_TRUE(driver.stepUntil(
            [] { return g_MessageBoxLayer->getParent() && g_MessageBoxLayer->getMode() == kBoxAvatarNotice; },
            kAnswerFrames))
            << hub->lastErrorText;
        EXPECT_EQ(UserStatManager::getInstance()->stat_data.startcount, 1);
        EXPECT_NE(g_CoverLayer->getParent(), nullptr);
        ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, 60));
        driver.saveScreenshot("cover-first-start-box");
        ASSERT_TRUE(driver.tap("Button_ok_custom"));
        ASSERT_TRUE(
            driver.stepUntil([] { return g_PersonalLayer && g_PersonalLayer->getParent(); }, kAnswerFrames));
        // Signed in, the cover fades out over the main screen.
        ASSERT_TRUE(driver.stepUntil([&] { return g_CoverLayer->getParent() == nullptr; }, kAnswerFrames))
            << "token " << !hub->accessToken.empty() << ", user " << hub->userid << ", last error "
            << hub->lastErrorCode << " " << hub->lastErrorText;
        ASSERT_NE(g_MainLayer, nullptr);
        ASSERT_NE(g_MainLayer->getParent(), nullptr);
        // The personal page asked for lies over the main screen, not hidden under it.
        ASSERT_NE(g_PersonalLayer->getParent(), nullptr);
        EXPECT_GT(sceneIndex(g_PersonalLayer), sceneIndex(g_MainLayer));
        EXPECT_FALSE(hub->accessToken.empty());
        EXPECT_GT(hub->userid, 0);
        account = SaveManager::getInstance()->setting.UserAccount;
        EXPECT_EQ(account.size(), 40u);
        EXPECT_EQ(account, hub->account);
    }
    // What the first run left in memory must not carry the second: it reads the data folder.
    DataManager::getInstance()->accessToken.clear();
    SaveManager::getInstance()->setting.UserAccount.clear();
    {
        GameDriver driver;
        ASSERT_TRUE(driver.startGame(service, folder)) << driver.error();
        ASSERT_TRUE(coverReady(driver));
        EXPECT_EQ(SaveManager::getInstance()->setting.UserAccount, account) << "the account was not kept";
        ASSERT_TRUE(driver.tap("Button_start"));
        ASSERT_TRUE(driver.stepUntil([&] { return !DataManager::getInstance()->accessToken.empty(); },
                                     kAnswerFrames));
        // The service refuses a second registration of an account, and a fresh one would be another
        // name: a token for the stored account means that it logged in without registering.
        EXPECT_EQ(DataManager::getInstance()->account, account);
        EXPECT_TRUE(driver.stepUntil([&] { return g_CoverLayer->getParent() == nullptr; }, kAnswerFrames));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(CoverJourneyTest, AServiceThatIsDownShowsTheFailureAndKeepsTheStartButton) {
    // A fresh device: no account from an earlier run in this process.
    SaveManager::getInstance()->setting.UserAccount.clear();
    DataManager::getInstance()->accessToken.clear();
    GameDriver driver;
    // Nothing listens on this port.
    const int port = testing_support::freeLoopbackPort();
    ASSERT_TRUE(driver.startGame("http://127.0.0.1:" + std::to_string(port) + "/")) << driver.error();
    ASSERT_TRUE(coverReady(driver));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The loading overlay holds taps for a few frames after it goes.
        ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, 60));
        const int startsBefore = UserStatManager::getInstance()->stat_data.startcount;
        ASSERT_TRUE(driver.tap("Button_start"));
        ASSERT_TRUE(driver.stepUntil(
            [&] { return UserStatManager::getInstance()->stat_data.startcount == startsBefore + 1; }, 10))
            << "attempt " << attempt << ": the tap was not taken";
        // The standard failure box, over the cover.
        ASSERT_TRUE(
            driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
        EXPECT_EQ(g_MessageBoxLayer->getMode(), kBoxNotice);
        EXPECT_EQ(driver.textOf("Text_content"), getMessage(msg::RegisterUnreachable));
        EXPECT_FALSE(getMessage(msg::RegisterUnreachable).empty());
        EXPECT_TRUE(g_MessageBoxLayer->hasTitleShown());
        EXPECT_GT(g_MessageBoxLayer->getLocalZOrder(), g_CoverLayer->getLocalZOrder());
        ASSERT_TRUE(driver.stepUntil([&] { return driver.find("Panel_main")->getOpacity() == 255; }, 60));
        ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, 60));
        if (attempt == 0) driver.saveScreenshot("cover-service-down");
        g_MessageBoxLayer->onOKButtonClick(nullptr);
        ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() == nullptr; }, 60));
    }
    EXPECT_TRUE(DataManager::getInstance()->accessToken.empty());
    EXPECT_TRUE(SaveManager::getInstance()->setting.UserAccount.empty());
}

TEST(CoverJourneyTest, ALaunchNoticeInModeOneComesBackAfterEachOk) {
    // A service that answers the launch cover with a repeating notice, and nothing else.
    testing_support::LoopbackServer service;
    int coversAsked = 0;
    service.server.Post("/GetLaunchCover.php", [&](const httplib::Request&, httplib::Response& response) {
        ++coversAsked;
        response.set_content(R"({"code":200,"workid":0,"launchNotice":20031,"noticeMode":1,"confirmUrl":""})",
                             "application/json");
    });
    service.start();
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service.url("/"))) << driver.error();
    auto noticeShown = [] {
        return g_MessageBoxLayer->getParent() && g_MessageBoxLayer->getMode() == kBoxNotice;
    };
    ASSERT_TRUE(driver.stepUntil(noticeShown, kSplashFrames + kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->contentFontSize, 20);
    EXPECT_TRUE(g_MessageBoxLayer->hasTitleShown());
    // The box may come while the splash still gives way to the cover.
    ASSERT_TRUE(driver.stepUntil([&] { return driver.isShown("Button_start") && !BaseScene::getClickBusy(); },
                                 kSplashFrames));
    driver.saveScreenshot("cover-launch-notice");
    const int asked = coversAsked;
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    EXPECT_EQ(g_MessageBoxLayer->contentFontSize, MessageBoxLayer::kDefaultContentFontSize);
    ASSERT_TRUE(driver.stepUntil([&] { return coversAsked > asked && noticeShown(); }, kAnswerFrames))
        << "the notice did not come back";
}

TEST(CoverJourneyTest, TipsAndAccountNamesFollowTheirRules) {
    EXPECT_EQ(CoverLayer::tipMessageFor(0), 20002);
    EXPECT_EQ(CoverLayer::tipMessageFor(21), 20023);
    for (int count : {22, 40, 1000}) {
        const int tip = CoverLayer::tipMessageFor(count);
        EXPECT_GE(tip, 20003);
        EXPECT_LE(tip, 20024);
    }
    // Same folder, same minute: the same name; a minute later another.
    const std::time_t when = 1'700'000'000;
    const std::string name = CoverLayer::deviceAccountName("/data/app/", when);
    EXPECT_EQ(name.size(), 40u);
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(name, CoverLayer::deviceAccountName("/data/app/", when - (when % 60) + 59));
    EXPECT_NE(name, CoverLayer::deviceAccountName("/data/app/", when + 60));
    EXPECT_NE(name, CoverLayer::deviceAccountName("/data/other/", when));
}

}  // namespace
