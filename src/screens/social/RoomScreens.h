#pragma once
// The screens of the online rooms, by what they show. Nothing of the game opens them; they are
// made on first use, and each registers itself from its own file, so that the hub opens the friend
// list and the room panel without knowing their classes.
#include <functional>

class BaseLayer;

// The open rooms are always those of this picture.
inline constexpr int kOpenRoomPicture = 101;

enum class RoomScreen { Hub, OpenRooms, Invitations, OwnGames, Friends, RoomPanel };

struct RoomScreenRegistration {
    // `make` returns the screen, making it unless it exists.
    RoomScreenRegistration(RoomScreen kind, std::function<BaseLayer*()> make);
};

// Makes a room screen into its global unless it exists, held for the run as the registry holds its
// screens.
template <typename Screen>
BaseLayer* keptScreen(Screen*& global) {
    if (!global) {
        global = Screen::create();
        if (global) global->retain();
    }
    return global;
}

// The screen, made unless it exists; null when nothing registered for it.
BaseLayer* roomScreen(RoomScreen kind);
// Makes every registered room screen.
void makeRoomScreens();
// Installs what the websocket and the colouring screen need of the room screens.
void installRoomScreens();
