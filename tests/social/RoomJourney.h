#pragma once
// Touches and looks for the room journeys: a tap on a widget found in a row, and whether the
// colouring screen shows a room.
#include "colouring/screens/DrawLayer.h"
#include "net/TransportShell.h"
#include "support/GameDriver.h"
#include "ui/BaseLayer.h"

namespace room_journey {

// Taps the centre of a widget through the real touch dispatch; false when there is none.
inline bool tapWidget(testing_support::GameDriver& driver, const Widget* widget) {
    if (!widget) return false;
    const engine::Size size = widget->getContentSize();
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    return true;
}

// The colouring screen is on the base scene under its room name.
inline bool colouringInRoom() {
    return g_DrawLayer && g_DrawLayer->getParent() && g_DrawLayer->getName() == kOnlineColouringName;
}

}  // namespace room_journey
