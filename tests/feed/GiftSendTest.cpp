// Giving gifts to a demo work against the local service, by touches: a gift with too few in the
// bag is bought, the gold drops once, the gift leads the ticker and the receiver's log shows it.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/GiftSendLayer.h"
#include "screens/works/CommentDetailLayer.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "support/SignedInGame.h"
#include "ui/AnimationMaskLayer.h"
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
constexpr int kCountRejectedMessage = 1621;
constexpr int kFirstPreparedMessage = 1637;
constexpr int kNamingWonMessage = 1134;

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

// Opens the work's page and, from it, the send screen; both have come to rest when it returns.
engine::RefPtr<CommentDetailLayer> openSendScreen(GameDriver& driver, int work) {
    engine::RefPtr<CommentDetailLayer> page(openWorkPage(work));
    if (!page || !driver.stepUntil([&] { return page->moveStateOf() == MoveState::Settled; }, kAnswerFrames))
        return nullptr;
    openGiftSendLayer(*page, work);
    const bool open = driver.stepUntil(
        [] { return g_GiftSendLayer->getParent() && g_GiftSendLayer->moveStateOf() == MoveState::Settled; },
        kAnswerFrames);
    return open && settled(driver) ? page : nullptr;
}

}  // namespace

// Each journey starts signed in to a local service of its own.
class GiftSend : public testing_support::SignedInGame {};

TEST_F(GiftSend, AShortBagIsBoughtOnceThenTheGiftIsSent) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    ASSERT_FALSE(AssetManager::getInstance()->getGiftTypeDetail(-1).empty());
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    const WorkDetaile before = hub->workMap[kDemoWork];
    ASSERT_NE(before.ownerid, hub->userid);

    engine::RefPtr<CommentDetailLayer> page = openSendScreen(driver, kDemoWork);
    ASSERT_TRUE(page);
    const int goldBefore = UserStatManager::getInstance()->stat_data.user_golds;
    EXPECT_EQ(driver.textOf("Text_mygoldcount"), std::to_string(goldBefore));
    EXPECT_EQ(g_GiftSendLayer->bagCountOfSelected(), 0);
    EXPECT_TRUE(driver.isShown("Image_select"));

    // A count typed out of range closes the count box, and the screen says why.
    ASSERT_TRUE(driver.tap("Button_count"));
    ASSERT_EQ(g_MessageBoxLayer->getMode(), kBoxPickCount);
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_seclet"));  // the first row asks for another count
    driver.type("0");
    driver.pressKey(engine::KeyCode::Enter);
    // The send screen floats the reason itself; no further box waits for a tap.
    ASSERT_TRUE(driver.stepUntil(
        [] { return testing_support::floatingNotice(*g_GiftSendLayer) == getMessage(kCountRejectedMessage); },
        kAnswerFrames));
    ASSERT_TRUE(settled(driver));
    EXPECT_FALSE(g_MessageBoxLayer->getParent()) << "the count box has closed";
    driver.saveScreenshot("GiftSendLayer_count_rejected");

    // The first kind is selected; three are chosen in the count box and none is in the bag, so
    // all are bought.
    ASSERT_TRUE(driver.tap("Button_count"));
    ASSERT_TRUE(settled(driver));
    driver.saveScreenshot("GiftSendLayer_count");
    Widget* three = nullptr;
    if (auto* list = g_MessageBoxLayer->findAs<engine::ui::ListView>("ListView_selectcount")) {
        for (const auto& row : list->getItems()) {
            Widget* button = g_MessageBoxLayer->findInUI("Button_seclet", row.get());
            if (button && button->getTag() == kGiftsSent) three = button;
        }
    }
    ASSERT_NE(three, nullptr);
    driver.tapAt(
        three->convertToWorldSpace({three->getContentSize().width / 2, three->getContentSize().height / 2}));
    driver.step(2);
    EXPECT_EQ(g_MessageBoxLayer->getParent(), nullptr);
    EXPECT_EQ(g_GiftSendLayer->getTextHelper("count", g_GiftSendLayer->findInUI("Panel_purchasebar")),
              std::to_string(kGiftsSent));

    // A prepared message goes into the comment.
    ASSERT_TRUE(settled(driver));
    Widget* pick = g_GiftSendLayer->findInUI("Button_message");
    ASSERT_NE(pick, nullptr);
    driver.tapAt(
        pick->convertToWorldSpace({pick->getContentSize().width / 2, pick->getContentSize().height / 2}));
    ASSERT_TRUE(settled(driver));
    driver.saveScreenshot("GiftSendLayer_message");
    ASSERT_TRUE(driver.tap("Button_select_message"));  // the first prepared message
    auto* comment = g_GiftSendLayer->findAs<engine::ui::EditBox>("EditBox_content");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->getText(), getMessage(kFirstPreparedMessage));
    ASSERT_TRUE(settled(driver));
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

TEST_F(GiftSend, TooLittleGoldBuysAndSendsNothing) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    const int giftsBefore = hub->workMap[kDemoWork].gift_count;
    engine::RefPtr<CommentDetailLayer> page = openSendScreen(driver, kDemoWork);
    ASSERT_TRUE(page);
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

TEST_F(GiftSend, TheNamingNoticeWaitsForTheGiftsFlightToLand) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    // A work of someone else that nobody has named yet: the first gift names it after the sender.
    int unnamed = 0;
    for (int work = 1; work <= 40 && unnamed == 0; ++work) {
        if (!answered(driver, [client, work] { client->SendGetWorkDetaile(work, 1); })) continue;
        const WorkDetaile& detail = hub->workMap[work];
        if (detail.ownerid != 0 && detail.ownerid != hub->userid && detail.namingid == 0) unnamed = work;
    }
    ASSERT_NE(unnamed, 0) << "the demo has unnamed works";
    engine::RefPtr<CommentDetailLayer> page = openSendScreen(driver, unnamed);
    ASSERT_TRUE(page);
    ASSERT_TRUE(driver.tap("Button_send"));

    // The gift flies while the answer comes in; the notice opens only once it has landed.
    const auto flying = [] {
        return g_AnimationMaskLayer->isLocked() && g_AnimationMaskLayer->getLockMode() == kLockFlyingGift;
    };
    ASSERT_TRUE(driver.stepUntil(flying, kAnswerFrames));
    bool boxDuringFlight = false;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (!flying()) return true;
            if (g_MessageBoxLayer->getParent()) boxDuringFlight = true;
            return false;
        },
        kAnswerFrames));
    EXPECT_FALSE(boxDuringFlight) << "the naming notice opened under the flying gift";
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(kNamingWonMessage));
    driver.saveScreenshot("GiftSendLayer_naming");
    ASSERT_TRUE(settled(driver));
    ASSERT_TRUE(driver.tap("Button_ok"));
    driver.step(5);
    EXPECT_EQ(hub->workMap[unnamed].namingid, hub->userid);
    EXPECT_TRUE(page->findInUI("Button_guanming", page->workPanel())->isVisible());
}
