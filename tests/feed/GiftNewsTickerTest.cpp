// The feed's gift-news ticker against the local service's demo gifts: it runs from the right,
// stands still while a card lies over the main screen, and remembers an event once its run ends.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "screens/feed/FindLayer.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/LookGiftUserLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"

namespace {
constexpr int kAnswerFrames = 600;
// A run crosses the header at 128 points a second: well under a minute of frames.
constexpr int kRunFrames = 60 * 40;
}  // namespace

TEST(GiftNewsTicker, RunsPausesUnderACardAndRemembersWhatItShowed) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    g_MainLayer->attachUnlessAttached();
    ASSERT_TRUE(driver.stepUntil([] { return g_FindLayer->tickerShown(); }, kAnswerFrames))
        << DataManager::getInstance()->giftNews.giftLogs.size();
    const GiftNewsEntry* first = GiftNewsQueue::instance().first();
    ASSERT_NE(first, nullptr);
    const GiftLog shown = first->event;
    EXPECT_EQ(driver.textOf("Text_sender"), "\"" + shown.sender_name + "\"");
    // The line's parts stand apart, in order, and none is cut off at the strip's end.
    Widget* strip = g_FindLayer->findInUI("Panel_whl_news");
    ASSERT_NE(strip, nullptr);
    float previousRight = -1e9f;
    for (const char* name : {"Image_gift", "Text_sender", "Text_send", "Text_accpect", "Text_gift"}) {
        const engine::Node* part = g_FindLayer->findInUI(name, strip);
        ASSERT_NE(part, nullptr) << name;
        const float left = part->convertToWorldSpace({0, 0}).x;
        EXPECT_GE(left - previousRight, 4.0f) << name;
        previousRight = part->convertToWorldSpace({part->getContentSize().width, 0}).x;
    }
    EXPECT_LE(previousRight, strip->convertToWorldSpace({strip->getContentSize().width, 0}).x + 0.5f);
    const float start = g_FindLayer->tickerX();
    driver.step(30);
    EXPECT_LT(g_FindLayer->tickerX(), start) << "the strip moves to the left";
    driver.step(180);
    driver.saveScreenshot("FindLayer_ticker");

    // A tap opens the event on its card; the strip stands still under it, and goes on after it.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_whl_news"));
    driver.step(5);
    ASSERT_NE(g_LookGiftUserLayer->getParent(), nullptr);
    EXPECT_EQ(g_LookGiftUserLayer->giftEvent, shown);
    const float paused = g_FindLayer->tickerX();
    driver.step(30);
    EXPECT_FLOAT_EQ(g_FindLayer->tickerX(), paused);
    g_LookGiftUserLayer->onBackButtonClick(nullptr);
    driver.step(30);
    EXPECT_LT(g_FindLayer->tickerX(), paused);

    // At the end of its run the event is remembered and the next one starts.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const GiftNewsEntry* now = GiftNewsQueue::instance().first();
            return !now || !GiftNewsQueue::sameEvent(now->event, shown);
        },
        kRunFrames));
    const auto& seen = SaveManager::getInstance()->setting.m_GiftLogs;
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(GiftNewsQueue::sameEvent(seen.back(), shown));
}
