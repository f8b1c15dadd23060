// Creating a room against the local service: the catalogue pages, the picture choice handed to the
// colouring screen, the public or private switch and the room the service then holds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "net/TransportShell.h"
#include "screens/social/CreateRoomLayer.h"
#include "social/RoomJourney.h"
#include "support/GameDriver.h"
#include "user/UserJourney.h"

namespace {

using room_journey::tapWidget;
using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;

struct StoredRoom {
    int count = 0;
    int picture = 0;
    int isPublic = -1;
};

// The number of rooms and the newest room, as the service stored them.
StoredRoom newestRoom(const LocalService& service) {
    StoredRoom room;
    sqlite3* db = nullptr;
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return room;
    }
    sqlite3_stmt* query = nullptr;
    const char* sql =
        "SELECT (SELECT COUNT(*) FROM rooms), picid, ispublic FROM rooms ORDER BY id DESC LIMIT 1";
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
        room = {sqlite3_column_int(query, 0), sqlite3_column_int(query, 1), sqlite3_column_int(query, 2)};
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return room;
}

// The picture cell button that carries `picture` on the current page.
Widget* cellOf(CreateRoomLayer& screen, int picture) {
    auto* pages = screen.findAs<engine::ui::PageView>("PageView_main");
    if (!pages || pages->getPageCount() == 0) return nullptr;
    Widget* page = pages->getPages()[pages->getCurrentPageIndex()].get();
    std::vector<engine::Node*> open{page};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        auto* button = dynamic_cast<engine::ui::Button*>(node);
        if (button && button->getName() == "Button_pic" && button->getTag() == picture) return button;
        for (const auto& child : node->getChildren()) open.push_back(child.get());
    }
    return nullptr;
}

}  // namespace

TEST(CreateRoom, APrivateRoomIsCreatedForTheChosenPicture) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    GameDriver driver;
    ASSERT_TRUE(driver.startGame(service)) << driver.error();
    ASSERT_TRUE(driver.signIn()) << driver.error();
    ASSERT_NE(g_CreateRoomLayer, nullptr);
    CreateRoomLayer* screen = g_CreateRoomLayer;
    screen->attachUnlessAttached();
    g_DrawLayer->setImageName(std::to_string(screen->selectedPicture()));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames));

    // One page per catalogue; the screen opens on the second, with its first picture chosen.
    auto* pages = screen->findAs<engine::ui::PageView>("PageView_main");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 4);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(screen->selectedPicture(), 201);
    EXPECT_EQ(g_DrawLayer->imageName(), "201");
    EXPECT_EQ(screen->getTextHelper("creatroom"), "Create room");
    ASSERT_TRUE(idle(driver));
    EXPECT_TRUE(shownOn(*screen, "Button_left"));
    EXPECT_TRUE(shownOn(*screen, "Button_right"));

    // The arrows page on; a tapped picture becomes the room's picture and carries the mark.
    ASSERT_TRUE(tapOn(driver, *screen, "Button_right"));
    ASSERT_TRUE(driver.stepUntil([&] { return pages->getCurrentPageIndex() == 2; }, kAnswerFrames));
    driver.step(30);
    ASSERT_TRUE(idle(driver));
    driver.saveScreenshot("CreateRoomLayer_page");
    Widget* cell = cellOf(*screen, 302);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tapWidget(driver, cell));
    ASSERT_TRUE(driver.stepUntil([&] { return screen->selectedPicture() == 302; }, kAnswerFrames));
    EXPECT_EQ(g_DrawLayer->imageName(), "302");
    EXPECT_TRUE(cell->findWidget("Button_selected")->isVisible());

    // Private, public and private again: the room ends private.
    for (int flip = 0; flip < 3; ++flip) {
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *screen, "Button_private"));
        driver.step(5);
    }
    EXPECT_FALSE(screen->isPublic());
    EXPECT_TRUE(shownOn(*screen, "Image_isprivate"));
    EXPECT_FALSE(shownOn(*screen, "Image_ispublic"));
    driver.step(30);
    driver.saveScreenshot("CreateRoomLayer");

    const StoredRoom before = newestRoom(service);
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *screen, "Button_creatroom"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const StoredRoom now = newestRoom(service);
            return now.count == before.count + 1 && now.isPublic == 0;
        },
        kAnswerFrames));
    EXPECT_EQ(newestRoom(service).picture, 302);

    // The new room opens in the colouring screen, under the room screen's name and online.
    ASSERT_TRUE(driver.stepUntil(room_journey::colouringInRoom, kAnswerFrames));
    EXPECT_TRUE(screen->created);
    EXPECT_TRUE(DrawManager::getInstance().isOnline());
    EXPECT_EQ(g_DrawLayer->imageName(), "302");
    EXPECT_EQ(g_DrawLayer->room().gameId(), DataManager::getInstance()->currentGame.info.gameid);
}
