// Two real games in one room: this test's game hosts a private room and invites the second player,
// a game in a process of its own; both colour until their canvases are the same. The second
// player's socket drops, its screen leaves the room, and after resuming it shows every stored step
// once and receives new ones; its game restarts and resumes, it leaves and joins again, and the host
// removes it. The host leaves, and the solo work of the picture coloured before the room is as it
// was, offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "colouring/ColouringJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "support/GameDriver.h"
#include "support/RoomPlayerProcess.h"
#include "support/RoomSteps.h"
#include "support/ServicePlayer.h"
#include "support/SignedInGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::canvasDigest;
using testing_support::GameDriver;
using testing_support::pixelOfRegion;
using testing_support::RoomPlayerProcess;
using testing_support::ServicePlayer;

constexpr int kAnswerFrames = 900;
constexpr int kPicture = 101;
constexpr int kSoloRegion = 30;

fs::path findFile(const fs::path& folder, const std::string& name) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename() == name) return entry.path();
    return {};
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CanvasEngine& canvas() {
    return DrawManager::getInstance().engine();
}

bool inRoom(int room) {
    return g_DrawLayer->getParent() && g_DrawLayer->getName() == kOnlineColouringName &&
           g_DrawLayer->room().gameId() == room;
}

bool colour(GameDriver& driver, int region) {
    const engine::Vec2 pixel = pixelOfRegion(region);
    if (pixel.x < 0) return false;
    const std::size_t before = canvas().history().size();
    g_DrawLayer->drawOnImage(pixel, 0);
    // In a room the step lands once the service has taken it and pushed it back.
    return driver.stepUntil([&] { return canvas().history().size() > before; }, kAnswerFrames);
}

class TwoPlayers : public testing_support::SignedInGame {};

}  // namespace

