// The start-up through the native entry point: the splash fades in over a second while the first
// registry step's screens exist, then the second step is built and the base scene cross-fades in.
#include <gtest/gtest.h>

#include "app/StartLoadingLayer.h"
#include "engine/scene/Director.h"
#include "support/GameDriver.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"

TEST(StartUp, SplashFadesInThenTheBaseSceneCrossFadesIn) {
    testing_support::GameDriver driver(640, 1136);
    ASSERT_TRUE(driver.startGame()) << driver.error();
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
