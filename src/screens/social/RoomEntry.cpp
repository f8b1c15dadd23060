/*
 * Takes the player from a screen into an online room. The requests run in order, each sent on the
 * answer to the one before: the join, if asked for, then the room's detail. After that comes the
 * check of membership and the switch of the colouring screen. Without a connection enterRoom only
 * reports it and reopens the socket, so the player has to tap again.
 */
#include "screens/social/RoomEntry.h"

#include <string>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "ui/BaseLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {

constexpr int kMsgConnectionLost = 203;
constexpr int kMsgNotMember = 34;

void afterDetail(std::function<void()> switched) {
    // For a player who is not in the room neither the switch nor the callback runs, so a caller's
    // flag such as joined stays unset.
    if (!DataManager::getInstance()->isMyGame()) {
        ShowMessageBox(getMessage(kMsgNotMember), "", kBoxNotice);
        return;
    }
    switchColouringToRoom();
    if (switched) switched();
    UserStatManager::getInstance()->StatPaintMultiGame();
}

void fetchDetail(BaseLayer& screen, int gameId, std::function<void()> switched) {
    ScreenRequest::send(
        screen, [gameId] { ProtocolManager::getInstance()->SendGetGameDetail(gameId); },
        [switched] { afterDetail(switched); });
}

}  // namespace

void enterRoom(BaseLayer& screen, int gameId, bool join, std::function<void()> switched) {
    WebSocketManager* socket = WebSocketManager::getInstance();
    if (!socket->isConnected()) {
        ShowMessageBox(getMessage(kMsgConnectionLost), "", kBoxNotice);
        socket->WSreopen();
        return;
    }
    if (!join) {
        fetchDetail(screen, gameId, std::move(switched));
        return;
    }
    BaseLayer* opener = &screen;
    // A join alone is not enough: switchColouringToRoom takes the picture from currentGame, so the
    // detail is still fetched afterwards.
    ScreenRequest::send(
        screen, [gameId] { ProtocolManager::getInstance()->SendJoinGame(gameId); },
        [opener, gameId, switched] { fetchDetail(*opener, gameId, switched); });
}

void switchColouringToRoom() {
    if (!g_DrawLayer) return;
    DrawLayer& screen = *g_DrawLayer;
    // A colouring screen already in the scene keeps its picture, name and mode.
    if (screen.getParent()) return;
    DrawManager& manager = DrawManager::getInstance();
    manager.setOnline(true);
    // The picture is set before the screen is shown, so that it opens the room's picture.
    screen.setImageName(std::to_string(DataManager::getInstance()->currentGame.info.picid));
    screen.setName(kOnlineColouringName);
    if (!manager.checkDrawDataExist(screen.imageName())) {
        // Downloads the region data and shows the screen once it is here.
        screen.onStart();
        return;
    }
    screen.attachUnlessAttached();
    screen.showPanel(DrawPanel::Palette);
    screen.moveIn();
}
