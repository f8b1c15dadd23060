#pragma once
// Conversions between a history of steps and the canvas it produces.
#include "colouring/CanvasMap.h"
#include "colouring/DrawActionInfo.h"

// Replays the steps in order into an empty canvas; later steps win.
CanvasMap getCanvasByActions(const DrawActionList& steps);
// The compact history of a canvas: one step per entry, in region order.
DrawActionList getActionFromCanvas(const CanvasMap& canvas);
