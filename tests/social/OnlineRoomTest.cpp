// Colouring together against the local service: the hub, the open rooms, joining one, the room's
// steps arriving over the websocket, the own steps going to the service, another player joining
// and colouring, and the room left when the websocket drops, with the player's own work untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PhotoBackgroundMode.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "screens/social/OnLineModeRoomSelectLayer.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "social/RoomJourney.h"
#include "support/GameDriver.h"
#include "support/RoomSteps.h"
#include "support/ServicePlayer.h"
#include "support/SignedInGame.h"
#include "user/UserJourney.h"
#include "util/Clock.h"
#include "util/MessageTable.h"

namespace {

using room_journey::tapWidget;
using testing_support::pixelOfRegion;
using testing_support::ServicePlayer;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;

// The seeded open room of picture 101 holds twelve steps; step n colours region n.
constexpr int kSeededSteps = 12;
constexpr int kRoomPicture = 101;

Widget* entryButton(OnlineModeMainLayer& hub, int entry) {
    auto* list = hub.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return nullptr;
    for (const auto& item : list->getItems()) {
        Widget* button = item->findWidget("Button_item");
        if (button && button->getTag() == entry) return button;
    }
    return nullptr;
}

bool inRoom() {
    return room_journey::colouringInRoom() && g_DrawLayer->room().onlineMode() == 1;
}

// Holds the clock still for as long as it lives.
struct PinnedClock {
    PinnedClock() { Clock::setFixed(Clock::seconds()); }
    ~PinnedClock() { Clock::reset(); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

// Each journey starts signed in to a service of its own.
class OnlineRoom : public testing_support::SignedInGame {};

}  // namespace

TEST_F(OnlineRoom, JoinAnOpenRoomAndColourTogetherUntilTheSocketDrops) {
    // The hub: the card, then the four entries in order.
    openOnlineHub();
    ASSERT_NE(g_OnlineModeMainLayer, nullptr);
    OnlineModeMainLayer& hub = *g_OnlineModeMainLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return hub.moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(hub.getName(), "OnlineModeMainLayer");
    const char* captions[] = {"Open rooms", "Invitations", "My games", "My friends"};
    for (int entry = 0; entry < 4; ++entry) {
        Widget* button = entryButton(hub, entry);
        ASSERT_NE(button, nullptr) << entry;
        EXPECT_EQ(hub.getTextHelper("left", button), captions[entry]);
    }
    EXPECT_FALSE(shownOn(hub, "Panel_newinvitefriend"));
    EXPECT_EQ(hub.getTextHelper("requests"), "No new friend requests");
    driver.saveScreenshot("OnlineModeMainLayer");

    // Open rooms: the websocket connects first, then the list shows the seeded room, host first.
    EXPECT_FALSE(WebSocketManager::getInstance()->isConnected());
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, entryButton(hub, OnlineModeMainLayer::OpenRooms)));
    ASSERT_NE(g_OnLineModeRoomSelectLayer, nullptr);
    OnLineModeRoomSelectLayer& rooms = *g_OnLineModeRoomSelectLayer;
    ASSERT_TRUE(driver.stepUntil([&] { return rooms.isOpen() && rooms.moveStateOf() == MoveState::Settled; },
                                 kAnswerFrames));
    EXPECT_TRUE(WebSocketManager::getInstance()->isConnected());
    EXPECT_EQ(rooms.getTextHelper("title"), "Open rooms");
    const auto& open = DataManager::getInstance()->openRooms;
    ASSERT_EQ(open.size(), 1u);
    const GameInfo room = open.front();
    EXPECT_EQ(room.picid, kRoomPicture);
    auto* list = rooms.findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    // The room's row, then the closing panel.
    ASSERT_EQ(list->getItems().size(), 2u);
    Widget* row = list->getItems()[0].get();
    EXPECT_EQ(row->getTag(), room.gameid);
    EXPECT_EQ(list->getItems()[1]->getName(), "Panel_mask");
    std::string host;
    for (const UserInfo& member : room.userlist) {
        if (member.ishost != 0) host = member.nickname;
    }
    ASSERT_FALSE(host.empty());
    EXPECT_NE(room.userlist.front().nickname, host);
    Widget* firstHead = row->findWidget("Panel_head");
    ASSERT_NE(firstHead, nullptr);
    EXPECT_EQ(rooms.getTextHelper("name", firstHead), host);
    EXPECT_NE(row->findWidget("Panel_head_1"), nullptr);
    EXPECT_EQ(row->findWidget("Panel_head_2"), nullptr);
    // Without the picture's region data yet, the row shows the catalogue's preview of it.
    auto* preview = dynamic_cast<engine::ui::ImageView*>(row->findWidget("Image_pic"));
    ASSERT_NE(preview, nullptr);
    const std::string previewFile = PictureManager::GetCacheFilePath(
        AssetManager::getInstance()->getPictureData(std::to_string(kRoomPicture)).m_url);
    ASSERT_FALSE(previewFile.empty());
    // The picture queue downloads the main screen's pictures too, so this may take a while.
    EXPECT_TRUE(driver.stepUntil([&] { return preview->getImagePath() == previewFile; }, 4 * kAnswerFrames))
        << preview->getImagePath();
    driver.step(30);
    driver.saveScreenshot("OnLineModeRoomSelectLayer");

