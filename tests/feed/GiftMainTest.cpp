// The gift centre, which nothing opens: it starts on the received gifts and swaps in the shop.
#include <gtest/gtest.h>

#include "screens/gifts/GiftAcceptLayer.h"
#include "screens/gifts/GiftMainLayer.h"
#include "screens/gifts/GiftPropLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace {
// The longest that each wait below may step the game; a wait that runs out makes its assertion
// fail instead of hanging.
constexpr int kAnswerFrames = 600;
}

TEST(GiftMain, StartsOnTheReceivedGiftsAndSwapsInTheShop) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_GiftMainLayer, nullptr);
    g_GiftMainLayer->detachThenAttach(10);
    ASSERT_TRUE(
        driver.stepUntil([] { return g_GiftMainLayer->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(g_GiftMainLayer->getTab(), GiftMainTab::Received);
    ASSERT_NE(g_GiftAcceptLayer, nullptr);
    EXPECT_EQ(g_GiftAcceptLayer->getParent(), g_GiftMainLayer->findInUI("Panel_list"));

    // The swap is asked for only once the click-busy flag has cleared, so the press does not fall
    // into an earlier click.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    g_GiftMainLayer->onButtonClick(g_GiftMainLayer->findInUI("Button_giftshop"));
    // The shop layer gaining a parent is the sign that the swap has happened. The condition reads
    // the global directly, so that layer must exist before it is ever shown.
    ASSERT_TRUE(driver.stepUntil([] { return g_GiftPropLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_GiftMainLayer->getTab(), GiftMainTab::Shop);
    // The swap only takes the received list off the tree. The object has to live on, since the
    // Back step below expects the same layer to have a parent again.
    EXPECT_EQ(g_GiftAcceptLayer->getParent(), nullptr);
    driver.step(30);
    driver.saveScreenshot("GiftMainLayer_shop");

    // Back goes to the received tab first, then closes.
    g_GiftMainLayer->onButtonClick(g_GiftMainLayer->findInUI("Button_myback"));
    // No frames are stepped after Back, so the tab and the parent must both have changed by the
    // time the call returns.
    EXPECT_EQ(g_GiftMainLayer->getTab(), GiftMainTab::Received);
    EXPECT_NE(g_GiftAcceptLayer->getParent(), nullptr);
    g_GiftMainLayer->onButtonClick(g_GiftMainLayer->findInUI("Button_myback"));
    EXPECT_EQ(g_GiftMainLayer->getParent(), nullptr);
}
