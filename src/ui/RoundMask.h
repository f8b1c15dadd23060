#pragma once
// Round user pictures: every avatar view of a layout (an image view whose name ends in "avar") is
// drawn through the round mask program, so a square photo shows as a disc with a soft edge.
#include <string>

namespace engine::ui {
class ImageView;
}

// Whether a widget of this name shows a user's picture.
bool isAvatarViewName(const std::string& name);
// Draws the view through the round mask from now on; a view without GL to draw with stays square.
void applyRoundMask(engine::ui::ImageView* view);