    // Joining: the colouring screen opens the room's picture under its room name, and its first
    // merge brings the twelve stored steps, after which the pushes run.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapWidget(driver, row->findWidget("Button_pic")));
    ASSERT_TRUE(driver.stepUntil(inRoom, kAnswerFrames));
    EXPECT_TRUE(rooms.joined);
    EXPECT_EQ(g_DrawLayer->imageName(), std::to_string(kRoomPicture));
    EXPECT_EQ(g_DrawLayer->room().gameId(), room.gameid);
    EXPECT_TRUE(DataManager::getInstance()->isMyGame());
    CanvasEngine& canvas = DrawManager::getInstance().engine();
    ASSERT_TRUE(driver.stepUntil([&] { return g_DrawLayer->room().lastSyncedStep() == kSeededSteps; },
                                 kAnswerFrames));
    EXPECT_TRUE(ProtocolManager::getInstance()->progressPush);
    EXPECT_EQ(canvas.history().size(), std::size_t(kSeededSteps));
    EXPECT_EQ(canvas.canvas()[1].color, 102);
    EXPECT_EQ(canvas.canvas()[6].color, 101);
    // Three players now, host first, and a free seat in the strip.
    const auto& players = DataManager::getInstance()->currentGame.info.userlist;
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players.front().nickname, host);
    Widget* strip = g_DrawLayer->findInUI("Panel_userlist");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize().width, 220.0f);
    EXPECT_EQ(strip->getChildren().size(), 4u);

    // A fill of one region goes to the service and comes back with the room's progress, once.
    const engine::Vec2 pixel = pixelOfRegion(20);
    ASSERT_GE(pixel.x, 0);
    g_DrawLayer->drawOnImage(pixel, 0);
    EXPECT_EQ(canvas.history().size(), std::size_t(kSeededSteps));
    ASSERT_TRUE(driver.stepUntil([&] { return canvas.history().size() == kSeededSteps + 1; }, kAnswerFrames));
    EXPECT_EQ(canvas.history().back().index, 20);
    EXPECT_EQ(canvas.canvas()[20].color, g_DrawLayer->currentColor().color);
    driver.step(30);
    EXPECT_EQ(canvas.history().size(), std::size_t(kSeededSteps + 1));

    // Undo takes the fill back on the canvas at once, sends the inverse step, and the button turns
    // to its twin; the room's progress brings the inverse back into the history.
    const ColorInfo before20 = canvas.history().back().oldcolor;
    ASSERT_TRUE(g_DrawLayer->undo());
    EXPECT_EQ(canvas.canvas()[20], before20);
    EXPECT_FALSE(g_DrawLayer->findInUI("Button_undo")->isVisible());
    EXPECT_TRUE(g_DrawLayer->findInUI("Button_redo")->isVisible());
    ASSERT_TRUE(driver.stepUntil([&] { return canvas.history().size() == kSeededSteps + 2; }, kAnswerFrames));
    EXPECT_EQ(canvas.canvas()[20], before20);

    // A region hollowed out in the background-photo mode goes to the room as well and comes back the
    // same way.
    g_DrawLayer->openPhotoBG();
    ASSERT_TRUE(g_DrawLayer->backgroundPhotoMode);
    const engine::Vec2 hollowPixel = pixelOfRegion(21);
    ASSERT_GE(hollowPixel.x, 0);
    g_DrawLayer->drawOnImage(hollowPixel, 0);
    EXPECT_EQ(canvas.history().size(), std::size_t(kSeededSteps + 2));
    ASSERT_TRUE(driver.stepUntil([&] { return canvas.history().size() == kSeededSteps + 3; }, kAnswerFrames));
    EXPECT_EQ(canvas.history().back().index, 21);
    EXPECT_EQ(canvas.canvas()[21].color, kColorHollow);
    ASSERT_TRUE(g_DrawLayer->photoMode().onButton("onSaveAndBack"));
    EXPECT_FALSE(g_DrawLayer->backgroundPhotoMode);

    // Another player joins and colours: the notice names them and their step lands in the canvas.
    ServicePlayer other(service, "room-friend");
    ASSERT_TRUE(other.ready());
    ASSERT_TRUE(other.post("JoinGame.php", "gameid=" + std::to_string(room.gameid)).IsObject());
    ASSERT_TRUE(driver.stepUntil([&] { return g_DrawLayer->room().noticeFrames() > 0; }, kAnswerFrames));
    EXPECT_EQ(g_DrawLayer->getTextHelper("message"),
              "Painter " + std::to_string(other.userId()) + " joined the room");
    driver.saveScreenshot("DrawLayer_room");
    other.post("DrawAction.php", "gameid=" + std::to_string(room.gameid) +
                                     "&pos_x=3&pos_y=0&new_colortype=0&new_color=107&new_color_additional=0"
                                     "&old_colortype=0&old_color=0&old_color_additional=0");
    // "Drawing" means a step within the last half minute: the clock stands still while the notice
    // plays out, however slowly the frames come.
    std::optional<PinnedClock> pinned(std::in_place);
    ASSERT_TRUE(driver.stepUntil([&] { return canvas.history().size() == kSeededSteps + 4; }, kAnswerFrames));
    EXPECT_EQ(canvas.canvas()[3].color, 107);
    // The notice has gone; four players fill the strip, the two who coloured just now marked as drawing.
    ASSERT_TRUE(driver.stepUntil([&] { return g_DrawLayer->room().noticeFrames() == 0; }, 300));
    driver.step(40);
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(strip->getChildren().size(), 4u);
    EXPECT_EQ(g_DrawLayer->room().playerStatus().at(other.userId()), int(PlayerActivity::Drawing));
    EXPECT_EQ(g_DrawLayer->room().playerStatus().at(DataManager::getInstance()->userid),
              int(PlayerActivity::Drawing));
    pinned.reset();
    driver.saveScreenshot("DrawLayer_room_players");

    // A join notice of another room waits at the head of its list and is never shown here; a notice
    // of this room in the next list is shown in its stead.
    auto& news = roomPushState().news;
    ASSERT_TRUE(news[0].empty() && news[1].empty());
    UserInfo elsewhere;
    elsewhere.userid = other.userId() + 100;
    elsewhere.nickname = "Elsewhere";
    elsewhere.current_gameid = room.gameid + 1000;
    UserInfo leaver;
    leaver.userid = other.userId() + 101;
    leaver.nickname = "Leaver";
    leaver.current_gameid = room.gameid;
    news[0].push_back(elsewhere);
    news[1].push_back(leaver);
    ASSERT_TRUE(driver.stepUntil([&] { return g_DrawLayer->room().noticeFrames() > 0; }, 5));
    EXPECT_EQ(g_DrawLayer->getTextHelper("message"), "Leaver " + getMessage(60));
    ASSERT_EQ(news[0].size(), 1u);
    EXPECT_EQ(news[0].front().nickname, "Elsewhere");
    EXPECT_TRUE(news[1].empty());
    news[0].clear();

    // The websocket drops: within a status period the screen leaves the room and the pushes end.
    WebSocketManager::getInstance()->WSclose();
    ASSERT_TRUE(driver.stepUntil([] { return !g_DrawLayer->getParent(); }, 4 * g_DrawSyncInterval));
    EXPECT_FALSE(ProtocolManager::getInstance()->progressPush);
    EXPECT_NE(g_DrawLayer->getName(), kOnlineColouringName);
    // The room's colouring was saved apart from the player's own work of the picture.
    const std::filesystem::path folder = driver.dataFolder();
    bool roomFiles = false;
    bool ownFiles = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        roomFiles = roomFiles || name == "SavedRoomCanvas_101.bin";
        ownFiles = ownFiles || name == "SavedCanvas_101.bin";
    }
    EXPECT_TRUE(roomFiles);
    EXPECT_FALSE(ownFiles);

    // Back from the room list the engine is offline again: the next picture opens as the own work.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, rooms, "Button_back"));
    ASSERT_TRUE(driver.stepUntil([&] { return !rooms.getParent(); }, kAnswerFrames));
    EXPECT_FALSE(DrawManager::getInstance().isOnline());
}
