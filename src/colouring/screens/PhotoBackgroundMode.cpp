/*
 * Runs the colouring screen's photo background mode, where a photo is placed behind the picture
 * and regions are made see-through or given their colour back. open() stores the canvas as it
 * stands, and tap() reads the colours to restore from it, so open() must come before the first
 * tap. The photo's place is read from the photo screen's zoomable view, kept in DrawManager's
 * background and passed to the canvas view. The current tab and tool are the state from which
 * updatePhotoFramePanel sets panels and buttons. Outside the mode, camera markers on the canvas
 * show while no background photo exists.
 */
#include "colouring/screens/PhotoBackgroundMode.h"

#include <charconv>

#include "colouring/CanvasImageView.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ZoomScrollView.h"
#include "platform/SDKManager.h"
#include "screens/user/PhotoLayer.h"
#include "ui/ThemeColours.h"

namespace {

// Lifts the mode's two bars above their siblings; out of the mode they return to 0.
constexpr int kBarZOrder = 150;
// Scroll offsets are divided by this, so a placement is stored in fractions of the view.
constexpr float kViewUnits = 640.0f;
// Theme colours of the ground behind the picture, in the mode and out of it.
constexpr int kModeGround = 4;
constexpr int kPlainGround = 8;
// "backgroudMode" values: a photo without a see-through tab, and both tabs.
constexpr int kPhotoOnly = 1;
constexpr int kPhotoAndHollow = 2;
const char* const kMarkerName = "Image_photocamera";
const char* const kMarkerImage = "res/UI/BT_paizhao.png";

// A widget that the layout does not have is skipped.
void setShown(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

bool backgroundFileExists() {
    return WorkPaths::hasPhoto(DrawManager::getInstance().paths().background);
}

}  // namespace

// Gives the colour a tap paints. MakeHollow always gives the see-through colour; Restore gives
// back what the region had when the mode began. A region that was uncoloured or already
// see-through then has no colour to return to and gets the base colour.
ColorInfo PhotoBackgroundMode::colourForTap(HollowTool tool, const ColorInfo& whenModeBegan) {
    ColorInfo colour;
    if (tool == HollowTool::MakeHollow) {
        colour.colortype = 0;
        colour.bright = 0;
        colour.color = kColorHollow;
        colour.color_additional = kNoOwnColours;
        return colour;
    }
    colour = whenModeBegan;
    if (colour.color == kColorNone || colour.color == kColorHollow) {
        // Only the colour and its type are replaced; the other fields keep their values from when
        // the mode began.
        colour.color = kColorBase;
        colour.colortype = 0;
    }
    return colour;
}

// Turns the scroll view's state into fractions of the view. The vertical offset is counted from
// the opposite edge: a content zoom views tall leaves 1 - zoom - y. At zoom 2 and offset (-160,
// -320) this gives x = -0.25 and y = 1 - 2 + 0.5 = -0.5; at zoom 1 and no offset both are 0.
BackgroundPlacement PhotoBackgroundMode::placementFromScroll(engine::Vec2 offset, float zoom,
                                                             float rotation) {
    BackgroundPlacement placement;
    placement.offsetX = offset.x / kViewUnits;
    placement.offsetY = 1 - zoom - offset.y / kViewUnits;
    placement.scale = zoom;
    placement.rotation = rotation;
    return placement;
}

// Reads an entry of the form "120_340" as (120, 340). Exactly one underscore with a whole number
// on each side is accepted; "120_", "1_2_3" and "12x_30" are refused, and position then keeps its
// value.
bool PhotoBackgroundMode::markerPosition(const std::string& entry, engine::Vec2& position) {
    const std::size_t split = entry.find('_');
    if (split == std::string::npos || entry.find('_', split + 1) != std::string::npos) return false;
    int x = 0;
    int y = 0;
    const char* begin = entry.data();
    const char* end = begin + entry.size();
    const auto first = std::from_chars(begin, begin + split, x);
    const auto second = std::from_chars(begin + split + 1, end, y);
    // Checking where parsing stopped refuses leftover characters, which from_chars itself does not
    // report; a number too large for int shows up in ec.
    if (first.ec != std::errc() || second.ec != std::errc() || first.ptr != begin + split ||
        second.ptr != end)
        return false;
    position = {float(x), float(y)};
    return true;
}

// Switches between the mode's bars and the normal head bar, and sets the screen's flag that open()
// uses to tell whether the mode is on.
void PhotoBackgroundMode::showBars(bool photoMode) {
    screen.backgroundPhotoMode = photoMode;
    for (const char* name : {"Panel_head_photoframe", "Panel_buttom_photoframe"}) {
        if (Widget* bar = screen.findInUI(name)) {
            bar->setVisible(photoMode);
            bar->setLocalZOrder(photoMode ? kBarZOrder : 0);
        }
    }
    setShown(screen.findInUI("Panel_head"), !photoMode);
    if (auto* ground = screen.findInUI("Image_basebg"))
        ground->setColor(getGameLevelColor3B(photoMode ? kModeGround : kPlainGround));
}

void PhotoBackgroundMode::open(bool fromTools) {
    // Opening twice would overwrite savedPanel with the empty panel and replace the stored canvas.
    // A call from the tools is let through and leaves savedPanel alone.
    if (!fromTools && screen.backgroundPhotoMode) return;
    tool = HollowTool::MakeHollow;
    tab = PhotoTab::Photo;
    showBars(true);
    updatePhotoFramePanel();
    if (Widget* holder = screen.findInUI("Panel_photoframeLayer")) {
        if (g_PhotoLayer) {
            // A node can have only one parent, so the photo screen leaves its old one before it
            // joins the holder.
            if (g_PhotoLayer->getParent()) g_PhotoLayer->removeFromParent();
            g_PhotoLayer->setPurpose(PhotoPurpose::ColouringBackground);
            holder->addChild(g_PhotoLayer);
        }
        holder->setVisible(true);
    }
    // Must be read before the panel is hidden on the next line, or leave() would bring back
    // nothing.
    if (!fromTools) savedPanel = screen.currentPanel();
    screen.showPanel(DrawPanel::None);
    DrawManager& manager = DrawManager::getInstance();
    // The reference for Restore: tap() looks up a region's former colour here.
    manager.photoModeCanvas = manager.engine().canvas();
}

// Sets the widgets from tab and tool alone, so it can be called after any change to either.
void PhotoBackgroundMode::updatePhotoFramePanel() {
    const bool photo = tab == PhotoTab::Photo;
    setShown(screen.findInUI("Panel_photo"), photo);
    setShown(screen.findInUI("Panel_action"), !photo);
    // The marked tab is the one not bright, with its underline.
    if (Widget* button = screen.findInUI("Button_zhaopian")) button->setBright(!photo);
    if (Widget* button = screen.findInUI("Button_loukong")) button->setBright(photo);
    setShown(screen.findInUI("Image_zhaopianline"), photo);
    setShown(screen.findInUI("Image_loukongline"), !photo);
    setShown(screen.findInUI("Panel_photoframeLayer"), photo);
    if (photo) {
        const int mode = AssetManager::getInstance()->getPictureData(screen.imageName()).backgroudMode;
        if (mode == kPhotoOnly || mode == kPhotoAndHollow) {
            // With a photo only, both tab buttons are hidden, as there is no second tab to switch
            // to. Any other value of the mode leaves the buttons as they are.
            setShown(screen.findInUI("Button_zhaopian"), mode == kPhotoAndHollow);
            setShown(screen.findInUI("Button_loukong"), mode == kPhotoAndHollow);
        }
    } else {
        const bool hollow = tool == HollowTool::MakeHollow;
        // As with the tabs, the chosen tool's button is the one that is not bright.
        if (Widget* button = screen.findInUI("Button_undraw")) button->setBright(!hollow);
        if (Widget* button = screen.findInUI("Button_draw")) button->setBright(hollow);
    }
}

// Returns true for the names it handles; false tells the caller that the button is not one of this
// mode's.
bool PhotoBackgroundMode::onButton(const std::string& name) {
    if (name == "onSaveAndBack") {
        leave();
    } else if (name == "onZhaoPian") {
        tab = PhotoTab::Photo;
        updatePhotoFramePanel();
        // The photo tab shows the colouring as it is now over the photo.
        if (g_PhotoLayer)
            if (auto* view = dynamic_cast<CanvasImageView*>(g_PhotoLayer->findInUI("Image_picMask")))
                view->setCanvas(DrawManager::getInstance().engine().canvas());
    } else if (name == "onLouKong") {
        tab = PhotoTab::SeeThrough;
        updatePhotoFramePanel();
        // The photo screen is hidden on this tab, so the place chosen there is passed to the
        // canvas view now.
        takeOverPlacement();
    } else if (name == "onActionUnDraw" || name == "onActionDraw") {
        tool = name == "onActionUnDraw" ? HollowTool::MakeHollow : HollowTool::Restore;
        updatePhotoFramePanel();
    } else if (name == "onSelcetPhoto") {
        SDKManager::getInstance()->openPhoto();
    } else {
        return false;
    }
    return true;
}

DrawActionList PhotoBackgroundMode::tap(engine::Vec2 pixel) {
    DrawManager& manager = DrawManager::getInstance();
    CanvasEngine& engine = manager.engine();
    // Read from the stored canvas, not the current one: a region hollowed a moment ago would
    // otherwise read as see-through and come back in the base colour.
    const ColorInfo before = engine.getColorInfoByPos(pixel.x, pixel.y, manager.photoModeCanvas);
    const ColorInfo colour = colourForTap(tool, before);
    // Hollowing and restoring set the whole region, whatever the fill mode says.
    const bool combine = engine.combineMode;
    engine.combineMode = true;
    // Restoring never reaches a region the picture keeps see-through; the engine says so.
    screen.restoreTouch = tool == HollowTool::Restore;
    DrawActionList steps;
    engine.drawOnPixel(pixel.x, pixel.y, colour, DrawMode::Single, steps);
    // Put back straight after the fill, so ordinary colouring keeps the player's own fill mode.
    engine.combineMode = combine;
    screen.updateCanvas();
    return steps;
}

void PhotoBackgroundMode::takeOverPlacement() {
    DrawManager& manager = DrawManager::getInstance();
    // The photo screen places the photo in its zoomable view; without one the placement stays.
    if (g_PhotoLayer && g_PhotoLayer->getUIRoot()) {
        engine::ui::ZoomScrollView* view = nullptr;
        // Searches the photo screen depth first and stops at the first zoomable view; the checks
        // on view keep a later match from replacing it.
        std::function<void(engine::Node*)> find = [&](engine::Node* node) {
            if (!view) view = dynamic_cast<engine::ui::ZoomScrollView*>(node);
            for (const auto& child : node->getChildren())
                if (!view) find(child.get());
        };
        find(g_PhotoLayer);
        // Offset and zoom come from the view. The rotation is carried over from the stored
        // placement, because the view is not asked for one.
        if (view)
            manager.background() = placementFromScroll(view->getInnerContainerPosition(), view->getZoom(),
                                                       manager.background().rotation);
    }
    if (CanvasImageView* canvas = screen.canvasView()) canvas->setBackgroundPlacement(manager.background());
}

// Ends the mode and brings back the panel that was open before it. The placement is read before
// the holder is emptied, while the photo screen is still in it.
void PhotoBackgroundMode::leave() {
    showBars(false);
    takeOverPlacement();
    screen.showPanel(savedPanel);
    if (Widget* holder = screen.findInUI("Panel_photoframeLayer")) {
        holder->removeAllChildren();
        holder->setVisible(false);
    }
    screen.toolsPhoto = false;
    if (g_BonusLayer) g_BonusLayer->showBonusByImageName(screen.imageName());
}

// Puts the bars and the holder back without the rest of leave(): the placement is not read, no
// panel is restored and the bonus screen is not asked.
void PhotoBackgroundMode::reset() {
    showBars(false);
    if (Widget* holder = screen.findInUI("Panel_photoframeLayer")) {
        holder->removeAllChildren();
        holder->setVisible(false);
    }
}

// Rebuilds the markers from scratch, so repeated calls do not pile them up. Once a background
// photo exists the old ones are removed and none are added.
void PhotoBackgroundMode::placeCameraMarkers() {
    CanvasImageView* canvas = screen.canvasView();
    markers.clear();
    if (!canvas) return;
    // Markers are found again by the name they were given.
    while (engine::Node* old = canvas->getChildByName(kMarkerName)) old->removeFromParent();
    if (backgroundFileExists()) return;
    for (const std::string& entry :
         AssetManager::getInstance()->getPictureData(screen.imageName()).buttonPos) {
        engine::Vec2 position;
        // A malformed entry costs only its own marker; the others are still placed.
        if (!markerPosition(entry, position)) continue;
        auto* marker = engine::ui::ImageView::create(kMarkerImage);
        marker->setName(kMarkerName);
        // Centres the image on the position, which would otherwise depend on the widget's default
        // anchor.
        marker->setAnchorPoint({0.5f, 0.5f});
        marker->setPosition(position);
        canvas->addChild(marker);
        markers.push_back(UiRef<Widget>(&screen, marker));
    }
}

// Only shows or hides markers already placed. If placeCameraMarkers last ran with a photo present
// the list is empty, and it has to run again before markers can appear.
void PhotoBackgroundMode::updateCameraButtons() {
    const bool shown = !backgroundFileExists();
    for (const UiRef<Widget>& marker : markers)
        if (marker) marker->setVisible(shown);
}
