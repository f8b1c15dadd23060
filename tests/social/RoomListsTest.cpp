// The player's own rooms and the invitations received, against the local service: their order, the
// marks on new invitations, leaving, resuming, accepting and declining.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/ListView.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "screens/social/InviteListLayer.h"
#include "screens/social/OnLineModeInviteLayer.h"
#include "screens/social/OnLineModeMyGameLayer.h"
#include "screens/social/OnlineModeLayer.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/RoomScreens.h"
#include "screens/social/RoomSelectLayer.h"
#include "social/RoomJourney.h"
#include "support/GameDriver.h"
#include "support/ServicePlayer.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"

namespace {

using room_journey::tapWidget;
using testing_support::GameDriver;
using testing_support::LocalService;
using testing_support::ServicePlayer;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;

// The rooms made here share this picture, so the tests tell them apart by game id alone.
constexpr int kPicture = 101;

// Creates a room with the given player as the caller and returns its game id, or 0 when the answer
// is no object or has no "info".
int createRoom(ServicePlayer& player) {
    rapidjson::Document answer = player.post("CreateGame.php", "picid=" + std::to_string(kPicture));
    // RapidJSON asserts when a missing member is read with the index operator, so the member is
    // looked for first.
    if (!answer.IsObject() || !answer.HasMember("info")) return 0;
    return answer["info"]["gameid"].GetInt();
}

// A row's tag is the game id of its room, so the tags from top to bottom give the order shown. A
// null list gives no tags.
std::vector<int> rowTags(const engine::ui::ListView* list) {
    std::vector<int> tags;
    if (list)
        for (const auto& row : list->getItems()) tags.push_back(row->getTag());
    return tags;
}

// Returns null for a missing list, an index past the end or an unknown name. tapWidget answers
// null with false, so a missing row ends as a failed assertion and not as a crash.
Widget* buttonOfRow(const engine::ui::ListView* list, std::size_t index, const std::string& name) {
    if (!list || index >= list->getItems().size()) return nullptr;
    return list->getItems()[index]->findWidget(name);
}

// Signs in, then opens the hub and one of its entries; the screen is open when this returns true.
struct RoomScreens {
    // Members are destroyed in reverse order, so the service, declared first, outlives the driver
    // that talks to it.
    LocalService service;
    GameDriver driver;

    // The steps depend on each other and stop at the first failure. The screens are made last, so
    // the tests may use the global screen pointers only after this has returned true.
    bool start() {
        if (!service.available() || !driver.startGame(service) || !driver.signIn()) return false;
        makeRoomScreens();
        return true;
    }
    // A second client with the game's own token and user id: it acts as the signed-in player
    // without touching a screen. It needs a successful start(), which puts both values in place.
    ServicePlayer self() const {
        const DataManager* hub = DataManager::getInstance();
        return ServicePlayer(service, hub->accessToken, hub->userid);
    }
    bool openEntry(int entry, BaseLayer& screen) {
        openOnlineHub();
        if (!g_OnlineModeMainLayer || !idle(driver)) return false;
        auto* list = g_OnlineModeMainLayer->findAs<engine::ui::ListView>("ListView_main");
        if (!list) return false;
        // Stays null when no item carries the wanted tag, and the tap below then returns false.
        // The entry is found by its tag, not by its place in the list.
        Widget* button = nullptr;
        for (const auto& item : list->getItems()) {
            Widget* found = item->findWidget("Button_item");
            if (found && found->getTag() == entry) button = found;
        }
        if (!tapWidget(driver, button)) return false;
        // Waits for the end of the move as well as for the opening, so that callers can tap rows
        // right away.
        return driver.stepUntil([&] { return screen.isOpen() && screen.moveStateOf() == MoveState::Settled; },
                                kAnswerFrames);
    }
};

}  // namespace

