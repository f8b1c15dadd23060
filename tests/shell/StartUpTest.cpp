// The start-up through the native entry point: the launch sets its one reminder, the splash fades
// in over a second while the first registry step's screens exist, then the second step is built
// and the base scene cross-fades in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/StartLoadingLayer.h"
#include "engine/java/DesktopBridge.h"
#include "engine/java/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "net/screens/LoginLayer.h"
#include "screens/social/InviteLayer.h"
#include "screens/social/LatestInviteLayer.h"
#include "screens/social/NewFriendLayer.h"
#include "screens/social/OnLineModeInviteLayer.h"
#include "screens/social/OnLineModeMyFriendLayer.h"
#include "screens/social/OnLineModeMyGameLayer.h"
#include "screens/social/OnLineModeRoomSelectLayer.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/RoomManagerLayer.h"
#include "screens/social/SearchAndAddFriendeLayer.h"
#include "screens/social/SearchAndInviteLayer.h"
#include "support/GameDriver.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

TEST(StartUp, SplashFadesInThenTheBaseSceneCrossFadesIn) {
    // The launch's calls towards the phone, by method and first argument.
    std::vector<std::string> phoneCalls;
    // Keeps the whole argument list of the last reminder call, so that its values can be checked
    // after the bridge is gone.
    std::vector<engine::java::JavaValue> reminder;
    // The handlers have to be in place before the game starts, because the calls under test are
    // made during the launch itself.
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    bridge->registerHandler("AppActivity", "wxapiregisterApp", "()V", [&](const auto&) {
        phoneCalls.push_back("register");
        return engine::java::JavaValue{};
    });
    // The signature takes one string and returns nothing, so the identifier is argument 0. It goes
    // into the record to show which reminder was removed.
    bridge->registerHandler("AppActivity", "removeNoticfy", "(Ljava/lang/String;)V", [&](const auto& args) {
        phoneCalls.push_back("remove " + std::get<std::string>(args.at(0)));
        return engine::java::JavaValue{};
    });
    // The signature reads string, string, int, string, int. Arguments 0, 1 and 3 are therefore
    // read as strings and 2 and 4 as ints; std::get throws when the type asked for is not the one
    // held.
    bridge->registerHandler("AppActivity", "addNoticfy",
                            "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;I)V",
                            [&](const auto& args) {
                                // Argument 3 is the identifier. Recording it beside the removed
                                // one shows that both calls speak of the same reminder.
                                phoneCalls.push_back("add " + std::get<std::string>(args.at(3)));
                                reminder = args;
                                return engine::java::JavaValue{};
                            });
    // The bridge is handed over here, but its handlers still refer to the two local vectors, so it
    // must not stay installed once this test returns.
    engine::java::setPhoneBridge(std::move(bridge));
    testing_support::GameDriver driver;
    // The outcome is kept rather than asserted on the spot, so that the bridge can be taken away
    // first whether or not the start succeeded.
    const bool started = driver.startGame();
    // A failed ASSERT returns from the test at once. With the bridge still installed, a later
    // phone call would then write into vectors that no longer exist.
    engine::java::setPhoneBridge(nullptr);
    ASSERT_TRUE(started) << driver.error();
    const std::string id = kReminderIdentifier;
    // Comparing whole vectors fixes the order and the number of calls. Removing comes before
    // adding, since the other way round the new reminder would be removed again.
    EXPECT_EQ(phoneCalls, (std::vector<std::string>{"register", "remove " + id, "add " + id}))
        << "at most one reminder is pending";
    // The checks below index up to 4, so a wrong size has to end the test here.
    ASSERT_EQ(reminder.size(), 5u);
    EXPECT_EQ(std::get<std::string>(reminder[0]), getMessage(kReminderTitleMessage));
    // A message missing from the table could make both sides of the comparison above empty and so
    // equal; this check rules that out for the title.
    EXPECT_FALSE(std::get<std::string>(reminder[0]).empty());
    EXPECT_EQ(std::get<std::string>(reminder[1]), getMessage(kReminderTextMessage));
    // The delay is in seconds: 5 * 24 * 60 * 60 = 432000.
    EXPECT_EQ(std::get<int>(reminder[2]), 432000) << "five days";
    EXPECT_EQ(std::get<int>(reminder[4]), 1);
    // Both globals are followed as pointers further down, so these two checks are fatal, while the
    // one on the base layer is not.
    ASSERT_NE(g_BaseScene, nullptr) << "the first step runs before the loading scene";
    ASSERT_NE(g_StartLoadingLayer, nullptr);
    EXPECT_NE(g_BaseLayer, nullptr);

    // A fade of 255 levels over about 60 steps adds roughly 4 a step, so after one step the splash
    // must still be well under 20.
    driver.step(1);
    // Borrowed from the layer's UI, which is dropped when the splash leaves. The pointer must not
    // be used after the last group of steps below.
    Widget* splash = g_StartLoadingLayer->splashImage();
    ASSERT_NE(splash, nullptr);
    EXPECT_LT(splash->getOpacity(), 20);
    // That makes 63 steps in all, a little more than the fade needs, so the opacity has reached
    // its full value.
    driver.step(62);
    EXPECT_EQ(splash->getOpacity(), 255);
    driver.saveScreenshot("StartLoadingLayer");

    // After 133 steps in all, the second registry step and the cross-fade must both be over.
    driver.step(70);
    // Comparing with the global shows that the running scene is the very one the first step made,
    // not another of the same kind.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), g_BaseScene);
    EXPECT_EQ(g_StartLoadingLayer->getUIRoot(), nullptr) << "the splash drops its UI when it leaves";
    EXPECT_GT(g_BaseScene->getReferenceCount(), 1u) << "the registry keeps its extra reference";

    // Screens that no step makes stay unmade: nothing opens them.
    const std::vector<const void*> unmade = {g_EvaluateAndAnalysisLayer,
                                             g_OnlineModeMainLayer,
                                             g_OnLineModeMyFriendLayer,
                                             g_OnLineModeMyGameLayer,
                                             g_OnLineModeInviteLayer,
                                             g_OnLineModeRoomSelectLayer,
                                             g_RoomManagerLayer,
                                             g_InviteLayer,
                                             g_NewFriendLayer,
                                             g_SearchAndAddFriendeLayer,
                                             g_SearchAndInviteLayer,
                                             g_LatestInviteLayer,
                                             g_LoginLayer};
    // The list holds untyped pointers, so a failure can only give a position, counted from 0:
    // "unmade screen 2" is g_OnLineModeMyFriendLayer.
    for (std::size_t i = 0; i < unmade.size(); ++i) EXPECT_EQ(unmade[i], nullptr) << "unmade screen " << i;
}

