#pragma once
// Pictures from the service on the works screens: a cached one shows at once, any other is queued
// in the picture cache, which puts it into the view once downloaded.
#include <string>

namespace engine::ui {
class ImageView;
}

void showWorkPicture(engine::ui::ImageView* view, const std::string& address, bool keepShown = false);
