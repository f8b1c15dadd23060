#pragma once
// Shows a picture given by address in an image view, as screens do for service pictures: a packaged
// picture at once; a cached file at once; otherwise a placeholder frame and a turning mark while the
// picture cache downloads it into the view.
#include <string>

namespace engine::ui {
class ImageView;
}

struct WebImageOptions {
    // Deletes the cached file first, so that the picture is fetched again.
    bool reload = false;
    // Leaves the view's current picture up while it waits, without the placeholder frame.
    bool noPlaceholder = false;
    // Keeps the view queued and unmarked (no turning mark): the caller watches it itself.
    bool keepMark = false;
};

void showWebImage(engine::ui::ImageView* view, const std::string& address, const WebImageOptions& options);