// Follows the order through four states. With A and B stored as [A, B], a new room C gives [C, A,
// B], leaving C gives [A, B], and resuming B gives [B, A]. After each step the rows and the saved
// setting must agree.
TEST(RoomLists, OwnGamesKeepTheirOrderLeaveAndResume) {
    RoomScreens game;
    PINTAVO_REQUIRE_SERVICE(game.service);
    ASSERT_TRUE(game.start()) << game.driver.error();
    ServicePlayer host(game.service, "games-host");
    ASSERT_TRUE(host.ready());
    ServicePlayer self = game.self();
    // The host creates the room and the own player joins it, both by direct posts to the service
    // and around the game's screens.
    auto joinNewRoom = [&] {
        const int room = createRoom(host);
        self.post("JoinGame.php", "gameid=" + std::to_string(room));
        return room;
    };
    // The setting keeps the ids as texts while the rows carry numbers; this brings them to one
    // form.
    const auto asText = [](const std::vector<int>& ids) {
        std::vector<std::string> texts;
        for (int id : ids) texts.push_back(std::to_string(id));
        return texts;
    };
    // Two rooms have to exist before the first opening, because a later resume must be able to
    // change their order.
    ASSERT_NE(joinNewRoom(), 0);
    ASSERT_NE(joinNewRoom(), 0);
    ASSERT_NE(g_OnLineModeMyGameLayer, nullptr);
    OnLineModeMyGameLayer& screen = *g_OnLineModeMyGameLayer;
    engine::ui::ListView* list = nullptr;

    // First opening: nothing stored yet, so the order is the service's.
    ASSERT_TRUE(game.openEntry(OnlineModeMainLayer::OwnGames, screen));
    list = screen.findAs<engine::ui::ListView>("ListView_gamelist");
    ASSERT_NE(list, nullptr);
    std::vector<int> stored;
    // The order is read from the service's answer and not taken from the order of creation, so the
    // test doesn't depend on how the service sorts.
    for (const GameInfo& room : DataManager::getInstance()->ownGames.list) stored.push_back(room.gameid);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(rowTags(list), stored);
    EXPECT_EQ(SaveManager::getInstance()->setting.myOnlineGameID, asText(stored));
    ASSERT_TRUE(idle(game.driver));
    screen.onBackButtonClick(nullptr);
    // The screen must be off the scene before it is opened again, or the second opening would not
    // be a real one.
    ASSERT_TRUE(game.driver.stepUntil([&] { return !screen.getParent(); }, kAnswerFrames));

    // A room new to the stored order comes first the next time.
    const int newest = joinNewRoom();
    ASSERT_TRUE(game.openEntry(OnlineModeMainLayer::OwnGames, screen));
    // Looked up again after the reopening, so that no pointer from the first opening is used.
    list = screen.findAs<engine::ui::ListView>("ListView_gamelist");
    ASSERT_NE(list, nullptr);
    const std::vector<int> expected{newest, stored[0], stored[1]};
    EXPECT_EQ(rowTags(list), expected);
    EXPECT_EQ(SaveManager::getInstance()->setting.myOnlineGameID, asText(expected));
    EXPECT_FALSE(shownOn(screen, "Text_nogame"));
    EXPECT_EQ(screen.getTextHelper("content", list->getItems()[0].get()),
              "Painter " + std::to_string(host.userId()));
    EXPECT_EQ(screen.getTextHelper("resume", list->getItems()[0].get()), "Resume");
    game.driver.step(60);
    game.driver.saveScreenshot("OnLineModeMyGameLayer");

    // Leaving the first room drops it from the list and from the stored order.
    ASSERT_TRUE(idle(game.driver));
    // Row 0 is the newest room, so the two stored ones remain and keep their order.
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 0, "Button_leave")));
    const std::vector<int> remaining{stored[0], stored[1]};
    ASSERT_TRUE(game.driver.stepUntil([&] { return rowTags(list) == remaining; }, kAnswerFrames));
    EXPECT_EQ(SaveManager::getInstance()->setting.myOnlineGameID, asText(remaining));

    // With the socket down a resume tap only reconnects: message 203, and nothing counts as resumed.
    ASSERT_TRUE(idle(game.driver));
    // Opening the own games doesn't connect the socket, and the next step relies on that: the
    // first resume tap has to meet a closed connection.
    ASSERT_FALSE(WebSocketManager::getInstance()->isConnected());
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 1, "Button_resume")));
    ASSERT_TRUE(
        game.driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(203));
    // -1 means that no room has been resumed.
    EXPECT_EQ(screen.resumedGameId(), -1);
    // The box is dismissed before the row is tapped again.
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    // The tap started the reconnection.
    ASSERT_TRUE(
        game.driver.stepUntil([] { return WebSocketManager::getInstance()->isConnected(); }, kAnswerFrames));

    // Resuming the second room opens it; back from it, that room comes first.
    ASSERT_TRUE(idle(game.driver));
    // The same button as before; with the socket up, the tap now goes through to the room.
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 1, "Button_resume")));
    ASSERT_TRUE(game.driver.stepUntil(room_journey::colouringInRoom, kAnswerFrames));
    EXPECT_EQ(screen.resumedGameId(), stored[1]);
    EXPECT_EQ(g_DrawLayer->room().gameId(), stored[1]);
    ASSERT_TRUE(idle(game.driver));
    g_DrawLayer->onBackButtonClick(nullptr);
    // Row 1 was stored[1], and resuming moves it to the front: [stored[0], stored[1]] becomes
    // [stored[1], stored[0]].
    const std::vector<int> resumedFirst{stored[1], stored[0]};
    ASSERT_TRUE(game.driver.stepUntil([&] { return rowTags(list) == resumedFirst; }, kAnswerFrames));
    EXPECT_EQ(SaveManager::getInstance()->setting.myOnlineGameID, asText(resumedFirst));

    // Closing the screen takes the canvas engine out of its room.
    ASSERT_TRUE(idle(game.driver));
    screen.onBackButtonClick(nullptr);
    // Checked without a single frame in between, so the engine has to go offline in the back
    // handler itself and not at the end of the closing move.
    EXPECT_FALSE(DrawManager::getInstance().isOnline());
}

