#pragma once
// The colouring screen inside an online room: every local step is posted to the service and taken
// back out of the history until the room's progress returns it over the websocket, where it is
// merged into the canvas with the other players' steps. A strip of avatars with activity marks
// shows the players, a notice bar reports who joined, left or was removed, and the screen leaves
// the room when the websocket is lost or the player was removed.
#include <functional>
#include <map>

#include "colouring/DrawActionInfo.h"
#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

class DrawLayer;
struct UserInfo;

// What the room screens, which sit above the colouring screen, do for it.
struct RoomScreenHooks {
    // Whether the room being created is to be public, and that it now exists.
    std::function<bool()> newRoomIsPublic;
    std::function<void()> roomCreated;
    // Opens the room panel once the game detail arrived (unless it is open).
    std::function<void()> openRoomPanel;
    // The own games list fetches itself again (the player was removed from a room).
    std::function<void()> refreshOwnGames;
    // The colouring screen left the room of this game: the room screens show where it stands now.
    std::function<void(int gameId)> leftRoom;
    // The open-room list starts again from its first page (set once that screen exists).
    std::function<void()> openRoomsFromFirstPage;
};
RoomScreenHooks& roomScreenHooks();

// The period, in frames, of the first merge, the status refresh and the connection check.
inline constexpr int g_DrawSyncInterval = 60;

enum class PlayerActivity { Drawing = 0, Idle = 1, None = 2 };

class RoomDrawing {
  public:
    explicit RoomDrawing(DrawLayer& screen) : screen(screen) {}

    // From the screen's set-up: the strips' templates leave the layout.
    void takeTemplates();
    // From every entry: starts the online mode when the canvas engine is online, else ends it.
    void enter();
    void setOnlineMode(int mode);
    // One frame in the room; false when the screen left the room and its update must stop.
    bool frame();

    void createRoom();
    void sendDrawAction(const DrawActionInfo& step);
    void sendDrawActions();
    void syncDrawAction();
    void updateUserActiveTime(int userId);
    void refreshUserStatus();
    void initPanelUserList();
    void showMessagePanel(bool show);
    void onRoomManage();
    // Ends the pushes and the engine's online state; for every way out of the room.
    void leaveRoomState();

    int onlineMode() const { return mode; }
    int gameId() const { return game; }
    int lastSyncedStep() const { return syncedStep; }
    int noticeFrames() const { return notice; }
    const std::map<int, int>& playerStatus() const { return status; }
    DrawActionList pendingSteps;

    // The activity of a player from the time of the last step, in seconds since 1970 (0: never).
    static PlayerActivity activityOf(long long lastDrawTime, long long now);

  private:
    // Takes every screen above the colouring screen off the scene.
    void closeScreensAbove();
    // Leaves the room's screen, saving the room's own work files.
    void leaveScreen();
    void openRoom();
    // Shows the head of one news list: 0 joined, 1 left, 2 removed.
    void showNotice(int list);

    DrawLayer& screen;
    int mode = 0;
    int game = 0;
    int syncedStep = -1;
    int frames = 0;
    int notice = 0;
    std::map<int, int> status;
    engine::RefPtr<Widget> userList, statusList, markTemplate, avatarTemplate, messagePanel;
};
