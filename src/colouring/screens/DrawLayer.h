#pragma once
// The colouring screen: the open picture in a zoomable view between a head bar (back, menu, undo,
// pause) and a bottom bar of tool buttons with the current-colour swatch; one tool panel at a time
// rises above the bottom bar. A tap fills the region under the finger with the current colour
// through the canvas engine, a long press picks a colour, slide mode paints along the finger, a
// pinch or the wheel zooms, undo takes back one fill, and leaving saves the work.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "colouring/CanvasMap.h"
#include "colouring/DrawActionInfo.h"
#include "colouring/screens/AutoColourShow.h"
#include "records/ColorInfo.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
class DrawScreenHooks;
class PhotoBackgroundMode;
class RoomDrawing;
namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace engine::ui {
class ImageView;
class ZoomScrollView;
}  // namespace engine::ui

// The tool panels the screen shows one at a time; `Everything` shows none and lets a fill change
// every aspect of a region (the colour picker's mode).
enum class DrawPanel {
    None = 0,
    Everything = 1,
    Palette = 2,
    Brush = 3,
    RecentColours = 4,
    Brightness = 5,
    LineColour = 6,
    Tools = 7,
};

// A picture of the open work laid half-transparent over the canvas to check how it was prepared.
enum class SHOW_MASK { None = 0, LineArt = 1, Gradient = 2, Group = 3, Blur = 4 };

// Whether a tap fills the touched region or the region's whole group.
enum class BATCH_DRAW_MODE { Single = 0, Group = 1 };

class DrawLayer : public BaseLayer {
  public:
    static DrawLayer* create() { return engine::create<DrawLayer>(); }
    DrawLayer();
    ~DrawLayer() override;