// Three invitations shrink to two by declining and to one by accepting. The marks belong to the
// first opening only: it uses up the count of new invitations, so the rows that remain later show
// none.
TEST(RoomLists, NewInvitationsAreMarkedOnceAcceptedAndDeclined) {
    RoomScreens game;
    PINTAVO_REQUIRE_SERVICE(game.service);
    ASSERT_TRUE(game.start()) << game.driver.error();
    ServicePlayer host(game.service, "invite-host");
    ASSERT_TRUE(host.ready());
    const std::string self = std::to_string(DataManager::getInstance()->userid);
    std::vector<int> rooms;
    for (int i = 0; i < 3; ++i) {
        rooms.push_back(createRoom(host));
        // The "username" field is filled with the player's user id here.
        host.post("InviteUser.php", "gameid=" + std::to_string(rooms.back()) + "&username=" + self);
    }
    // Two of the three arrived since the list was last seen.
    DataManager::getInstance()->newInviteCount = 2;
    ASSERT_NE(g_OnLineModeInviteLayer, nullptr);
    OnLineModeInviteLayer& screen = *g_OnLineModeInviteLayer;
    ASSERT_TRUE(game.openEntry(OnlineModeMainLayer::Invitations, screen));
    auto* list = screen.findAs<engine::ui::ListView>("ListView_invitelist");
    ASSERT_NE(list, nullptr);
    // The exact count has to hold before the loop below reads three rows by index.
    ASSERT_EQ(list->getItems().size(), 3u);
    // Rows run from the service's last invitation to its first; the first two built carry the mark.
    const auto& invitations = DataManager::getInstance()->invitations.list;
    ASSERT_EQ(invitations.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        Widget* row = list->getItems()[i].get();
        // Row 0 shows invitations[2], row 1 invitations[1] and row 2 invitations[0]. With a count
        // of two, rows 0 and 1 are marked and row 2 is not.
        EXPECT_EQ(row->getTag(), invitations[2 - i].game.gameid);
        EXPECT_EQ(shownOn(screen, "Image_new", row), i < 2) << i;
        EXPECT_EQ(screen.getTextHelper("content_0", row), "Painter " + std::to_string(host.userId()));
    }
    EXPECT_EQ(DataManager::getInstance()->newInviteCount, 0);
    EXPECT_FALSE(shownOn(screen, "Text_noinvite"));
    game.driver.step(60);
    game.driver.saveScreenshot("OnLineModeInviteLayer");

    // Declining the first row refuses it; the list follows the service.
    ASSERT_TRUE(idle(game.driver));
    // The id is taken before the tap, since the row is gone once the list has followed the
    // service.
    const int declined = list->getItems()[0]->getTag();
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 0, "Button_cancel")));
    ASSERT_TRUE(game.driver.stepUntil([&] { return list->getItems().size() == 2; }, kAnswerFrames));
    for (const auto& row : list->getItems()) {
        EXPECT_NE(row->getTag(), declined);
        // The row that moves up into the first two places must not gain a mark by its new
        // position.
        EXPECT_FALSE(shownOn(screen, "Image_new", row.get()));
    }

    // Accepting without the room connection says so and connects; the next tap joins the room in the
    // colouring screen, and the invitation leaves the list.
    ASSERT_TRUE(idle(game.driver));
    const int accepted = list->getItems()[0]->getTag();
    // The first accept tap is meant to fail for want of a connection, so the socket must still be
    // closed here.
    ASSERT_FALSE(WebSocketManager::getInstance()->isConnected());
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 0, "Button_accept")));
    ASSERT_TRUE(
        game.driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"),
              "The room connection was lost. Try again in a moment.");
    // The refused tap has started the connection. The second tap comes only after this wait, or it
    // could be refused in the same way.
    ASSERT_TRUE(
        game.driver.stepUntil([] { return WebSocketManager::getInstance()->isConnected(); }, kAnswerFrames));
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    ASSERT_TRUE(idle(game.driver));
    ASSERT_TRUE(tapWidget(game.driver, buttonOfRow(list, 0, "Button_accept")));
    ASSERT_TRUE(game.driver.stepUntil(room_journey::colouringInRoom, kAnswerFrames));
    EXPECT_EQ(screen.joinedGameId, accepted);
    EXPECT_TRUE(DataManager::getInstance()->isMyGame());
    // The list is updated while the colouring screen is showing, with no return to the
    // invitations.
    ASSERT_TRUE(game.driver.stepUntil([&] { return list->getItems().size() == 1; }, kAnswerFrames));
    EXPECT_NE(list->getItems()[0]->getTag(), accepted);
}

// Starts the bare engine, with no service and no sign-in, so this test also runs where no service
// is available.
TEST(RoomLists, TheEmptyRoomScreensAreNamedAndKeepTheBackKey) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    // The references keep the screens alive through the loop. Names are matched by index, so both
    // arrays must keep the same order.
    const engine::RefPtr<BaseLayer> screens[] = {engine::RefPtr<BaseLayer>(OnlineModeLayer::create()),
                                                 engine::RefPtr<BaseLayer>(RoomSelectLayer::create()),
                                                 engine::RefPtr<BaseLayer>(InviteListLayer::create())};
    const char* names[] = {"OnlineModeLayer", "RoomSelectLayer", "InviteListLayer"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(screens[i].get(), nullptr) << names[i];
        EXPECT_EQ(screens[i]->getLayerName(), names[i]);
        EXPECT_FALSE(screens[i]->isBackClickable());
    }
}
