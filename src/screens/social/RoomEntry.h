#pragma once
// Entering a room from the room screens: joining it (or resuming a room the player is in), fetching
// its detail, and switching the colouring screen to it once the player is one of its members.
#include <functional>

class BaseLayer;

// `join` sends the join request first; `switched` runs after the colouring screen switched.
void enterRoom(BaseLayer& screen, int gameId, bool join, std::function<void()> switched);
// Shows the data hub's current game in the colouring screen, downloading its region data first
// when it is missing.
void switchColouringToRoom();