    std::string getLayerName() const override { return "DrawLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onBackButtonClick(Widget* button) override;

    // Sets the picture that the next `onStart` opens (a decimal picture id).
    void setImageName(const std::string& pictureId) { picture = pictureId; }
    const std::string& imageName() const { return picture; }
    // Opens the set picture: at once when its region data is here and current, otherwise after
    // downloading it (asking first when not on Wi-Fi) or after fetching the login data again when
    // the catalogue does not know the picture. False when nothing was shown yet.
    bool onStart();
    // Both steps at once.
    bool openPicture(const std::string& pictureId);
    // Downloads the picture's region data, then shows the screen.
    void doDownload();
    // Adds the screen to the base scene unless it is there, and opens the palette.
    void doStart();

    void showPanel(DrawPanel panel);
    // The same on the next frame: for a panel's own buttons, whose panel the change takes away.
    void showPanelSoon(DrawPanel panel);
    DrawPanel currentPanel() const { return panel; }

    // The current colour and its display.
    const ColorInfo& currentColor() const { return current; }
    void setCurrentColor(const ColorInfo& colour);
    using BaseLayer::setColor;
    void setColor(int code, std::uint32_t additional);
    void setBrushType(int brush);
    void setBrightType(int brightness);
    void updateSelectColorDisplay();
    // Shows the engine's canvas in the canvas view.
    void updateCanvas();
    // Undoes the last fill; false when there was nothing to undo.
    bool undo();
    // Starts the picture again from nothing (the pause menu asks first).
    void onReset();
    void setGroupMode(BATCH_DRAW_MODE mode);
    // Hides the mask over the canvas, or shows one of the picture's preparation images in it.
    void showMask(SHOW_MASK kind);
    // The scroll view moved or zoomed: in debug mode the debug text tells where it stands.
    void scrollViewDidZoom();
    void scrollViewDidScroll();
    // A model node of the picture may stand in for the canvas view or beside it; without one the
    // canvas view shows.
    void updateModelMode();
    void updateModelTexture();

    // Slide mode paints along the finger instead of scrolling.
    void setSlideMode(int mode);
    int slideMode() const { return slide; }
    // Picks the colour of the region under a point of the canvas view.
    void gettingColor(engine::Vec2 canvasPoint, bool fromPicker);
    // One fill at a picture pixel with the current colour.
    void drawOnImage(engine::Vec2 pixel, int fillMode);
    // Colour-picker mode: the next tap on the canvas picks a colour.
    void setColourPickerMode(bool on);
    bool colourPickerMode() const { return pickerMode; }

    // Zoom about a point of the canvas view, over half a second.
    void zoomTo(engine::Vec2 canvasPoint, float scale);
    void zoomResume();
    void setScrollViewDefaultPosition();
    // How far the automatic zoom may go past its own choice, at most 5; a filling sets it back to 0.
    void setAutoZoomRange(int range) { autoZoomRange = std::min(range, kLargestAutoZoomRange); }
    int getAutoZoomRange() const { return autoZoomRange; }

    // The drop-down menu under the head bar.
    void showDropDownMenu(bool show);
    bool dropDownShown() const { return dropDown; }
    // The menu's slide ended; kind 1 (it slid up) takes the menu off the screen.
    void DropDownCallback(engine::Node* sender, int kind);
    // Back from the background: an open screen fills itself again from the saved work.
    void onForeground();
    // The end of a screen animation; kind 2 (the screen covers everything) hides the main screen.
    void AnimationCallback(engine::Node* sender, int kind);

    // Auto-colouring: the regions are coloured one after another by flying icons; with `restart`
    // the current colouring is cleared and coloured again instead.
    void startAutoCanvas(const CanvasMap& regions, int pathKind, int order, int trailCount, int speedMode,
                         int iconKind, bool restart);
    // Ends the run: every region not yet coloured gets its colour at once.
    void stopAutoCanvas();
    bool autoColouring() const { return show.running(); }

    CanvasImageView* canvasView() const { return canvas; }
    CanvasImageView* swatchView() const { return swatch; }
    engine::ui::ZoomScrollView* scrollView() const;

    // The background-photo mode: a photo behind the picture, and regions made see-through.
    void openPhotoBG();
    void updatePhotoFramePanel();
    // The camera markers show while the work has no background photo.
    void updateCameraButtons();
    PhotoBackgroundMode& photoMode() { return *photo; }
    bool backgroundPhotoMode = false;
    bool restoreTouch = false;
    // Set when the tools panel entered the background-photo mode; cleared by every filling.
    bool toolsPhoto = false;

    // Runs when the pause button is pressed; the pause menu attaches here.
    std::function<void()> onPauseRequested;
    // Buttons of this screen whose work belongs to another screen (the background photo, an
    // online room, submitting, the pause menu): that screen says here what the callback name does.
    // A handler replaces the screen's own reaction to the name; an empty one removes it.
    void setButtonHandler(const std::string& callbackName, std::function<void(Widget*)> handler);
    // Runs the handler another screen set for the name; false when there is none.
    bool runButtonHandler(const std::string& callbackName, Widget* button);

    // --- online rooms: what the room screens ask of the colouring; the rest is in `room()` ---
    // Creates a room for the set picture on the service and opens it.
    void createRoom();
    // Merges the room progress that the data hub holds into the canvas.
    void syncDrawAction();
    void refreshUserStatus();
    // Entering a room again is up to the player, from the room screens.
    void ReJoinGame() {}
    void reconnectWebSocket() {}
    RoomDrawing& room() { return *roomDrawing; }

  private:
    void onCanvasTouch(engine::ui::TouchEventType type);
    void onCanvasTap();
    // A screen position to the canvas view's own coordinates, and those to a picture pixel.
    engine::Vec2 canvasPointOf(engine::Vec2 screen) const;
    engine::Vec2 pixelOf(engine::Vec2 canvasPoint) const;
    bool insideCanvas(engine::Vec2 canvasPoint) const;
    void onSlideAction(engine::Vec2 from, engine::Vec2 to, bool final);
    void layoutCanvas();
    void makeSwatch();
    void watchTouches();
    void playFillQueue();
    void stepLongPress();
    void stepZoom(float delta);
    void updateZoomButton();
    void riseIn(BaseLayer* panelLayer, float distance, int zOrder);
    void takeOffPanels();
    void flyPencil(const ColorInfo& colour, engine::Vec2 from);
    // In an online room, the steps of a fill go to the others (the room then returns them).
    void sendToRoom(const DrawActionList& steps);
    void autoCanvasAnimationDone(int region, const ColorInfo& colour);
    // Colours at once what the show still holds, also the icons in flight.
    void landAutoCanvas();

    std::unique_ptr<DrawScreenHooks> hooks;
    std::unique_ptr<PhotoBackgroundMode> photo;
    std::unique_ptr<RoomDrawing> roomDrawing;
    AutoColourShow show;
    std::map<std::string, std::function<void(Widget*)>> buttonHandlers;
    std::string picture = "1";
    ColorInfo current;
    DrawPanel panel = DrawPanel::None;
    CanvasImageView* canvas = nullptr;
    CanvasImageView* swatch = nullptr;
    UiRef<engine::ui::ImageView> mask;
    engine::RefPtr<engine::Sprite> modelView;
    int modelMode = 0;
    UiRef<engine::ui::ZoomScrollView> scroll;
    UiRef<Widget> head;
    UiRef<Widget> under;
    UiRef<Widget> slideBar;
    UiRef<Widget> zoomBack;
    UiRef<Widget> cover;
    UiRef<Widget> coverHead;

    // Touches: where the latest touch on the canvas began and where it is now (screen positions).
    engine::Vec2 touchStart{0, 0};
    engine::Vec2 touchCurrent{0, 0};
    engine::Vec2 touchPrevious{0, 0};
    bool touchDown = false;
    bool touchMoved = false;
    int longPressFrames = 0;
    bool pickerLock = false;
    bool skipNextTap = false;
    bool pickerMode = false;
    int slide = 0;
    bool slideLock = false;
    bool dropDown = false;
    bool zoomedByTap = false;
    int frameCounter = 0;
    static constexpr int kLargestAutoZoomRange = 5;
    int autoZoomRange = 0;

    // A zoom in progress: from, to, about which screen point, and how far along.
    struct ZoomMotion {
        bool running = false;
        float from = 1;
        float to = 1;
        engine::Vec2 focus{0, 0};
        float elapsed = 0;
    } zoom;
};

extern DrawLayer* g_DrawLayer;
