/*
 * Opens the room websocket, tracks whether it is connected and routes each pushed message by its
 * id to a ProtocolManager answer operation. A caller opens with WSreopen and then registers one
 * pair of callbacks; whichever of onOpen and onError comes first uses up the pair. onClose deletes
 * the socket, and a later WSreopen creates a new one.
 */
#include "net/WebSocketManager.h"

#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/RoomPushState.h"
#include "net/SocketShell.h"
#include "util/Json.h"

namespace {

// The service's push ids and the answer operation of each.
struct PushRow {
    int requestId;
    AnswerOperation answer;
};

// dispatch searches this table by id, so a new push needs only a row here and its answer
// operation.
constexpr PushRow kPushes[] = {
    {2001, &ProtocolManager::RepWhoAmI},
    {2002, &ProtocolManager::RepAutoGetProgressStart},
    {2003, &ProtocolManager::RepAutoGetProgressStop},
    {2004, &ProtocolManager::RepAutoGetNewInviteCount},
    {2005, &ProtocolManager::RepAutoGetRoomNewPlayerInfo},
    {2006, &ProtocolManager::RepAutoGetNewApplyFriendCount},
    {2007, &ProtocolManager::RepUpdateGameIsPublic},
    {2008, &ProtocolManager::RepGetGameNews},
};

}  // namespace

RoomPushState& roomPushState() {
    static RoomPushState state;
    return state;
}

WebSocketManager* WebSocketManager::getInstance() {
    static WebSocketManager* instance = new WebSocketManager;
    return instance;
}

WebSocketManager::WebSocketManager() : socket(std::make_unique<engine::net::WebSocket>()) {}

void WebSocketManager::resetCallbacks() {
    openedCallback = nullptr;
    errorCallback = nullptr;
    callbackPending = false;
}

// Call this before setUserCallback: a registered pair counts as an open in progress and makes this
// return at once.
void WebSocketManager::WSreopen() {
    if (callbackPending) return;  // an open is already awaited
    connected = false;
    if (!socket) socket = std::make_unique<engine::net::WebSocket>();
    socket->open(this, ProtocolManager::getInstance()->GetServerUrl(1));
}

void WebSocketManager::WSclose() {
    // Only asks for the close; connected stays set until onClose clears it.
    if (socket) socket->close();
}

void WebSocketManager::SendMsg(const std::string& text) {
    if (connected && socket) socket->send(text);
}

void WebSocketManager::setUserCallback(std::function<void()> opened, std::function<void()> error) {
    openedCallback = std::move(opened);
    errorCallback = std::move(error);
    callbackPending = true;
}

void WebSocketManager::onOpen(engine::net::WebSocket&) {
    // SendMsg drops text while this is false, so it is set before anything is sent.
    connected = true;
    ProtocolManager::getInstance()->SendWhoAmI();
    // The pair is moved out and cleared before the call, so the callback may reopen or register a
    // new pair without losing it to the reset.
    std::function<void()> opened = std::move(openedCallback);
    resetCallbacks();
    if (opened) opened();
}

void WebSocketManager::onError(engine::net::WebSocket&, const std::string&) {
    std::function<void()> error = std::move(errorCallback);
    resetCallbacks();
    if (error) error();
}

void WebSocketManager::onMessage(engine::net::WebSocket&, const std::string& text) {
    dispatch(text);
}

void WebSocketManager::onClose(engine::net::WebSocket&) {
    connected = false;
    // The service forgets the subscription with the connection; the next room subscribes afresh.
    ProtocolManager::getInstance()->progressPush = false;
    if (!socket) return;
    // The socket is deleted here, inside its own close callback, which it allows.
    socket.reset();
    // Only the online hub reconnects by itself, and never after the service was unreachable.
    if (shell && shell->isOnlineHubOpen() && !shell->isOnlineColouringOpen() &&
        !HTTPManager::getInstance()->networkError()) {
        WSreopen();
        shell->showLoadingOverlay();
        auto hide = [this] {
            if (shell) shell->hideLoadingOverlay();
        };
        // Registered after WSreopen, which would refuse to open with a pair pending. Success and
        // failure both take the overlay down.
        setUserCallback(hide, hide);
    }
}

void WebSocketManager::dispatch(const std::string& text) {
    rapidjson::Document document;
    // Text that does not parse gets id 0, which no row has, so the loop ends without a call.
    int requestId = parseJson(document, text) ? getJsonInt(document, "requestid") : 0;
    for (const PushRow& row : kPushes) {
        if (row.requestId == requestId) {
            (ProtocolManager::getInstance()->*(row.answer))(document);
            return;
        }
    }
}
