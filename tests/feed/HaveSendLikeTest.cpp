// The list of works a user liked, against the local service: the empty own list, then a like made
// elsewhere shows as a card, and a like on the card waits for the service before it counts.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/feed/HaveSendLikeLayer.h"
#include "support/GameDriver.h"
#include "support/SignedInGame.h"
#include "ui/BaseScene.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kDemoWork = 2;
constexpr int kNoneOwnMessage = 666;

bool answered(GameDriver& driver, const std::function<void()>& send) {
    int outcome = 0;
    send();
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    driver.stepUntil([&outcome] { return outcome != 0; }, kAnswerFrames);
    return outcome == 1;
}

}  // namespace

// Each journey starts signed in to a local service of its own.
class HaveSendLike : public testing_support::SignedInGame {};

TEST_F(HaveSendLike, ListsTheOwnLikesAndLikesAfterTheAnswer) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();

    engine::RefPtr<HaveSendLikeLayer> screen(HaveSendLikeLayer::create());
    screen->setUserId(hub->userid);
    screen->attachUnlessAttached(10);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    EXPECT_EQ(screen->cellsShown(), 0);
    EXPECT_EQ(screen->getTextHelper("nowork", screen->findInUI("Panel_nowork")), getMessage(kNoneOwnMessage));
    screen->removeFromParent();

    ASSERT_TRUE(answered(driver, [client] { client->SendLike(kDemoWork); }));
    screen = HaveSendLikeLayer::create();
    screen->setUserId(hub->userid);
    screen->attachUnlessAttached(10);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->cellsShown() == 1; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    const int likes = hub->getWork(kDemoWork)->likecounts;
    EXPECT_EQ(screen->getTextHelper("zannum"), std::to_string(likes));
    driver.step(60);
    driver.saveScreenshot("HaveSendLikeLayer");

    // Un-liking from the card: nothing moves until the service has answered.
    Widget* like = screen->findInUI("Button_like", screen->findInUI("Panel_line"));
    ASSERT_NE(like, nullptr);
    screen->onButtonClick(like);
    EXPECT_EQ(hub->getWork(kDemoWork)->likecounts, likes);
    ASSERT_TRUE(
        driver.stepUntil([&] { return hub->getWork(kDemoWork)->likecounts == likes - 1; }, kAnswerFrames));
    EXPECT_EQ(hub->getWork(kDemoWork)->alreadylike, 0);
    EXPECT_EQ(screen->getTextHelper("zannum", screen->findInUI("Panel_line")), std::to_string(likes - 1));
}
