#pragma once
// The colouring screen: the open picture in a zoomable view under a bar of back, undo and pause,
// with the palette panel below. A tap fills the region under the finger with the current colour
// through the canvas engine, a pinch or the wheel zooms, a drag pans, undo takes back one fill,
// and leaving saves the work.
#include <functional>
#include <map>
#include <string>

#include "records/ColorInfo.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
namespace engine::ui {
class ZoomScrollView;
}

// The tool panels the screen shows one at a time below the bar.
enum class DrawPanel { None = 0, Palette = 2 };

class DrawLayer : public BaseLayer {
  public:
    static DrawLayer* create() { return engine::create<DrawLayer>(); }

    std::string getLayerName() const override { return "DrawLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    void onBackButtonClick(Widget* button) override;

    // Sets the picture that the next `onStart` opens (a decimal picture id).
    void setImageName(const std::string& pictureId) { picture = pictureId; }
    const std::string& imageName() const { return picture; }
    // Opens the set picture: false, and nothing shown, when its region data is not here.
    bool onStart();
    // Both steps at once.
    bool openPicture(const std::string& pictureId);

    void showPanel(DrawPanel panel);
    DrawPanel currentPanel() const { return panel; }
    // The palette's tapped colour becomes the current one.
    void setCurrentColor(int code);
    const ColorInfo& currentColor() const { return current; }
    void updateSelectColorDisplay();
    // Shows the engine's canvas in the canvas view.
    void updateCanvas();
    // Undoes the last fill; false when there was nothing to undo.
    bool undo();

    CanvasImageView* canvasView() const { return canvas; }
    engine::ui::ZoomScrollView* scrollView() const;

    // Runs when the pause button is pressed; the pause menu attaches here.
    std::function<void()> onPauseRequested;
    // Buttons of this screen whose work belongs to another screen (the background photo, an
    // online room, submitting, the pause menu): that screen says here what the callback name does.
    // A handler replaces the screen's own reaction to the name; an empty one removes it.
    void setButtonHandler(const std::string& callbackName, std::function<void(Widget*)> handler);

  private:
    void onCanvasTouch(Widget* sender, engine::ui::TouchEventType type);
    void onCanvasTap(Widget* sender);
    // A screen position to a picture pixel (origin bottom-left); false outside the picture.
    bool pictureAt(engine::Vec2 screen, engine::Vec2& pixel) const;
    void layoutCanvas();
    void watchTouches();

    bool runButtonHandler(const std::string& callbackName, Widget* button);

    std::map<std::string, std::function<void(Widget*)>> buttonHandlers;
    std::string picture = "1";
    ColorInfo current;
    DrawPanel panel = DrawPanel::None;
    CanvasImageView* canvas = nullptr;
    UiRef<engine::ui::ZoomScrollView> scroll;
    // Screen positions of the latest touch on the canvas: where it began and where it is now.
    engine::Vec2 touchStart{0, 0};
    engine::Vec2 touchCurrent{0, 0};
};

extern DrawLayer* g_DrawLayer;
