#pragma once
// What the activity screens share: starting the colouring of a picture for an activity, opening a
// web page, a text with one placeholder filled and a laid-out size changed in code.
#include <string>

#include "colouring/WorkPaths.h"
#include "records/ActivityRecords.h"

namespace engine::ui {
class Widget;
class ImageView;
}  // namespace engine::ui

// Opens the colouring screen on a picture for the activity. `fromOwnEntries` tells the pause menu
// that the colouring was resumed from the own entries.
void startActivityColouring(const ActivityData& activity, int pictureId, bool fromOwnEntries);

// Joins an activity with a picture: the join is recorded in the local settings (written at once)
// before the colouring screen opens on the picture for the activity.
void joinAndStartColouring(const ActivityData& activity, int pictureId);

// Shows a saved work over the image view `preview` when the picture's region data is present, else
// the picture's catalogue image in the view, with its region data queued for download.
void showSavedWorkOrPicture(engine::ui::ImageView* preview, const std::string& pictureId,
                            const WorkPaths& paths, int side);

// Opens an in-app web page without its share button.
// A page whose jump-outside value is above 0 keeps its first page: it loads no link followed from it.
void openWebPage(const std::string& address, const std::string& title, int jumpOutside = 0);

// `text` with every `placeholder` replaced by `value`.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value);

// Gives a widget of a layout a new height or width that its parent's layout keeps.
void setLaidOutHeight(engine::ui::Widget* widget, float height);
void setLaidOutWidth(engine::ui::Widget* widget, float width);
// Moves a widget of a layout to a new distance from its parent's left edge.
void setLaidOutLeft(engine::ui::Widget* widget, float left);
// Moves a widget of a layout to a new distance from its parent's top edge.
void setLaidOutTop(engine::ui::Widget* widget, float top);
// Moves a widget of a layout to a new distance from its parent's bottom edge.
void setLaidOutBottom(engine::ui::Widget* widget, float bottom);
