// Giving gifts to a demo work against the local service, by touches: a gift with too few in the
// bag is bought, the gold drops once, the gift leads the ticker and the receiver's log shows it.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/scene/RefPtr.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/GiftSendLayer.h"
#include "screens/works/CommentDetailLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 3;
constexpr int kRosePrice = 5;
constexpr int kGiftsSent = 3;
constexpr int kShortOfGoldMessage = 1113;

bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

bool settled(GameDriver& driver) {
    return driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames);
}

}  // namespace

TEST(GiftSend, AShortBagIsBoughtOnceThenTheGiftIsSent) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    ASSERT_FALSE(AssetManager::getInstance()->getGiftTypeDetail(-1).empty());
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    const WorkDetaile before = hub->workMap[kDemoWork];
    ASSERT_NE(before.ownerid, hub->userid);

    engine::RefPtr<CommentDetailLayer> page(openWorkPage(kDemoWork));
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    openGiftSendLayer(*page, kDemoWork);
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_GiftSendLayer->getParent() && g_GiftSendLayer->moveStateOf() == MoveState::Settled; },
        kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    const int goldBefore = UserStatManager::getInstance()->stat_data.user_golds;
    EXPECT_EQ(driver.textOf("Text_mygoldcount"), std::to_string(goldBefore));
    EXPECT_EQ(g_GiftSendLayer->bagCountOfSelected(), 0);
    EXPECT_TRUE(driver.isShown("Image_select"));

    // The first kind is selected; three are chosen and none is in the bag, so all are bought.
    g_GiftSendLayer->updatePurchasebar(kGiftsSent);
    driver.step();
    EXPECT_EQ(g_GiftSendLayer->goldNeeded(), kGiftsSent * kRosePrice);
    EXPECT_EQ(driver.textOf("Text_need_gold"), std::to_string(kGiftsSent * kRosePrice));
    driver.saveScreenshot("GiftSendLayer");

    ASSERT_TRUE(driver.tap("Button_send"));
    ASSERT_TRUE(driver.stepUntil([] { return g_GiftSendLayer->getParent() == nullptr; }, kAnswerFrames))
        << hub->lastErrorText;
    driver.step(30);

    // Gold dropped once, by the purchase; the bag is empty again on the service.
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.user_golds, goldBefore - kGiftsSent * kRosePrice);
    ASSERT_TRUE(answered(driver, [client] { client->SendGetMyGiftBag(); }));
    EXPECT_EQ(hub->myGiftBag.gift01, 0);
    ASSERT_TRUE(answered(driver, [client] { client->SendSyncExp(0); }));
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.user_golds, goldBefore - kGiftsSent * kRosePrice);

    // The work's counters grew at once, and the own gift leads the ticker's queue.
    EXPECT_EQ(hub->workMap[kDemoWork].gift_count, before.gift_count + kGiftsSent);
    EXPECT_EQ(hub->workMap[kDemoWork].alreadygift, 1);
    // The work's page that opened the screen has played the gift's flight, which clears it.
    EXPECT_EQ(hub->pendingGiftWorkId, 0);
    const GiftNewsEntry* first = GiftNewsQueue::instance().first();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->madeHere);
    EXPECT_EQ(first->event.workid, kDemoWork);
    EXPECT_EQ(first->event.count, kGiftsSent);
    EXPECT_EQ(first->event.reciever_name, before.ownernickname);

    // The service has it: the work counts the gifts and the receiver's log lists the own gift first.
    hub->workMap.erase(kDemoWork);
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_EQ(hub->workMap[kDemoWork].gift_count, before.gift_count + kGiftsSent);
    const int owner = before.ownerid;
    ASSERT_TRUE(answered(driver, [client, owner] { client->SendGetMyGiftLog(owner, 0, 10); }));
    ASSERT_FALSE(hub->receivedGiftLog.giftLogs.empty());
    EXPECT_EQ(hub->receivedGiftLog.giftLogs.front().sender, hub->userid);
    EXPECT_EQ(hub->receivedGiftLog.giftLogs.front().count, kGiftsSent);
}

TEST(GiftSend, TooLittleGoldBuysAndSendsNothing) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    const int giftsBefore = hub->workMap[kDemoWork].gift_count;
    engine::RefPtr<CommentDetailLayer> page(openWorkPage(kDemoWork));
    ASSERT_TRUE(driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    openGiftSendLayer(*page, kDemoWork);
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_GiftSendLayer->getParent() && g_GiftSendLayer->moveStateOf() == MoveState::Settled; },
        kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    const int gold = UserStatManager::getInstance()->stat_data.user_golds;
    // One more rose than the gold pays for.
    g_GiftSendLayer->updatePurchasebar(gold / kRosePrice + 1);
    ASSERT_TRUE(driver.tap("Button_send"));
    driver.step(30);
    EXPECT_TRUE(g_GiftSendLayer->getParent() != nullptr);
    ASSERT_NE(g_MessageBoxLayer, nullptr);
    EXPECT_NE(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(kShortOfGoldMessage));
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.user_golds, gold);
    hub->workMap.erase(kDemoWork);
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    EXPECT_EQ(hub->workMap[kDemoWork].gift_count, giftsBefore);
}
