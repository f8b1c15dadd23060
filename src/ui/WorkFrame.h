#pragma once
// The frame a work was submitted in, drawn over its picture: the content store knows the frames,
// and a frame may ask for the picture to sit higher inside it.
class BaseLayer;
namespace engine::ui {
class ImageView;
}

// Shows the frame's large picture in the view through the screen's image loader; a frame without
// one leaves the view hidden. Nothing happens without a view.
void showWorkFrame(BaseLayer& screen, engine::ui::ImageView* view, int frameId);

// How many points a picture in the frame is raised; 0 for a frame id outside the list.
int workFrameRaise(int frameId);
