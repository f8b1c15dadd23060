#pragma once
// A saved work drawn in a canvas view: the picture's regions from its archive, the colours, the
// background photo and its placement from the work's own files.
#include <string>

#include "colouring/WorkPaths.h"

class CanvasImageView;
namespace engine::ui {
class Widget;
}

// Adds a view of the work ("Image_canvas"), `textureSide` pixels square, to `holder`, scaled to fit
// it and centred; null when no view could be made.
CanvasImageView* showSavedWork(engine::ui::Widget* holder, const std::string& pictureId,
                               const WorkPaths& files, int textureSide);
