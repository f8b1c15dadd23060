/*
 * Keeps the table of room screen makers and connects the room screens to the websocket and the
 * colouring screen. Each screen's registration puts a maker in the table, and `roomScreen` runs it
 * when the screen is wanted. `installRoomScreens` hands over a socket shell and the hooks, through
 * which outside events reach those screens that are open.
 */
#include "screens/social/RoomScreens.h"

#include <map>

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/SocketShell.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "screens/social/CreateRoomLayer.h"
#include "screens/social/OnLineModeInviteLayer.h"
#include "screens/social/OnLineModeMyGameLayer.h"
#include "screens/social/OnLineModeRoomSelectLayer.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"

namespace {

std::map<RoomScreen, std::function<BaseLayer*()>>& makers() {
    // Being local to the function, the table is built on first use. Registrations are static
    // objects in several files whose order of construction is not fixed, and each of them finds a
    // finished table this way.
    static std::map<RoomScreen, std::function<BaseLayer*()>> table;
    return table;
}

bool sceneHolds(const char* name) {
    if (!g_BaseScene) return false;
    // Only direct children of the scene are compared, so a screen nested deeper does not count as
    // open.
    for (const auto& child : g_BaseScene->getChildren()) {
        if (child->getName() == name) return true;
    }
    return false;
}

// What the websocket asks of the screens: which room screens are open, the overlay, a box, and
// that new progress or new players arrived.
class RoomSocketShell : public SocketShell {
  public:
    bool isOnlineHubOpen() const override { return sceneHolds(kOnlineHubName); }
    bool isOnlineColouringOpen() const override { return sceneHolds(kOnlineColouringName); }
    void showLoadingOverlay() override {
        // An overlay that already has a parent is not added a second time; hiding makes the
        // matching check, so repeated calls of either do no harm.
        if (!g_LoadingLayer || !g_BaseScene || g_LoadingLayer->getParent()) return;
        g_BaseScene->addChild(g_LoadingLayer, kLoadingDrawOrder);
    }
    void hideLoadingOverlay() override {
        if (g_LoadingLayer && g_LoadingLayer->getParent()) g_LoadingLayer->removeFromParent();
    }
    void showNativeMessage(const std::string& text, const std::string& title) override {
        ShowMessageBox(text, title, kBoxNotice);
    }
    void syncDrawAction() override {
        if (g_DrawLayer && isOnlineColouringOpen()) g_DrawLayer->syncDrawAction();
    }
    void refreshRoomManager() override {
        BaseLayer* panel = roomScreen(RoomScreen::RoomPanel);
        // Asking for the panel may create it, but only an open one is refilled.
        if (panel && panel->isOpen()) panel->initFromLocalData();
    }
};

// After the colouring screen left a room, the room's screens that are open show how it stands now.
void showLeftRoom(int gameId) {
    ProtocolManager* service = ProtocolManager::getInstance();
    service->SendGetGameDetail(gameId);
    // Set after the request is sent, and the same order is kept for the second request below.
    HTTPManager::getInstance()->setHttpCallback(
        [service] {
            if (g_OnLineModeMyGameLayer && g_OnLineModeMyGameLayer->isOpen())
                g_OnLineModeMyGameLayer->UpdateList();
            if (g_OnLineModeInviteLayer && g_OnLineModeInviteLayer->isOpen())
                g_OnLineModeInviteLayer->UpdateList();
            OnLineModeRoomSelectLayer* rooms = g_OnLineModeRoomSelectLayer;
            if (!rooms || !rooms->isOpen() || !rooms->joined) return;
            // The rooms joined from the list are listed afresh from the first page.
            rooms->joined = false;
            service->SendGetOpenGameList(kOpenRoomPicture, 0);
            HTTPManager::getInstance()->setHttpCallback(
                [rooms] {
                    rooms->currentPage = 0;
                    // Checked once more because the screen may have been closed while the request
                    // ran. The page is reset in either case.
                    if (rooms->isOpen()) rooms->initFromLocalData();
                },
                NUL_FUNCTION, false);
        },
        NUL_FUNCTION, false);
}

}  // namespace

RoomScreenRegistration::RoomScreenRegistration(RoomScreen kind, std::function<BaseLayer*()> make) {
    // A second registration for the same kind replaces the first.
    makers()[kind] = std::move(make);
}

BaseLayer* roomScreen(RoomScreen kind) {
    // Looked up with `find`, since indexing would add an empty function for an unknown kind, and
    // calling that would throw.
    const auto found = makers().find(kind);
    return found == makers().end() ? nullptr : found->second();
}

void makeRoomScreens() {
    // The map is sorted by the enum, so the makers run from `Hub` to `RoomPanel`, whatever order
    // they registered in.
    for (const auto& [kind, make] : makers()) make();
}

void installRoomScreens() {
    // Static because the websocket manager is given its address, which has to stay valid after
    // this function returns.
    static RoomSocketShell shell;
    WebSocketManager::getInstance()->setShell(&shell);
    RoomScreenHooks& hooks = roomScreenHooks();
    // Without a screen for creating rooms, a new room counts as public.
    hooks.newRoomIsPublic = [] { return !g_CreateRoomLayer || g_CreateRoomLayer->isPublic(); };
    hooks.roomCreated = [] {
        if (g_CreateRoomLayer) g_CreateRoomLayer->created = true;
    };
    hooks.leftRoom = [](int gameId) { showLeftRoom(gameId); };
}
