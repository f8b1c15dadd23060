// The second start screen, opened by the test since the game never shows it: a fresh device
// registers and logs in through it and lands on the main screen; the first start asks for the
// avatar and opens the personal data screen; a service that is down shows the failure and still
// goes on to the main screen. Also the opening figures, the figure files' parsers and the two
// placeholder screens.
#include <gtest/gtest.h>

#include "net/screens/StartLayer.h"
#include "screens/user/PersonalLayer.h"
#include "ui/MainLayer.h"

#include <map>
#include <string>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Text.h"
#include "net/screens/CoverLayer.h"
#include "net/screens/LoginLayer.h"
#include "net/screens/RegisterLayer.h"
#include "support/GameDriver.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

// Upper limits in frames, not fixed waits: stepUntil returns as soon as its condition holds. Steps
// that wait for the service get twice as many.
constexpr int kCoverFrames = 600;
constexpr int kAnswerFrames = 1200;

// Starts the game on a fresh device, takes the cover away unused and opens the start screen.
bool openStartScreen(GameDriver& driver, const std::string& serverUrl, const std::string& websocketUrl) {
    // An account or token left by an earlier test would make this start look like a known device.
    SaveManager::getInstance()->setting.UserAccount.clear();
    DataManager::getInstance()->accessToken.clear();
    if (!driver.startGame(serverUrl, websocketUrl)) return false;
    if (!driver.stepUntil([] { return g_CoverLayer && g_CoverLayer->getParent(); }, kCoverFrames))
        return false;
    // Nothing in the game shows the start screen.
    if (!g_StartLayer || g_StartLayer->getParent()) return false;
    g_CoverLayer->removeFromParent();
    // Where the launch cover lies: above the screens, below the boxes and overlays.
    g_StartLayer->attachUnlessAttached(kCoverDrawOrder);
    // The button has to be visible and the click lock released before the callers tap, since they
    // tap once and do not retry.
    return driver.stepUntil([&] { return driver.isShown("Button_cover_anim") && !BaseScene::getClickBusy(); },
                            kCoverFrames);
}

// Waits for the end of the whole change of screens: the main screen is attached, the start screen
// has taken its draw order for after the fade, and the mask no longer locks input. The start
// screen's pointer is read without a check, so openStartScreen must have succeeded before.
bool fadedOverMainScreen(GameDriver& driver) {
    return driver.stepUntil(
        [] {
            return g_MainLayer && g_MainLayer->getParent() &&
                   g_StartLayer->getLocalZOrder() == StartLayer::kDrawOrderAfterFade &&
                   !g_AnimationMaskLayer->isLocked();
        },
        kAnswerFrames);
}

TEST(StartLayerTest, AFreshDeviceRegistersLogsInAndLandsOnTheMainScreen) {
    // Declared before the driver and therefore destroyed after it, so the game never runs on
    // without its service.
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(openStartScreen(driver, service.url(), service.websocketUrl())) << driver.error();
    EXPECT_EQ(driver.textOf("Text_ver"), "Ver 1.2");
    // The tip depends on the number of starts, so the expected text is worked out from the same
    // count with the cover's own rule.
    const int starts = UserStatManager::getInstance()->stat_data.startcount;
    EXPECT_EQ(driver.textOf("Text_tips"), getMessage(CoverLayer::tipMessageFor(starts)));
    EXPECT_FALSE(driver.textOf("Text_tips")->empty());
    // The list of movements remains readable after the figures themselves are gone: three entries
    // here, yet no armature at index 0.
    ASSERT_EQ(g_StartLayer->movements().size(), 3u);
    EXPECT_EQ(g_StartLayer->movements()[1].name, "open_03_Hd01_02");
    EXPECT_EQ(g_StartLayer->armatureAt(0), nullptr) << "the figures are emptied when the screen fills";
    driver.saveScreenshot("start-screen");

    // Set before the tap, because the count decides what follows: 5 goes straight to the main
    // screen, while 1 in the next test brings up the avatar box.
    UserStatManager::getInstance()->stat_data.startcount = 5;
    ASSERT_TRUE(driver.tap("Button_cover_anim"));
    ASSERT_TRUE(fadedOverMainScreen(driver)) << DataManager::getInstance()->lastErrorText;
    DataManager* hub = DataManager::getInstance();
    EXPECT_FALSE(hub->accessToken.empty());
    EXPECT_GT(hub->userid, 0);
    EXPECT_EQ(SaveManager::getInstance()->setting.UserAccount, hub->account);
    EXPECT_EQ(hub->account.size(), 40u);
    // The own user record came in, and the start screen has faded away over the main screen.
    EXPECT_EQ(hub->GetLocalUserInfo().userid, hub->userid);
    // The panel can still be found, so the screen has become transparent rather than been removed.
    EXPECT_EQ(driver.find("Panel_bg")->getOpacity(), 0);
    EXPECT_FALSE(g_MessageBoxLayer->getParent()) << "no box on a later start";
}

