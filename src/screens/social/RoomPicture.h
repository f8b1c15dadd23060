#pragma once
// A room's picture as its players have coloured it so far, shown in the place of a row's image view:
// a canvas view with the room's steps replayed when the picture's region data is here, the
// catalogue's preview of the picture otherwise.
#include "records/RoomRecords.h"

namespace engine {
class Node;
}
namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

void showRoomPicture(engine::ui::ImageView* slot, int pictureId, const DrawActionList_net& actions);
// Shows another picture or colouring in the "Image_pic" that a row's `showRoomPicture` left.
void refreshRoomPicture(engine::Node* row, int pictureId, const DrawActionList_net& actions);
// The width a text's words take, with a space after them for the text that follows on its line.
float textWidth(const engine::ui::Text* text);
