// The gifts a demo user received, against the local service: the totals, then the givers and the
// log by touches on the tabs.
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftAcceptLayer.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "support/SignedInGame.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MainLayer.h"

namespace {

using testing_support::answered;
using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;

GiftAcceptLayer* topGiftScreen() {
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* screen = dynamic_cast<GiftAcceptLayer*>(child.get())) return screen;
    }
    return nullptr;
}

}  // namespace

// Each journey starts signed in to a local service of its own.
class GiftAccept : public testing_support::SignedInGame {};

TEST_F(GiftAccept, ShowsTotalsGiversAndTheLogOfAReceiver) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    // A demo user who has received gifts.
    int receiver = 0;
    for (int user = 1; user < 20 && receiver == 0; ++user) {
        ASSERT_TRUE(answered(driver, [client, user] { client->SendGetMyGiftAll(user); }));
        if (hub->getGiftTypeCountInGiftAllByType(1) > 0 && user != hub->userid) receiver = user;
    }
    ASSERT_NE(receiver, 0);

    openGiftAcceptLayer(*g_MainLayer, receiver);
    ASSERT_TRUE(driver.stepUntil(
        [] { return topGiftScreen() && topGiftScreen()->moveStateOf() == MoveState::Settled; },
        kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    engine::RefPtr<GiftAcceptLayer> screen(topGiftScreen());
    EXPECT_EQ(driver.textOf("Text_total_count"), std::to_string(hub->getGiftTypeCountInGiftAllByType(1)));
    EXPECT_FALSE(driver.isShown("Button_shop")) << "another user's gifts offer no shop";
    // Every received kind has a row with up to ten icons; kinds not received have none.
    const std::vector<GiftData> kinds = AssetManager::getInstance()->getGiftTypeDetail(-1);
    for (std::size_t position = 0; position < kinds.size(); ++position) {
        const int received = hub->getGiftCountInGiftAllByIndex(static_cast<int>(position) + 1);
        EXPECT_EQ(screen->totalsIconsOf(kinds[position].id), received > 0 ? std::min(received, 10) : -1)
            << kinds[position].name;
    }
    driver.step(5);
    // A row's icons spread along it, each right of the one before, also after the list laid out.
    for (const auto& row : screen->findAs<engine::ui::ListView>("ListView_main")->getItems()) {
        if (row->getName() != "Panel_gfit_sort" || !row->isVisible()) continue;
        float lastX = -1;
        for (const auto& child : row->getChildren()) {
            if (child->getName() != "Panel_gift_sortitem") continue;
            EXPECT_GT(child->getPositionX(), lastX) << "kind " << row->getTag();
            lastX = child->getPositionX();
        }
    }
    driver.saveScreenshot("GiftAcceptLayer_totals");

    ASSERT_TRUE(driver.tap("Button_onfriend"));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->giversHeld() > 0; }, kAnswerFrames));
    EXPECT_EQ(screen->getMode(), GiftAcceptMode::Givers);
    EXPECT_EQ(screen->getTextHelper("nickname", screen->findInUI("Panel_frienditem")),
              hub->giftFriends.friends.front().name);
    // The experience unit follows the number after the line's own gap, not after a second space.
    EXPECT_EQ(screen->getTextHelper("mes_4", screen->findInUI("Panel_frienditem")), "XP");
    driver.step(90);
    driver.saveScreenshot("GiftAcceptLayer_givers");
    // At rest a short list shows its rows only: the pull head waits above it, the foot below it.
    auto* view = screen->findAs<engine::ui::ListView>("ListView_main");
    Widget* head = screen->findInUI("Panel_freshhead", view);
    Widget* foot = screen->findInUI("Panel_under", view);
    EXPECT_FALSE(testing_support::inSightOfList(head, view)) << "the pull-down head shows at rest";
    EXPECT_FALSE(testing_support::inSightOfList(foot, view)) << "the load-more foot shows under a short list";
    // A pull by `rise` points uncovers `row`, ends with `notice`, and the row goes back out of sight.
    const engine::Vec2 middle = driver.centreOf("ListView_main");
    auto pull = [&](float rise, Widget* row, int notice, const char* what) {
        ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
        driver.drag(middle, {middle.x, middle.y + rise}, 12);
        EXPECT_TRUE(testing_support::inSightOfList(row, view)) << "pulling uncovers the " << what;
        ASSERT_TRUE(driver.stepUntil(
            [&] { return testing_support::floatingNotice(*screen) == testing_support::noticeText(notice); },
            kAnswerFrames));
        driver.step(30);
        EXPECT_FALSE(testing_support::inSightOfList(row, view))
            << "the " << what << " goes back out of sight";
    };
    // Pulled up, the foot asks for more; this receiver has no second page.
    pull(300, foot, kNoMoreData, "foot");
    // Pulled down, the head asks for the givers again.
    pull(-300, head, kRefreshDone, "head");
    EXPECT_GT(screen->giversHeld(), 0);

    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_detail"));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->logRowsHeld() > 0; }, kAnswerFrames));
    EXPECT_EQ(screen->logRowsHeld(), static_cast<int>(hub->receivedGiftLog.giftLogs.size()));
    driver.step(400);
    driver.saveScreenshot("GiftAcceptLayer_log");

    // Back to the totals: asked again, drawn again.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_total"));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->getMode() == GiftAcceptMode::Totals; }, kAnswerFrames));
    driver.step(30);
    EXPECT_TRUE(driver.isShown("Text_total_count"));

    // Sideways swipes over the list move one tab on or back, each asking for its tab afresh.
    const auto swipe = [&](float across) {
        EXPECT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
        const engine::Vec2 centre = driver.centreOf("ListView_main");
        driver.drag(centre, engine::Vec2(centre.x + across, centre.y), 10);
        driver.step(20);
    };
    swipe(-300);
    EXPECT_EQ(screen->getMode(), GiftAcceptMode::Givers);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->giversHeld() > 0; }, kAnswerFrames));
    swipe(-300);
    EXPECT_EQ(screen->getMode(), GiftAcceptMode::Log);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->logRowsHeld() > 0; }, kAnswerFrames));
    swipe(-300);
    EXPECT_EQ(screen->getMode(), GiftAcceptMode::Log) << "the log is the last tab";
    swipe(300);
    EXPECT_EQ(screen->getMode(), GiftAcceptMode::Givers);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->giversHeld() > 0; }, kAnswerFrames));
    EXPECT_NEAR(screen->findInUI("ListView_main")->getPositionX(), 0, 1.0f) << "the list slid back";
}
