#pragma once
// Works and samples reach the back stage with their colouring as base64 text; these draw such a
// colouring in a canvas view.
#include <string>

#include "colouring/CanvasMap.h"

class CanvasImageView;

namespace admin_canvas {

// The colouring in `base64`: read as a canvas file, or with `asActions` as an action file replayed
// step by step. Empty when the text does not decode.
CanvasMap decode(const std::string& base64, bool asActions);

// Shows `canvas` of the picture in `view`, on a blank texture `side` pixels square, tinted white,
// at the size the view is shown at.
void show(CanvasImageView* view, const std::string& pictureId, const CanvasMap& canvas, int side);

}  // namespace admin_canvas