TEST(StartLayerTest, TheFirstStartAsksForTheAvatarAndOpensThePersonalData) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(openStartScreen(driver, service.url(), service.websocketUrl())) << driver.error();
    UserStatManager::getInstance()->stat_data.startcount = 1;
    // The other button of the start screen; it sets off the same login as Button_cover_anim.
    ASSERT_TRUE(driver.tap("Button_cover"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames))
        << DataManager::getInstance()->lastErrorText;
    EXPECT_EQ(g_MessageBoxLayer->getMode(), kBoxAvatarNotice);
    EXPECT_FALSE(g_MainLayer->getParent()) << "the main screen waits for the box";
    driver.saveScreenshot("start-first-start-box");
    // The box is attached before clicks are accepted again, so the tap has to wait for the lock to
    // go.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, 60));
    ASSERT_TRUE(driver.tap("Button_ok_custom"));
    ASSERT_TRUE(fadedOverMainScreen(driver));
    EXPECT_TRUE(g_PersonalLayer && g_PersonalLayer->getParent());
}

TEST(StartLayerTest, AServiceThatIsDownShowsTheFailureAndStillOpensTheMainScreen) {
    GameDriver driver;
    // A port that was just found free has no listener, so the very first request fails at the
    // connection.
    const std::string nowhere =
        "http://127.0.0.1:" + std::to_string(testing_support::freeLoopbackPort()) + "/";
    ASSERT_TRUE(openStartScreen(driver, nowhere, "")) << driver.error();
    ASSERT_TRUE(driver.tap("Button_cover_anim"));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_FALSE(DataManager::getInstance()->lastErrorText.empty());
    driver.saveScreenshot("start-service-down");
    // Nobody confirms the failure box here, unlike the avatar box, which holds the main screen
    // back until it is answered.
    ASSERT_TRUE(fadedOverMainScreen(driver));
    // The main screen was reached without a login: neither token nor account exists.
    EXPECT_TRUE(DataManager::getInstance()->accessToken.empty());
    EXPECT_TRUE(SaveManager::getInstance()->setting.UserAccount.empty()) << "no account was registered";
}

TEST(StartLayerTest, TheDailyFiguresPlayTheirMovementsInTurn) {
    GameDriver driver;
    ASSERT_TRUE(openStartScreen(driver, "", "")) << driver.error();
    // Opening the screen has already emptied the figures; reset puts them back and starts their
    // sequence again. Two armatures share the three movements: the ring plays the first, the halo
    // the second, and the ring the third.
    g_StartLayer->reset();
    Armature* ring = g_StartLayer->armatureAt(0);
    Armature* halo = g_StartLayer->armatureAt(1);
    ASSERT_NE(ring, nullptr) << "the figure files did not load";
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(g_StartLayer->armatureAt(2), nullptr);
    EXPECT_EQ(ring->getParent(), driver.find("Panel_animlogo"));
    EXPECT_EQ(ring->getPosition(), engine::Vec2(310, 568));
    EXPECT_EQ(ring->currentMovement(), "open_03_Hd01_01");
    // The halo is loaded from the start but stays hidden until its turn, and is hidden again when
    // the ring takes over.
    EXPECT_FALSE(halo->isVisible());
    ASSERT_TRUE(driver.stepUntil([&] { return halo->currentMovement() == "open_03_Hd01_02"; }, 120));
    EXPECT_TRUE(halo->isVisible());
    driver.step(15);
    driver.saveScreenshot("start-daily-figures");
    ASSERT_TRUE(driver.stepUntil([&] { return ring->currentMovement() == "open_02_en"; }, 120));
    EXPECT_FALSE(halo->isVisible());
    // The last movement loops: it is still playing well after its length.
    driver.step(300);
    EXPECT_EQ(ring->currentMovement(), "open_02_en");
    EXPECT_EQ(g_StartLayer->getLocalZOrder(), 0);
}