TEST_F(TwoPlayers, ColourTogetherDropResumeAndKeepTheSoloWork) {
    DataManager* hub = DataManager::getInstance();

    // A solo work of the room's picture, saved by leaving the colouring screen.
    ASSERT_TRUE(colouringjourney::copyPicture(driver, std::to_string(kPicture)));
    ASSERT_TRUE(g_DrawLayer->openPicture(std::to_string(kPicture)));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->getParent() != nullptr; }, kAnswerFrames));
    driver.step(40);
    ASSERT_FALSE(DrawManager::getInstance().isOnline());
    ASSERT_TRUE(colour(driver, kSoloRegion));
    const std::string soloDigest = canvasDigest(canvas().canvas());
    g_DrawLayer->onBackButtonClick(nullptr);
    ASSERT_TRUE(driver.stepUntil([] { return !g_DrawLayer->getParent(); }, kAnswerFrames));
    const fs::path soloFile =
        findFile(driver.dataFolder(), "SavedCanvas_" + std::to_string(kPicture) + ".bin");
    ASSERT_FALSE(soloFile.empty()) << "leaving did not save the solo work";
    const std::string soloBytes = bytesOf(soloFile);

    // The second player signs in on a device of its own.
    const fs::path otherDevice = testing_support::makeTemporaryFolder("pintavo-player");
    std::optional<RoomPlayerProcess> other;
    other.emplace(service, otherDevice.string());
    ASSERT_TRUE(other->waitUntilReady(driver)) << other->error();
    ASSERT_NE(other->userId(), hub->userid);

    // A private room of the picture, with the second player invited.
    ServicePlayer self(service, hub->accessToken, hub->userid);
    rapidjson::Document created = self.post("CreateGame.php", "picid=" + std::to_string(kPicture));
    ASSERT_TRUE(created.IsObject() && created.HasMember("info"));
    const int room = created["info"]["gameid"].GetInt();
    const std::string roomField = "gameid=" + std::to_string(room);
    ASSERT_EQ(self.post("UpdateRoomStatus.php", roomField + "&ispublic=0")["code"].GetInt(), 200);
    ASSERT_EQ(
        self.post("InviteUser.php", roomField + "&username=pv_" + std::to_string(other->userId()))["code"]
            .GetInt(),
        200);
    ASSERT_TRUE(testing_support::enterRoomFromHub(driver, room, false));
    EXPECT_TRUE(canvas().history().empty()) << "a new room starts blank, not from the solo work";
    ASSERT_TRUE(other->ask(driver, "enter " + std::to_string(room) + " 1")) << other->error();

    // Both colour two regions; each sees all four steps and the same canvas.
    ASSERT_TRUE(colour(driver, 40));
    ASSERT_TRUE(other->ask(driver, "colour 41")) << other->error();
    ASSERT_TRUE(colour(driver, 42));
    ASSERT_TRUE(other->ask(driver, "colour 43")) << other->error();
    ASSERT_EQ(other->ask(driver, "steps 4"), "4") << other->error();
    ASSERT_TRUE(driver.stepUntil([] { return canvas().history().size() == 4; }, kAnswerFrames));
    const std::string together = canvasDigest(canvas().canvas());
    EXPECT_EQ(other->ask(driver, "digest"), together);
    EXPECT_NE(together.find("41:"), std::string::npos);
    EXPECT_EQ(together.find(std::to_string(kSoloRegion) + ":"), std::string::npos);
    driver.saveScreenshot("TwoPlayers_room");

    // The second player's socket drops: its screen leaves the room. A step made meanwhile is stored.
    ASSERT_TRUE(other->ask(driver, "drop")) << other->error();
    EXPECT_EQ(other->ask(driver, "inroom"), "0");
    ASSERT_TRUE(colour(driver, 44));
    // Resumed, it shows every stored step once, then receives a new one.
    ASSERT_TRUE(other->ask(driver, "enter " + std::to_string(room) + " 0")) << other->error();
    ASSERT_EQ(other->ask(driver, "steps 5"), "5") << other->error();
    EXPECT_EQ(other->ask(driver, "history"), "5 5");
    ASSERT_TRUE(colour(driver, 45));
    ASSERT_EQ(other->ask(driver, "steps 6"), "6") << other->error();
    driver.step(60);
    EXPECT_EQ(other->ask(driver, "history"), "6 6") << "a step arrived twice";
    EXPECT_EQ(other->ask(driver, "digest"), canvasDigest(canvas().canvas()));

    // Its game restarts on the same device, as the same player, and resumes the room: every step once.
    const int otherId = other->userId();
    other.reset();
    other.emplace(service, otherDevice.string());
    ASSERT_TRUE(other->waitUntilReady(driver)) << other->error();
    EXPECT_EQ(other->userId(), otherId);
    ASSERT_TRUE(other->ask(driver, "enter " + std::to_string(room) + " 0")) << other->error();
    ASSERT_EQ(other->ask(driver, "steps 6"), "6") << other->error();
    EXPECT_EQ(other->ask(driver, "history"), "6 6");

    // It leaves from the room panel, and the host's room is down to one player; invited again, it
    // joins once more.
    const auto& players = hub->currentGame.info.userlist;
    ASSERT_TRUE(other->ask(driver, "leave")) << other->error();
    ASSERT_TRUE(driver.stepUntil([&] { return players.size() == 1; }, 4 * kAnswerFrames)) << players.size();
    ASSERT_EQ(
        self.post("InviteUser.php", roomField + "&username=pv_" + std::to_string(otherId))["code"].GetInt(),
        200);
    ASSERT_TRUE(other->ask(driver, "enter " + std::to_string(room) + " 1")) << other->error();
    ASSERT_TRUE(driver.stepUntil([&] { return players.size() == 2; }, 4 * kAnswerFrames));

    // The host removes the second player, whose screen leaves the room.
    ASSERT_EQ(self.post("KickPlayer.php", roomField + "&userid=" + std::to_string(other->userId()))["code"]
                  .GetInt(),
              200);
    ASSERT_TRUE(other->ask(driver, "left")) << other->error();

    // The host leaves as well; the solo picture opens offline with its work as it was.
    ASSERT_TRUE(testing_support::leaveRoomFromPanel(driver));
    EXPECT_FALSE(inRoom(room));
    EXPECT_FALSE(ProtocolManager::getInstance()->progressPush);
    EXPECT_EQ(bytesOf(soloFile), soloBytes);
    ASSERT_TRUE(driver.stepUntil([] { return !g_DrawLayer->getParent(); }, kAnswerFrames));
    // Out of the room the game is offline again, though the online hub is still open below.
    EXPECT_TRUE(g_OnlineModeMainLayer->getParent());
    EXPECT_FALSE(DrawManager::getInstance().isOnline());
    ASSERT_TRUE(g_DrawLayer->openPicture(std::to_string(kPicture)));
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer->getParent() != nullptr; }, kAnswerFrames));
    driver.step(40);
    EXPECT_FALSE(DrawManager::getInstance().isOnline());
    EXPECT_NE(g_DrawLayer->getName(), kOnlineColouringName);
    EXPECT_EQ(canvasDigest(canvas().canvas()), soloDigest);
    other.reset();
    std::error_code ignored;
    fs::remove_all(otherDevice, ignored);
}