// Screens read other screens and managers while they are made, so each step makes its screens in
// one fixed order.
TEST(StartUp, RegistryStepsMakeTheirScreensInTheirFixedOrder) {
    // g_StartLoadingLayer, g_BaseScene and g_BaseLayer stand in this list, which is why the test
    // above finds them as soon as the game has started. The entries are names, not objects:
    // renaming a global or moving its registration means changing this list too.
    const std::vector<std::string> first = {
        "g_PictureListLayer", "g_StartLoadingLayer",  "g_StartLayer",       "g_MessageBoxLayer",
        "g_PalatteLayer",     "g_ReplayLayer",        "g_DrawLayer",        "g_ConsoleLayer",
        "g_LoadingLayer",     "g_PauseLayer",         "g_CatalogListLayer", "g_LatestListLayer",
        "g_GalleryLayer",     "g_GalleryDetailLayer", "g_GallerySaveLayer", "g_CoverLayer",
        "g_BrushesLayer",     "g_FindLayer",          "g_MoreLayer",        "g_BaseScene",
        "g_BaseLayer",        "g_ActivityLayer"};
    // No name stands in both lists. A screen moved from one step to the other has to leave its old
    // list and take its exact place in the new one.
    const std::vector<std::string> second = {"g_ConnectingLayer",
                                             "g_MainLayer",
                                             "g_PhotoLayer",
                                             "g_DropDownLayer",
                                             "g_LatestUsedColorLayer",
                                             "g_PersonalLayer",
                                             "g_PaintLevelLayer",
                                             "g_SampleLayer",
                                             "g_PopupLayer",
                                             "g_SearchUserLayer",
                                             "g_SearchWorkLayer",
                                             "g_SearchUserAndWorkLayer",
                                             "g_SelectInviteFriendModeLayer",
                                             "g_CreateRoomLayer",
                                             "g_WizardLayer",
                                             "g_AnimationMaskLayer",
                                             "g_BonusLayer",
                                             "g_UserIdManagerLayer",
                                             "g_StatInfoLayer",
                                             "g_MessageLayer",
                                             "g_EffectLayer",
                                             "g_MySubmmitLayer",
                                             "g_CommonWorkMessLayer",
                                             "g_SubmmitWorkLayer",
                                             "g_BrightnessLayer",
                                             "g_CompetitionWorkLayer",
                                             "g_LeaderBoardLayer",
                                             "g_ActivityDetailLayer",
                                             "g_JudgetActivityPicLayer",
                                             "g_SelectJoinActivityPicLayer",
                                             "g_ActivityMessageLayer",
                                             "g_GiftMainLayer",
                                             "g_GiftAcceptLayer",
                                             "g_GiftPropLayer",
                                             "g_GiftSendLayer",
                                             "g_SampleAndCoverLayer",
                                             "g_LookGiftUserLayer",
                                             "g_WatchPictureLayer",
                                             "g_SubmmitUserPictureLayer",
                                             "g_CoupleSelectLayer",
                                             "g_CitySelectLayer",
                                             "g_ShareLayer"};
    // Reads only the names the registry holds for a step, in the registry's own order. No game is
    // started here, so the check needs no screen to exist.
    const auto namesOf = [](RegistryStep step) {
        std::vector<std::string> names;
        for (const RegistryEntry* entry : ScreenRegistry::instance().entries(step))
            names.push_back(entry->globalName);
        return names;
    };
    // Vector equality fails on a missing name, an extra one and two swapped ones alike.
    EXPECT_EQ(namesOf(RegistryStep::First), first);
    EXPECT_EQ(namesOf(RegistryStep::Second), second);
}
