// The start-up through the native entry point: the launch sets its one reminder, the splash fades
// in over a second while the first registry step's screens exist, then the second step is built
// and the base scene cross-fades in.
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/StartLoadingLayer.h"
#include "engine/java/DesktopBridge.h"
#include "engine/java/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "support/GameDriver.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

TEST(StartUp, SplashFadesInThenTheBaseSceneCrossFadesIn) {
    // The launch's calls towards the phone, by method and first argument.
    std::vector<std::string> phoneCalls;
    std::vector<engine::java::JavaValue> reminder;
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    bridge->registerHandler("AppActivity", "wxapiregisterApp", "()V", [&](const auto&) {
        phoneCalls.push_back("register");
        return engine::java::JavaValue{};
    });
    bridge->registerHandler("AppActivity", "removeNoticfy", "(Ljava/lang/String;)V", [&](const auto& args) {
        phoneCalls.push_back("remove " + std::get<std::string>(args.at(0)));
        return engine::java::JavaValue{};
    });
    bridge->registerHandler("AppActivity", "addNoticfy",
                            "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;I)V",
                            [&](const auto& args) {
                                phoneCalls.push_back("add " + std::get<std::string>(args.at(3)));
                                reminder = args;
                                return engine::java::JavaValue{};
                            });
    engine::java::setPhoneBridge(std::move(bridge));
    testing_support::GameDriver driver;
    const bool started = driver.startGame();
    engine::java::setPhoneBridge(nullptr);
    ASSERT_TRUE(started) << driver.error();
    const std::string id = kReminderIdentifier;
    EXPECT_EQ(phoneCalls, (std::vector<std::string>{"register", "remove " + id, "add " + id}))
        << "at most one reminder is pending";
    ASSERT_EQ(reminder.size(), 5u);
    EXPECT_EQ(std::get<std::string>(reminder[0]), getMessage(kReminderTitleMessage));
    EXPECT_FALSE(std::get<std::string>(reminder[0]).empty());
    EXPECT_EQ(std::get<std::string>(reminder[1]), getMessage(kReminderTextMessage));
    EXPECT_EQ(std::get<int>(reminder[2]), 432000) << "five days";
    EXPECT_EQ(std::get<int>(reminder[4]), 1);
    ASSERT_NE(g_BaseScene, nullptr) << "the first step runs before the loading scene";
    ASSERT_NE(g_StartLoadingLayer, nullptr);
    EXPECT_NE(g_BaseLayer, nullptr);

    driver.step(1);
    Widget* splash = g_StartLoadingLayer->splashImage();
    ASSERT_NE(splash, nullptr);
    EXPECT_LT(splash->getOpacity(), 20);
    driver.step(62);
    EXPECT_EQ(splash->getOpacity(), 255);
    driver.saveScreenshot("StartLoadingLayer");

    driver.step(70);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), g_BaseScene);
    EXPECT_EQ(g_StartLoadingLayer->getUIRoot(), nullptr) << "the splash drops its UI when it leaves";
    EXPECT_GT(g_BaseScene->getReferenceCount(), 1u) << "the registry keeps its extra reference";
}

TEST(StartUp, RegistryStepsKeepTheOrderOfTheirPositions) {
    const auto first = ScreenRegistry::instance().entries(RegistryStep::First);
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1]->position, first[i]->position);
}
