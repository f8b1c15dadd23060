#pragma once
// The colouring screen's background-photo mode: its own head and bottom bars replace the screen's,
// with a photo tab (the photo screen, where the player chooses and places a photo behind the
// picture) and a see-through tab, where a tap makes a region hollow, so the photo shows through
// it, or gives it back the colour it had when the mode began. Camera markers on the canvas show
// where a picture suggests a photo until the work has one.
#include <string>
#include <vector>

#include "colouring/BackgroundPlacement.h"
#include "colouring/DrawActionInfo.h"
#include "engine/scene/Geometry.h"
#include "records/ColorInfo.h"
#include "ui/BaseLayer.h"

class DrawLayer;
enum class DrawPanel;

enum class PhotoTab { Photo = 0, SeeThrough = 1 };
enum class HollowTool { Restore = 0, MakeHollow = 1 };

class PhotoBackgroundMode {
  public:
    explicit PhotoBackgroundMode(DrawLayer& screen) : screen(screen) {}

    // Enters the mode; `fromTools` is the tools panel's way in, which neither tests whether the
    // mode is on nor records the open panel.
    void open(bool fromTools);
    // Leaves the mode: takes over the photo's placement and brings the screen's own bars back.
    void leave();
    // Ends the mode without the take-over, for a screen that fills again.
    void reset();
    // The mode's buttons; false for any other name.
    bool onButton(const std::string& callbackName);
    // A tap in the mode at a picture pixel: hollow or restore, by the tool. Gives the steps made.
    DrawActionList tap(engine::Vec2 pixel);
    void updatePhotoFramePanel();
    // Puts the picture's camera markers on the canvas view (none once the work has a photo).
    void placeCameraMarkers();
    void updateCameraButtons();

    PhotoTab tab = PhotoTab::Photo;
    HollowTool tool = HollowTool::MakeHollow;

    // What a tap paints: hollow, or the region's colour in the copy taken when the mode began
    // (the base colour for a region that was uncoloured or hollow then).
    static ColorInfo colourForTap(HollowTool tool, const ColorInfo& whenModeBegan);
    // The placement a photo scrolled to `offset` at `zoom` in a 640-point view gets.
    static BackgroundPlacement placementFromScroll(engine::Vec2 offset, float zoom, float rotation);
    // The camera marker a "buttonPos" entry asks for, when it is two numbers joined by "_".
    static bool markerPosition(const std::string& entry, engine::Vec2& position);

  private:
    void takeOverPlacement();
    void showBars(bool photoMode);

    DrawLayer& screen;
    DrawPanel savedPanel{};
    std::vector<UiRef<Widget>> markers;
};
