#pragma once
// What the websocket client needs of the screens above it. The application
// installs one at start-up; until then pushes only update the room state.
#include <string>

// The base-scene name of the online rooms' hub, under which a dropped websocket reconnects.
inline constexpr const char* kOnlineHubName = "OnlineModeMainLayer";

class SocketShell {
  public:
    virtual ~SocketShell() = default;
    // Whether the base scene holds the online hub ("OnlineModeMainLayer") and
    // the online colouring screen ("DrawLayer_ol").
    virtual bool isOnlineHubOpen() const = 0;
    virtual bool isOnlineColouringOpen() const = 0;
    virtual void showLoadingOverlay() = 0;
    virtual void hideLoadingOverlay() = 0;
    // The engine's native message box.
    virtual void showNativeMessage(const std::string& text, const std::string& title) = 0;
    // New room progress arrived: the colouring screen replays it.
    virtual void syncDrawAction() = 0;
    // The room's players changed: the room manager refills itself, only while it is open.
    virtual void refreshRoomManager() = 0;
};
