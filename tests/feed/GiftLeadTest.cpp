// A work's top givers against the local service: the own row above the ranked ones, unfolding a
// row's gifts, and paging from the ranked rows loaded.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftLeadLayer.h"
#include "support/GameDriver.h"
#include "support/SignedInGame.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;

bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

GiftLeadLayer* board() {
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* screen = dynamic_cast<GiftLeadLayer*>(child.get())) return screen;
    }
    return nullptr;
}

// The fold button of the shown row with the given tag.
Widget* foldButtonOfRow(GiftLeadLayer& screen, int rowTag) {
    auto* list = screen.findAs<engine::ui::ListView>("ListView_main");
    for (const auto& item : list->getItems()) {
        if (item->getName() == "Panel_giftleader" && item->isVisible() && item->getTag() == rowTag)
            return screen.findInUI("Button_change", item.get());
    }
    return nullptr;
}

}  // namespace

// Each journey starts signed in to a local service of its own.
class GiftLead : public testing_support::SignedInGame {};

TEST_F(GiftLead, TheOwnRowLeadsAndRowsUnfoldTheirGifts) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    // A demo work that others gave to; the user gives one rose to it as well.
    int work = 0;
    for (int candidate = 1; candidate < 40 && work == 0; ++candidate) {
        if (!answered(driver, [client, candidate] { client->SendGetWorkGiftLeaderboard(candidate, 0, 10); }))
            continue;
        if (!hub->workGiftLeaderboard.list.empty()) work = candidate;
    }
    ASSERT_NE(work, 0);
    ASSERT_TRUE(answered(driver, [client] { client->SendBuyGift(1, 1); }));
    ASSERT_TRUE(answered(driver, [client, work] { client->SendSendGift(work, 1, 1, "For you"); }));

    openGiftLeadLayer(*g_MainLayer, work);
    ASSERT_TRUE(driver.stepUntil([] { return board() && board()->moveStateOf() == MoveState::Settled; },
                                 kAnswerFrames));
    engine::RefPtr<GiftLeadLayer> screen(board());
    ASSERT_TRUE(screen->ownRowShown());
    const int ranked = static_cast<int>(hub->workGiftLeaderboard.list.size());
    EXPECT_EQ(screen->rankedRowsShown(), ranked);
    EXPECT_EQ(screen->rowsShown(), ranked + 1);
    Widget* ownRow = screen->findInUI("Panel_giftleader");
    ASSERT_NE(ownRow, nullptr);
    EXPECT_EQ(ownRow->getTag(), 0);
    EXPECT_TRUE(screen->findInUI("Panel_bg", ownRow)->isVisible()) << "the own row is highlighted";

    // Unfold the first ranked row twice over: the list ends as it began.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    Widget* fold = foldButtonOfRow(*screen, 1);
    ASSERT_NE(fold, nullptr);
    screen->onButtonClick(fold);
    EXPECT_EQ(screen->unfoldedLists(), 1);
    screen->onButtonClick(foldButtonOfRow(*screen, 0));
    EXPECT_EQ(screen->unfoldedLists(), 2) << "two rows unfold apart";
    driver.step(30);
    driver.saveScreenshot("GiftLeadLayer");
    screen->onButtonClick(foldButtonOfRow(*screen, 0));
    screen->onButtonClick(foldButtonOfRow(*screen, 1));
    EXPECT_EQ(screen->unfoldedLists(), 0);

    // The next page starts after the ranked rows; the service has no more, and nothing is added.
    screen->onUnderRefresh();
    ASSERT_TRUE(driver.stepUntil([] { return !HTTPManager::getInstance()->postPending(); }, kAnswerFrames));
    driver.step(10);
    EXPECT_EQ(screen->rowsShown(), ranked + 1);

    // A pull-down reloads the first page and folds every row.
    screen->onButtonClick(foldButtonOfRow(*screen, 1));
    screen->onHeadRefresh();
    ASSERT_TRUE(driver.stepUntil([&] { return screen->unfoldedLists() == 0; }, kAnswerFrames));
    EXPECT_EQ(screen->rowsShown(), ranked + 1);
}
