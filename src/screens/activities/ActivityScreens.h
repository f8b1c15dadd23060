#pragma once
// What the activity screens share: starting the colouring of a picture for an activity, opening a
// web page, a text with one placeholder filled and a laid-out size changed in code.
#include <string>

#include "records/ActivityRecords.h"

namespace engine::ui {
class Widget;
}

// Opens the colouring screen on a picture for the activity. `fromOwnEntries` tells the pause menu
// that the colouring was resumed from the own entries.
void startActivityColouring(const ActivityData& activity, int pictureId, bool fromOwnEntries);

// Opens an in-app web page without its share button.
void openWebPage(const std::string& address, const std::string& title);

// `text` with every `placeholder` replaced by `value`.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value);

// Gives a widget of a layout a new height or width that its parent's layout keeps.
void setLaidOutHeight(engine::ui::Widget* widget, float height);
void setLaidOutWidth(engine::ui::Widget* widget, float width);
// Moves a widget of a layout to a new distance from its parent's left edge.
void setLaidOutLeft(engine::ui::Widget* widget, float left);
