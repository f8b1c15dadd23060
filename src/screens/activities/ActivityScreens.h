#pragma once
// What the activity screens share: starting the colouring of a picture for an activity, a web
// picture in an image view and a text with one placeholder filled.
#include <string>

#include "records/ActivityRecords.h"

namespace engine::ui {
class ImageView;
class Widget;
}  // namespace engine::ui

// Opens the colouring screen on a picture for the activity. `fromOwnEntries` tells the pause menu
// that the colouring was resumed from the own entries.
void startActivityColouring(const ActivityData& activity, int pictureId, bool fromOwnEntries);

// `text` with every `placeholder` replaced by `value`.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value);

// Gives a widget of a layout a new height or width that its parent's layout keeps.
void setLaidOutHeight(engine::ui::Widget* widget, float height);
void setLaidOutWidth(engine::ui::Widget* widget, float width);
