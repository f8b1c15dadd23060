#pragma once
// Steps that the room journeys share, in the test programs and in the room player alike: where a
// region lies on the canvas, a digest of the canvas to compare two players' colourings, and entering
// a room the way the room screens do.
#include <string>

#include "colouring/CanvasMap.h"
#include "engine/scene/Geometry.h"

namespace testing_support {

class GameDriver;

// A picture pixel inside `region` of the picture being coloured, or {-1, -1}.
engine::Vec2 pixelOfRegion(int region);
// Every coloured region with its colour, in region order: equal digests are equal colourings.
std::string canvasDigest(const CanvasMap& canvas);
// Connects the websocket, opens the online hub and enters `gameId` (joining it first when `join`),
// as the hub's entries do; true once the colouring screen shows the room.
bool enterRoomFromHub(GameDriver& driver, int gameId, bool join);
// Leaves the room as a player does: the room panel's leave button, then OK on its question; true
// once the colouring screen has left the room.
bool leaveRoomFromPanel(GameDriver& driver);

}  // namespace testing_support
