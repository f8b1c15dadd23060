#include "colouring/screens/ModeSelectLayer.h"

#include <cstdlib>

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "net/ProtocolManager.h"
#include "ui/ScreenRequest.h"

namespace {

constexpr int kFirstPage = 0;

}  // namespace

void ModeSelectLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onStart") {
        if (g_DrawLayer) g_DrawLayer->onStart();
        onBackButtonClick(button);
    } else if (name == "onJoin") {
        // A picture id that does not start with a number asks for picture 0's rooms.
        const int picture = g_DrawLayer ? std::atoi(g_DrawLayer->imageName().c_str()) : 0;
        // The answer waits in the hub for the open-room screen, which starts again from its first page.
        ScreenRequest::send(
            *this, [picture] { ProtocolManager::getInstance()->SendGetOpenGameList(picture, kFirstPage); },
            nullptr, {.keepAlive = true});
        if (roomScreenHooks().openRoomsFromFirstPage) roomScreenHooks().openRoomsFromFirstPage();
        onBackButtonClick(button);
    }
}
