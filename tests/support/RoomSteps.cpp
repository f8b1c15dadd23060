/*
 * Drives the game's room screens from a test by reading their global layer pointers and stepping
 * frames until each expected state shows. Entering connects the socket, opens the hub and waits
 * for the colouring screen; leaving goes through the room panel and its message box. Each wait has
 * its own limit of 900 frames, and one that runs out ends the step with false. The two canvas
 * helpers step no frames and only read.
 */
#include "support/RoomSteps.h"

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "engine/widgets/ScrollView.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "screens/social/OnlineModeMainLayer.h"
#include "screens/social/RoomEntry.h"
#include "screens/social/RoomManagerLayer.h"
#include "screens/social/RoomScreens.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"

namespace testing_support {

namespace {
constexpr int kEnterFrames = 900;
}

engine::Vec2 pixelOfRegion(int region) {
    const CanvasEngine& engine = DrawManager::getInstance().engine();
    for (int y = 0; y < engine.height(); ++y) {
        for (int x = 0; x < engine.width(); ++x) {
            // Rows are scanned from y 0 downwards in the index, so the same picture gives the same
            // pixel for a region each time.
            if (engine.getIndex(x, y) == region) return {float(x), float(y)};
        }
    }
    return {-1, -1};
}

std::string canvasDigest(const CanvasMap& canvas) {
    std::string digest;
    for (const auto& [region, colour] : canvas) {
        // A region that is absent from the map and one recorded with kNoColour give the same
        // digest, because neither adds to it.
        if (region == kLineLayerIndex || colour.color == ColorInfo::kNoColour) continue;
        // Region 3 with type 0, colour 255 and additional colour 9 adds "3:0/255/9;".
        digest += std::to_string(region) + ":" + std::to_string(colour.colortype) + "/" +
                  std::to_string(colour.color) + "/" + std::to_string(colour.color_additional) + ";";
    }
    return digest;
}

bool enterRoomFromHub(GameDriver& driver, int gameId, bool join) {
    makeRoomScreens();
    WebSocketManager* socket = WebSocketManager::getInstance();
    if (!socket->isConnected()) socket->WSreopen();
    if (!driver.stepUntil([socket] { return socket->isConnected(); }, kEnterFrames)) return false;
    openOnlineHub();
    if (!driver.stepUntil([] { return g_OnlineModeMainLayer && g_OnlineModeMainLayer->isOpen(); },
                          kEnterFrames))
        return false;
    if (!driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kEnterFrames)) return false;
    enterRoom(*g_OnlineModeMainLayer, gameId, join, nullptr);
    return driver.stepUntil(
        [gameId] {
            // The game id is compared too, so a colouring screen that still shows another room
            // does not pass for the one asked for.
            return g_DrawLayer && g_DrawLayer->getParent() &&
                   g_DrawLayer->getName() == kOnlineColouringName && g_DrawLayer->room().gameId() == gameId;
        },
        kEnterFrames);
}

bool leaveRoomFromPanel(GameDriver& driver) {
    const auto inRoom = [] {
        return g_DrawLayer && g_DrawLayer->getParent() && g_DrawLayer->getName() == kOnlineColouringName;
    };
    if (!inRoom() || !g_RoomManagerLayer) return false;
    g_RoomManagerLayer->attachUnlessAttached();
    if (!driver.stepUntil([] { return g_RoomManagerLayer->isOpen() && !BaseScene::getClickBusy(); },
                          kEnterFrames))
        return false;
    if (!tapWidget(driver, g_RoomManagerLayer->findInUI("Button_exitroom"))) return false;
    if (!driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kEnterFrames))
        return false;
    // The OK handler is called directly, without a touch on the button.
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    return driver.stepUntil([&] { return !inRoom(); }, kEnterFrames);
}

}  // namespace testing_support
