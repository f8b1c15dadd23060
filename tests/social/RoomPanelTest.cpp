// The room panel over the colouring screen, against the local service: the players host first with
// their steps, locking the room, removing a player by swiping their row, and leaving.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/WebSocketManager.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/RoomEntry.h"
#include "screens/social/RoomManagerLayer.h"
#include "screens/social/RoomScreens.h"
#include "social/RoomJourney.h"
#include "support/GameDriver.h"
#include "support/ServicePlayer.h"
#include "support/SignedInGame.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"

namespace {

using room_journey::tapWidget;
using testing_support::ServicePlayer;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;

int storedPublicFlag(const testing_support::LocalService& service, int room) {
    sqlite3* db = nullptr;
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    int flag = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ispublic FROM rooms WHERE id = ?", -1, &query, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_int(query, 1, room);
            if (sqlite3_step(query) == SQLITE_ROW) flag = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return flag;
}

Widget* rowOf(const engine::ui::ListView* list, int userId) {
    for (const auto& row : list->getItems()) {
        Widget* kick = row->findWidget("Button_kick");
        if (kick && kick->getTag() == userId) return row.get();
    }
    return nullptr;
}

// Each journey starts signed in to a service of its own.
class RoomPanel : public testing_support::SignedInGame {};

}  // namespace

TEST_F(RoomPanel, TheHostSeesThePlayersLocksTheRoomRemovesAPlayerAndLeaves) {
    makeRoomScreens();
    DataManager* hub = DataManager::getInstance();

    // The player hosts a room of the lotus mandala; a guest joins it and colours two regions.
    ServicePlayer self(service, hub->accessToken, hub->userid);
    rapidjson::Document created = self.post("CreateGame.php", "picid=101");
    ASSERT_TRUE(created.IsObject() && created.HasMember("info"));
    const int room = created["info"]["gameid"].GetInt();
    ServicePlayer guest(service, "panel-guest");
    ASSERT_TRUE(guest.ready());
    guest.post("JoinGame.php", "gameid=" + std::to_string(room));
    for (int region : {4, 5}) {
        guest.post("DrawAction.php", "gameid=" + std::to_string(room) + "&pos_x=" + std::to_string(region) +
                                         "&pos_y=0&new_colortype=0&new_color=104&new_color_additional=0"
                                         "&old_colortype=0&old_color=0&old_color_additional=0");
    }

    // Into the room, then the panel from an avatar of the strip.
    WebSocketManager::getInstance()->WSreopen();
    ASSERT_TRUE(
        driver.stepUntil([] { return WebSocketManager::getInstance()->isConnected(); }, kAnswerFrames));
    ASSERT_NE(g_RoomManagerLayer, nullptr);
    RoomManagerLayer& panel = *g_RoomManagerLayer;
    // Entered as the room screens enter a room, from the open hub.
    openOnlineHub();
    ASSERT_TRUE(driver.stepUntil([] { return g_OnlineModeMainLayer->isOpen(); }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    enterRoom(*g_OnlineModeMainLayer, room, false, nullptr);
    ASSERT_TRUE(driver.stepUntil(room_journey::colouringInRoom, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->room().lastSyncedStep() == 2; }, kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    // The guest's arrival is told first; the strip is free to tap once the notice has gone.
    ASSERT_TRUE(driver.stepUntil(
        [] { return roomPushState().news[0].empty() && g_DrawLayer->room().noticeFrames() == 0; }, 600));
    Widget* strip = g_DrawLayer->findInUI("Panel_userlist");
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(strip->getChildren().empty());
    ASSERT_TRUE(tapWidget(driver, dynamic_cast<Widget*>(strip->getChildren().front().get())));
    ASSERT_TRUE(driver.stepUntil([&] { return panel.isOpen(); }, kAnswerFrames));
    auto* list = panel.findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    // Host first, then the guest, then the free seat's invitation.
    ASSERT_EQ(list->getItems().size(), 3u);
    Widget* own = list->getItems()[0].get();
    Widget* other = list->getItems()[1].get();
    EXPECT_EQ(list->getItems()[2]->getName(), "Panel_invite");
    EXPECT_EQ(own->findWidget("Panel_kickmes"), nullptr);
    ASSERT_EQ(rowOf(list, guest.userId()), other);
    EXPECT_EQ(panel.getTextHelper("count", other), "2");
    EXPECT_EQ(panel.getTextHelper("count", own), "0");
    EXPECT_EQ(panel.getTextHelper("name", other), "Painter " + std::to_string(guest.userId()));
    EXPECT_EQ(panel.getTextHelper("exitroom"), "Leave room");
    EXPECT_FALSE(panel.isLocked());
    driver.step(30);
    driver.saveScreenshot("RoomManagerLayer");

    // The lock makes the room private on the service.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, panel.findInUI("Button_lock")));
    ASSERT_TRUE(driver.stepUntil([&] { return panel.isLocked(); }, kAnswerFrames));
    EXPECT_EQ(storedPublicFlag(service, room), 0);

    // A swipe to the left uncovers the kick button; removing the guest leaves the host alone.
    auto* details = dynamic_cast<engine::ui::ScrollView*>(other->findWidget("ScrollView_userdetail"));
    ASSERT_NE(details, nullptr);
    const engine::Vec2 middle = details->convertToWorldSpace(
        {details->getContentSize().width / 2, details->getContentSize().height / 2});
    driver.drag(middle, middle - engine::Vec2{180, 0}, 12);
    ASSERT_TRUE(driver.stepUntil([&] { return details->getInnerContainerPosition().x <= -126.0f; }, 120));
    driver.saveScreenshot("RoomManagerLayer_swiped");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, other->findWidget("Button_kick")));
    ASSERT_TRUE(driver.stepUntil([&] { return list->getItems().size() == 2; }, kAnswerFrames));
    EXPECT_EQ(hub->currentGame.info.userlist.size(), 1u);

    // Cancelling the leave keeps the room and its pushes; confirming leaves both.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, panel.findInUI("Button_exitroom")));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_FALSE(panel.getParent());
    g_MessageBoxLayer->onCancelButtonClick(nullptr);
    driver.step(10);
    EXPECT_TRUE(room_journey::colouringInRoom());
    EXPECT_TRUE(ProtocolManager::getInstance()->progressPush);
    panel.attachUnlessAttached();
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, panel.findInUI("Button_exitroom")));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(driver.stepUntil([] { return !g_DrawLayer->getParent(); }, kAnswerFrames));
    EXPECT_FALSE(ProtocolManager::getInstance()->progressPush);
}
