// The online mode choice against the local service: "join" asks for the open rooms of the
// colouring screen's picture, and the choice closes.
#include <gtest/gtest.h>

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/ModeSelectLayer.h"
#include "data/DataManager.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/social/OnLineModeRoomSelectLayer.h"
#include "screens/social/RoomScreens.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace {

constexpr int kAnswerFrames = 600;

bool answered(testing_support::GameDriver& driver, const std::function<void()>& send) {
    bool done = false;
    bool ok = false;
    send();
    HTTPManager::getInstance()->setHttpCallback([&] { done = ok = true; }, [&] { done = true; }, false);
    return driver.stepUntil([&] { return done; }, kAnswerFrames) && ok;
}

TEST(ModeSelect, JoinListsTheOpenRoomsOfThePicture) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver{640, 1136};
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    ProtocolManager* protocol = ProtocolManager::getInstance();
    DataManager* hub = DataManager::getInstance();
    ASSERT_TRUE(answered(driver, [&] { protocol->SendCreateGame("101"); })) << hub->lastErrorText;
    const int room = hub->currentGame.info.gameid;
    ASSERT_GT(room, 0);
    ASSERT_TRUE(answered(driver, [&] { protocol->SendUpdateRoomStatus(room, 1); })) << hub->lastErrorText;

    hub->openRooms.clear();
    g_DrawLayer->setImageName("101");
    // The open-room screen, left on a later page, starts again from the first.
    ASSERT_NE(roomScreen(RoomScreen::OpenRooms), nullptr);
    g_OnLineModeRoomSelectLayer->currentPage = 2;
    // Held here: the choice lets itself go once it has closed.
    const engine::RefPtr<ModeSelectLayer> choice(ModeSelectLayer::create());
    g_BaseScene->addChild(choice.get());
    driver.step(20);
    driver.saveScreenshot("ModeSelectLayer");
    ASSERT_TRUE(driver.tap("Button_join"));
    ASSERT_TRUE(driver.stepUntil([&] { return !hub->openRooms.empty(); }, kAnswerFrames));
    bool listed = false;
    for (const GameInfo& open : hub->openRooms) {
        EXPECT_EQ(open.picid, 101);
        listed = listed || open.gameid == room;
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(g_OnLineModeRoomSelectLayer->currentPage, 0);
    EXPECT_EQ(choice->getParent(), nullptr) << "the choice closes";
}

}  // namespace