TEST(StartLayerTest, FigureFilesAreReadStrictly) {
    std::map<std::string, engine::Rect> frames;
    // Of four entries two survive. "b" shows that a space between key and value is allowed; "bad"
    // is dropped for its zero width and "cut" for its missing braces, and neither spoils the rest
    // of the list.
    EXPECT_TRUE(
        Armature::parseFrameList("<dict><key>frames</key><dict><key>a</key><string>{{0,0},{32,16}}</string>"
                                 "<key>b</key> <string>{{32,0},{8,8}}</string>"
                                 "<key>bad</key><string>{{1,2},{0,4}}</string>"
                                 "<key>cut</key><string>{{1,2},{3</string></dict></dict>",
                                 frames));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames["a"], engine::Rect(0, 0, 32, 16));
    EXPECT_EQ(frames["b"], engine::Rect(32, 0, 8, 8));
    // A well-formed list without a single usable frame counts as a failure. The map is emptied in
    // the same call, so the earlier frames cannot help.
    EXPECT_FALSE(Armature::parseFrameList("<dict><key>frames</key><dict></dict></dict>", frames = {}));

    struct Case {
        const char* text;
        bool readable;
    };
    // The readable case also shows that a key may leave out its frame. The others fail in turn for
    // no movements, no keys, times running back from 1 to 0.5, a missing figure name, text that
    // ends too early, and a list where an object is needed.
    const Case cases[] = {
        {R"({"name":"f","movements":[{"name":"m","keys":[{"time":0,"frame":"a"},{"time":1}]}]})", true},
        {R"({"name":"f","movements":[]})", false},
        {R"({"name":"f","movements":[{"name":"m","keys":[]}]})", false},
        {R"({"name":"f","movements":[{"name":"m","keys":[{"time":1},{"time":0.5}]}]})", false},
        {R"({"movements":[{"name":"m","keys":[{"time":0}]}]})", false},
        {R"({"name":"f","movements":[{"name":"m","keys":[{"time":0}]})", false},
        {R"([1,2,3])", false},
    };
    for (const Case& item : cases) {
        // A new object for each case, so nothing parsed earlier can hide a failure.
        ArmatureData data;
        EXPECT_EQ(Armature::parseAnimation(item.text, data), item.readable) << item.text;
    }
    ArmatureData data;
    ASSERT_TRUE(Armature::parseAnimation(cases[0].text, data));
    // The length of a movement is the time of its last key: keys at 0 and 1 make 1. A key that
    // names no opacity is fully opaque.
    EXPECT_FLOAT_EQ(data.movements[0].duration, 1.0f);
    EXPECT_EQ(data.movements[0].keys[0].opacity, 255);
    std::string reason;
    // Missing files are reported by the return value and a reason written through the pointer, not
    // by an empty figure.
    EXPECT_FALSE(Armature::addArmatureFileInfo("res/Anim/none.png", "res/Anim/none.plist",
                                               "res/Anim/none.ExportJson", &reason));
    EXPECT_FALSE(reason.empty());
}

TEST(StartLayerTest, ThePlaceholderScreensShowTheirTitles) {
    GameDriver driver;
    ASSERT_TRUE(driver.startGame()) << driver.error();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.isShown("Button_start"); }, kCoverFrames));
    // The placeholder takes the cover's place at the same draw order, so the cover must go first.
    g_CoverLayer->removeFromParent();
    auto* login = LoginLayer::create();
    login->attachUnlessAttached(kCoverDrawOrder);
    // Read before a single frame has run: the slide begins with the attaching itself. The frames
    // stepped next move it on before the picture is taken.
    EXPECT_EQ(login->moveStateOf(), MoveState::SlidingIn);
    driver.step(40);
    EXPECT_EQ(driver.textOf("Text_title"), getMessage(20036));
    EXPECT_FALSE(login->isBackClickable());
    driver.saveScreenshot("login-placeholder");
    login->removeFromParent();
    auto* registering = RegisterLayer::create();
    registering->attachUnlessAttached(kCoverDrawOrder);
    driver.step(5);
    EXPECT_EQ(driver.textOf("Text_title"), getMessage(20037));
    driver.saveScreenshot("register-placeholder");
    registering->removeFromParent();
}

}  // namespace
