#pragma once
// Shows a picture given by address in an image view: a packaged image (a path under res/) at once, a
// web address from the picture cache when it holds the file, else through the cache's download
// queue, which fills the view when the file arrives.
#include <string>

namespace engine::ui {
class ImageView;
}

void showImageAddress(engine::ui::ImageView* view, const std::string& address);
// The same for a person's picture: one without a picture shows the common person icon, so that a
// reused row never keeps the face of whoever it showed before.
void showAvatarAddress(engine::ui::ImageView* view, const std::string& address);

inline constexpr const char* kNoAvatarImage = "res/UI/icon_person.png";
