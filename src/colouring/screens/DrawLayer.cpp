/*
 * Runs the colouring screen: it opens or downloads a picture, turns touches into fills, colour
 * picks and zooms, and keeps one current colour in step with the swatch and the panels. Touch
 * positions come from a watcher on the canvas, while a click of the scroll view becomes a tap that
 * ends in drawOnImage. Fills change the canvas engine of DrawManager, and updateCanvas then hands
 * the result to the view. The frame update plays queued group fills, times the long press and
 * moves the zoom. While that queue holds steps, taps, undo and the colouring buttons wait. The
 * views must be built by initUIData before initFromLocalData can fill them.
 */
#include "colouring/screens/DrawLayer.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <set>
#include <sstream>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasPalette.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/BrightnessLayer.h"
#include "colouring/screens/BrushesLayer.h"
#include "colouring/screens/DrawScreenHooks.h"
#include "colouring/screens/DropDownLayer.h"
#include "colouring/screens/EffectLayer.h"
#include "colouring/screens/LatestUsedColorLayer.h"
#include "colouring/screens/PalatteLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/PhotoBackgroundMode.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "data/screens/CatalogListLayer.h"
#include "data/screens/PictureListLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/ZoomScrollView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/TransportShell.h"
#include "platform/SDKManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/LoadingLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

DrawLayer* g_DrawLayer = nullptr;

namespace {

// The factory stores the new layer in g_DrawLayer as it returns it. The pointer is null until the
// factory has run, which is why pictureOpener tests it.
const ScreenRegistration registration(RegistryStep::First, 7, "g_DrawLayer",
                                      [] { return g_DrawLayer = DrawLayer::create(); });

// A touch that travels further than this between press and release is a drag, not a tap.
constexpr float kTapSlop = 30.0f;
// A long press picks a colour after this many frames, when the finger stayed this close.
constexpr int kLongPressFrames = 40;
// Half of kTapSlop, so the two tests can differ: a finger that drifts 20 units gets no colour pick
// from the long press, yet its release still counts as a tap.
constexpr float kLongPressSlop = 15.0f;
constexpr float kSmallestZoom = 1.0f;
constexpr float kLargestZoom = 8.0f;
constexpr float kDefaultPositionLargestZoom = 4.0f;
constexpr float kZoomSeconds = 0.5f;
// Added to the zoom and not multiplied with it: 2.0 becomes 2.1 with one press and 2.2 with the
// next.
constexpr float kZoomStep = 0.1f;
// Slide mode samples the finger's path every this many picture pixels.
constexpr float kSlideSampleStep = 2.0f;
// The canvas view's own width, in which picture pixels are measured out.
constexpr float kCanvasUnits = 640.0f;
// A picked region that is missing is looked for this far below the finger.
constexpr float kPickBelow = 10.0f;
constexpr float kPanelRiseSeconds = 0.2f;
constexpr float kSlideBarSeconds = 0.3f;
// Added to y when the bar leaves, so the hidden bar rests 66 units above the head's place.
constexpr float kSlideBarDrop = 66.0f;
// The bottom bar's order. Panels enter at 4, behind the bar they rise from; the palette for the
// line colour enters at 6, in front of it.
constexpr int kUnderZOrder = 5;
constexpr int kSlideBarZOrder = 32;
constexpr int kHeadOverMenuZOrder = 31;
constexpr int kPencilZOrder = 10;
constexpr float kPencilSide = 80.0f;
constexpr float kPencilScale = 0.8f;
constexpr float kFlightFirstPart = 0.05f;
// The colour code a brush shows on the swatch while only the brush changes.
constexpr int kBrushSwatchCode = 20113;
// The mask over the canvas lets the picture show through.
constexpr std::uint8_t kMaskOpacity = 50;
// The drop-down menu's slide that ended: the slide up.
constexpr int kDropDownSlidUp = 1;
// The screen animation's end after which the colouring screen covers everything.
constexpr int kAnimationCoversAll = 2;
// What the model node shows: the model alone, or the model with the canvas view.
constexpr int kModelOnly = 1;
constexpr int kModelAndCanvas = 2;
// The palette button spins once in this time while the picture colours itself.
constexpr float kSpinSeconds = 0.5f;

// How far each panel starts below its place before it rises in.
constexpr float kPaletteRise = 406.0f;
// Also used for the palette when it chooses the line colour; for region colours the same palette
// starts 406 units down.
constexpr float kPanelRise = 296.0f;

// Messages of this screen.
constexpr int kMsgSorryTitle = 26;
constexpr int kMsgNoticeTitle = 31;
constexpr int kMsgSlideUnlocked = 389;
constexpr int kMsgSlideLocked = 390;
constexpr int kMsgHistoryNearlyFull = 621;
constexpr int kMsgHistoryCompacted = 622;
constexpr int kMsgDownloadOffWifi = 711;
constexpr int kMsgOneAspect = 714;
constexpr int kMsgPictureMissing = 728;
constexpr int kMsgSlideHint = 760;

// Frames around the swatch that tell what a fill changes.
constexpr const char* kFrameEverything = "res/UI/Painting_but_painting_the color01.png";
constexpr const char* kFrameEverythingSlide = "res/UI/Painting_but_painting_the color02.png";
constexpr const char* kFrameCombined = "res/UI/Painting_fram_painting_L.png";
constexpr const char* kFrameCombinedSlide = "res/UI/Painting_fram_painting_02L.png";
constexpr const char* kFrameOneAspect = "res/UI/Painting_fram_painting_fL.png";
constexpr const char* kFrameOneAspectSlide = "res/UI/Painting_fram_painting_02fL.png";
constexpr const char* kPencilBody = "res/UI/pencil_01.png";
constexpr const char* kPencilTip = "res/UI/pencil_06.png";
constexpr const char* kSwatchShape = "res/UI/swatch_circle.png";

const char* const kPanelButtons[] = {"Button_curcolor", "Button_palette",    "Button_redo", "Button_undo",
                                     "Button_brush",    "Button_brightness", "Button_add"};
const char* const kPanelLabels[] = {"Text_palette", "Text_brush", "Text_brightness", "Text_add"};
const engine::Color4B kLabelInk{51, 51, 51, 255};
const engine::Color4B kLabelChosen{233, 149, 41, 255};

// What the phone says of its network: Wi-Fi, or no answer at all (a desktop).
constexpr int kNetworkWifi = 1;
constexpr int kNetworkUnknown = 6;

// The buttons of the colouring itself; the slide lock, the zoom and the photo mode's buttons work
// at any time.
bool waitsForFillQueue(const std::string& callbackName) {
    // Names are compared letter for letter, odd spellings and capitals included. A callback
    // renamed in the layout but not here would stop waiting for the queue without any error.
    static const std::set<std::string, std::less<>> names{
        "onRoomManage", "onPause",  "onBrush",       "onPalette",   "onLine",
        "onMore",       "onBright", "onUndo",        "onOpenMenu",  "onExitGetColor",
        "onSubcommit",  "onMyBack", "onSelectColor", "OnLatestUesd"};
    return names.contains(callbackName);
}

// An unknown network counts as Wi-Fi, so a desktop downloads without being asked first.
bool isOnWifi(int status) {
    return status == kNetworkWifi || status == kNetworkUnknown;
}

// A request that comes before the layer exists is dropped. The result of openPicture is ignored
// too, because a picture that must first be downloaded attaches the screen by itself later.
const OpenerRegistration pictureOpener(OpenedThing::Picture, [](int pictureId, const std::vector<int>&) {
    if (g_DrawLayer) g_DrawLayer->openPicture(std::to_string(pictureId));
});

}  // namespace

// The helpers receive *this while the layer is still being constructed, so their constructors may
// keep the reference but must not call into the layer yet.
DrawLayer::DrawLayer()
    : hooks(std::make_unique<DrawScreenHooks>(*this)),
      photo(std::make_unique<PhotoBackgroundMode>(*this)),
      roomDrawing(std::make_unique<RoomDrawing>(*this)) {}

DrawLayer::~DrawLayer() {
    // The engine belongs to the DrawManager singleton and not to this layer. Without this line it
    // would keep a pointer to the hooks, which are freed as soon as this body ends.
    DrawManager::getInstance().engine().setHooks(nullptr);
}

void DrawLayer::initLogicData() {
    current = ColorInfo{};
    current.color = kColorNone;
    // A starting value, so that code such as initUIData, which passes the id to the canvas view,
    // has one before openPicture names another.
    picture = "1";
    DrawManager::getInstance().engine().setHooks(hooks.get());
    // The tools panel and the canvas engine reach the photo mode by these names.
    setButtonHandler("onDrawBG", [this](Widget*) { openPhotoBG(); });
    setButtonHandler("onBg", [this](Widget*) { photo->open(true); });
}

void DrawLayer::openPhotoBG() {
    photo->open(false);
}

void DrawLayer::updatePhotoFramePanel() {
    photo->updatePhotoFramePanel();
}

void DrawLayer::updateCameraButtons() {
    photo->updateCameraButtons();
}

// --- opening -------------------------------------------------------------------------------------

bool DrawLayer::openPicture(const std::string& pictureId) {
    setImageName(pictureId);
    return onStart();
}

// True means that the picture was on the device and doStart has run. False is not yet a failure:
// the catalogue's reply, the player's consent or the end of the download may still open the
// picture through a callback.
bool DrawLayer::onStart() {
    const PictureServerData record = AssetManager::getInstance()->getPictureData(picture);
    DrawManager& manager = DrawManager::getInstance();
    // A picid of 0 marks a picture the catalogue does not know. That can also mean that the
    // catalogue has not arrived yet, so it is requested before the picture is reported missing.
    if (record.picid == 0) {
        if (manager.checkDrawDataExist(picture)) {
            // A picture that came with the app opens without the catalogue.
            doStart();
            return true;
        }
        ScreenRequest::send(
            *this, [] { ProtocolManager::getInstance()->SendGetLoginData(LoginDataParamList{}); },
            [this] {
                // The record is tested again before onStart is entered a second time. Without the
                // test, a catalogue that still lacks the picture would lead to one request after
                // another.
                if (AssetManager::getInstance()->getPictureData(picture).picid != 0) {
                    onStart();
                } else {
                    ShowMessageBox(getMessage(kMsgPictureMissing), getMessage(kMsgSorryTitle), kBoxNotice);
                }
            });
        return false;
    }
    if (manager.checkDrawDataExist(picture)) {
        doStart();
        return true;
    }
    if (isOnWifi(SDKManager::getInstance()->GetNetStatus())) {
        doDownload();
    } else {
        // The box is shown first and then given doDownload as its first callback. The second
        // callback stays null, so any other answer starts nothing here.
        ShowMessageBox(getMessage(kMsgDownloadOffWifi), getMessage(kMsgNoticeTitle), kBoxConfirm);
        if (g_MessageBoxLayer) g_MessageBoxLayer->setCallback([this] { doDownload(); }, nullptr);
    }
    return false;
}

void DrawLayer::doDownload() {
    const PictureServerData record = AssetManager::getInstance()->getPictureData(picture);
    if (record.d_url.empty()) return;
    if (g_LoadingLayer) g_LoadingLayer->showAtOnce = 1;
    // Copied for the callback, because picture may name another one when the reply arrives. The
    // download is then still recorded under its own id and version, but the screen opens only if
    // the player still wants that picture.
    const std::string pictureId = picture;
    const std::string version = record.updatetime;
    ProtocolManager::getInstance()->SendDrawData(record.d_url);
    // Recorded only once the archive is here, so that a failed download never counts as current.
    HTTPManager::getInstance()->setHttpCallback(
        [this, pictureId, version] {
            SaveManager::getInstance()->saveDownloadedData(pictureId, version);
            if (picture == pictureId) doStart();
        },
        [] { showRequestFailureBox(); }, true);
}

void DrawLayer::doStart() {
    // A screen that is already attached is left alone; going on would count another single game
    // and raise the palette again.
    if (getParent()) return;
    attachUnlessAttached();
    // The pause menu waits at the left edge as a closed drawer, which the player can pull out.
    if (g_PauseLayer && !g_PauseLayer->getParent()) {
        g_PauseLayer->entryMode = PauseEntry::ColouringStart;
        g_PauseLayer->attachUnlessAttached();
    }
    UserStatManager::getInstance()->StatPaintSingleGame();
    // This comes after attaching, because initFromLocalData shows DrawPanel::None and would take
    // the palette off again if it ran later.
    showPanel(DrawPanel::Palette);
}

// --- set-up ------------------------------------------------------------------------------------

void DrawLayer::initUIData() {
    BaseLayer::initUIData();
    scroll = refTo<engine::ui::ZoomScrollView>("ScrollView_draw");
    head = refTo<Widget>("Panel_head");
    under = refTo<Widget>("Panel_under");
    slideBar = refTo<Widget>("Panel_slide");
    zoomBack = refTo<Widget>("Button_zoommin");
    cover = refTo<Widget>("Panel_cover");
    coverHead = refTo<Widget>("Panel_coverhead");
    for (const char* name : {"Button_zoommin", "Button_zoomin", "Button_zoomout"}) {
        if (Widget* button = findInUI(name)) button->setVisible(false);
    }
    if (cover) cover->setVisible(false);
    if (coverHead) coverHead->setVisible(false);
    setTextHelper("debug", "");
    setTextHelper("slidermode", getMessage(kMsgSlideHint));
    roomDrawing->takeTemplates();
    // Without the scroll view there is no place for the canvas, so the mask, the swatch and the
    // touch watcher are left out as well. The code below therefore tests scroll, canvas and swatch
    // before it uses them.
    if (!scroll) return;
    scroll->setBounceEnabled(false);
    scroll->setTouchEnabled(true);
    canvas =
        CanvasImageView::createFromPic(picture, CanvasImageView::kDefaultSide, CanvasImageView::kDefaultSide);
    // Paired with disableCanvas in onExit, as is the swatch's call in makeSwatch.
    canvas->enableCanvas();
    canvas->setName("Image_draw");
    scroll->addChild(canvas);
    auto* maskView = engine::ui::ImageView::create();
    maskView->setName("Image_mask");
    // The mask lies over the canvas, so touch stays off; otherwise it could take the taps meant
    // for the picture.
    maskView->setTouchEnabled(false);
    maskView->setVisible(false);
    scroll->addChild(maskView);
    mask = UiRef<engine::ui::ImageView>(this, maskView);
    scroll->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
        if (type == engine::ui::ScrollEventType::Scrolling) scrollViewDidScroll();
    });
    scroll->addZoomEventListener([this](engine::ui::ZoomScrollView*) { scrollViewDidZoom(); });
    // Touches and clicks take separate paths. Touch events time the long press and paint in slide
    // mode; the click below handles a tap, which fills, zooms or picks.
    scroll->addTouchEventListener([this](Widget*, engine::ui::TouchEventType type) { onCanvasTouch(type); });
    scroll->addClickEventListener([this](Widget*) { onCanvasTap(); });
    makeSwatch();
    watchTouches();
}

void DrawLayer::makeSwatch() {
    // Cleared first, so that a layout without the placeholder leaves no pointer to an earlier
    // swatch behind.
    swatch = nullptr;
    Widget* place = findInUI("Image_curcolor");
    if (!place || !place->getParent()) return;
    // The swatch is drawn by the canvas programs, in the shape of the placeholder.
    swatch = CanvasImageView::create();
    if (engine::Texture2D* shape = engine::TextureCache::getInstance()->addImage(kSwatchShape))
        swatch->setTexture(shape);
    swatch->setContentSize(place->getContentSize());
    swatch->setAnchorPoint({0.5f, 0.5f});
    // Swatch and frame stand in the middle of the button.
    const engine::Size button = place->getParent()->getContentSize();
    swatch->setPosition({button.width / 2, button.height / 2});
    swatch->setShaderSelector(CanvasImageView::kInterfaceSelector);
    swatch->enableCanvas();
    swatch->disableLinear();
    place->getParent()->addChild(swatch, place->getLocalZOrder());
    // The placeholder is hidden and not removed, so its size, parent and order can be read again
    // when the swatch is made anew.
    place->setVisible(false);
}

engine::ui::ZoomScrollView* DrawLayer::scrollView() const {
    return scroll.get();
}

// Brings the screen to a fresh state for the current picture. The modes are switched off first,
// then the manager loads the picture, and after that the view takes its size and background from
// the manager, so these steps cannot trade places. Since onForeground comes here too, a return to
// the app also resets zoom, current colour and panels.
void DrawLayer::initFromLocalData() {
    toolsPhoto = false;
    backgroundPhotoMode = false;
    pickerMode = false;
    pickerLock = false;
    photo->reset();
    if (slideBar) slideBar->setLocalZOrder(kSlideBarZOrder);
    // Cleared before setSlideMode, which reads the lock to choose the hint text.
    slideLock = false;
    setSlideMode(0);

    DrawManager& manager = DrawManager::getInstance();
    // The palette's colours reach the canvas engine once the content tables are loaded.
    if (CanvasPalette::shared().all().empty()) manager.loadPalette();
    manager.initPicture(picture, false, "", false);
    // Steps left in the queue were made before this load; playFillQueue would otherwise lay them
    // on the picture just opened.
    manager.engine().fillQueue().clear();
    if (!manager.isOnline()) SaveManager::getInstance()->setOnlineGameid(picture, 0);
    if (canvas) {
        canvas->resizeTexture(manager.engine().width(), manager.engine().height());
        canvas->initPicture(picture);
        canvas->loadBackgroudTexture(manager.paths().background);
        canvas->setBackgroundPlacement(manager.background());
        // From here on the manager works with this view, so onExit must pass it nullptr before the
        // view is dropped.
        manager.setScreenCanvasView(canvas);
    }
    updateCanvas();
    layoutCanvas();
    photo->placeCameraMarkers();
    if (DataManager::getInstance()->debug) setTextHelper("debug", "Scale=1");
    frameCounter = 0;
    // This clears the focus as well as a running zoom; zoomResume takes a focus of zero to mean
    // that no point was chosen.
    zoom = {};
    zoomedByTap = false;

    current = ColorInfo{};
    current.color = g_PalatteLayer ? g_PalatteLayer->getFirtstColor() : PalatteLayer::kFallbackColour;
    current.color_additional = kNoOwnColours;
    skipNextTap = false;
    showPanel(DrawPanel::None);
    showDropDownMenu(false);
    autoZoomRange = 0;

    // An activity may fix the colour of the lines.
    if (manager.inActivity && manager.currentActivity.rule_linecolor != 0) {
        // The lines are an entry of the canvas map like a region, so the colour is written
        // straight into the map and makes no step in the history. The view does not notice this by
        // itself, hence the second updateCanvas.
        manager.engine().canvas()[kLineLayerIndex].color = manager.currentActivity.rule_linecolor;
        updateCanvas();
    }
    updateSelectColorDisplay();
    roomDrawing->enter();
    showMask(SHOW_MASK::None);
    updateModelMode();
}

void DrawLayer::showMask(SHOW_MASK kind) {
    engine::ui::ImageView* view = mask.get();
    if (!view) return;
    // Each kind's image is its folder and prefix followed by the picture id.
    static constexpr const char* kMaskImages[] = {"", "res/Draw/", "res/Data/Gradient/Gradient_",
                                                  "res/Data/Group/Group_", "res/Data/Blur/blur_"};
    // None and values beyond the table give an empty path, which hides the mask below. For picture
    // 12, entry 2 gives res/Data/Gradient/Gradient_12.png.
    const auto which = std::size_t(kind);
    const std::string path = kind == SHOW_MASK::None || which >= std::size(kMaskImages)
                                 ? std::string()
                                 : kMaskImages[which] + picture + ".png";
    // Not every picture was prepared with every image; a missing one shows no mask.
    if (path.empty() || !WorkPaths::isDecimalId(picture) || !engine::fileExists(engine::resourcePath(path))) {
        view->setVisible(false);
        return;
    }
    view->ignoreContentAdaptWithSize(false);
    view->loadTexture(path);
    // The placement is copied once. A mask shown before layoutCanvas would keep the older position
    // and scale and no longer lie on the picture, which is why initFromLocalData lays out the
    // canvas first.
    if (canvas) {
        view->setAnchorPoint(canvas->getAnchorPoint());
        view->setPosition(canvas->getPosition());
        view->setContentSize(canvas->getContentSize());
        view->setScale(canvas->getScale());
    }
    view->setOpacity(kMaskOpacity);
    view->setVisible(true);
}

namespace {
// Six significant digits without trailing zeros, as a stream writes a float.
std::string streamed(float value) {
    // For 1.5 this gives "1.5", where std::to_string would give "1.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

void DrawLayer::scrollViewDidZoom() {
    engine::ui::ZoomScrollView* view = scroll.get();
    // Scrolling and zooming both end here, many times during one gesture, so a run without debug
    // leaves before any text is built.
    if (!view || !DataManager::getInstance()->debug) return;
    const engine::Vec2 offset = view->getInnerContainerPosition();
    setTextHelper("debug", "Scale=" + streamed(view->getZoom()) + " Offset=" + streamed(offset.x) + ":" +
                               streamed(offset.y));
}

void DrawLayer::scrollViewDidScroll() {
    scrollViewDidZoom();
}

void DrawLayer::updateModelMode() {
    // Without a model the canvas shows whatever modelMode says, or the screen would be empty. With
    // a model, mode 1 shows the model alone, mode 2 both, and any other value the canvas alone.
    if (!modelView) {
        if (canvas) canvas->setVisible(true);
        return;
    }
    const bool showModel = modelMode == kModelOnly || modelMode == kModelAndCanvas;
    const bool showCanvas = modelMode != kModelOnly;
    modelView->setVisible(showModel);
    if (canvas) canvas->setVisible(showCanvas);
}

void DrawLayer::updateModelTexture() {
    // The model wears what the canvas view has rendered, so a view without a render target leaves
    // the model's texture as it was.
    if (!modelView || !canvas || !canvas->getLinearTarget()) return;
    if (engine::Texture2D* rendered =
            CanvasImageView::createTextureFromRenderTarget(canvas->getLinearTarget()))
        modelView->setTexture(rendered);
}

void DrawLayer::layoutCanvas() {
    engine::ui::ZoomScrollView* view = scroll.get();
    if (!view || !canvas) return;
    const engine::Size size = view->getContentSize();
    // The range is set before the zoom, because setScrollViewDefaultPosition may have left the
    // narrower one in force.
    view->setZoomRange(kSmallestZoom, kLargestZoom);
    view->setZoom(kSmallestZoom);
    view->setInnerContainerSize(size);
    // The picture fills the width, or the height of a short view, and sits in the middle.
    const engine::Size pictureSize = canvas->getContentSize();
    // In a view of 640 by 900 a picture 512 wide gets the scale 640 / 512 = 1.25. The test keeps a
    // view without a width from dividing by zero.
    if (pictureSize.width > 0) canvas->setScale(std::min(size.width, size.height) / pictureSize.width);
    canvas->setAnchorPoint({0.5f, 0.5f});
    canvas->setPosition({size.width / 2, size.height / 2});
    view->setInnerContainerPosition({0, 0});
}

void DrawLayer::setScrollViewDefaultPosition() {
    // This also ends an animated zoom, which stepZoom would otherwise carry on over the new
    // layout. The narrower range must follow layoutCanvas, since that sets the full one.
    zoom = {};
    layoutCanvas();
    // Back from the bonus show the picture zooms to half the usual depth, until it is opened again.
    if (scroll) scroll->setZoomRange(kSmallestZoom, kDefaultPositionLargestZoom);
}

// The order matters. Colours still in flight are landed while the canvas view exists, then the
// manager lets go of the view, and only after that are the pointers cleared. The room is left
// before the base class ends the screen.
void DrawLayer::onExit() {
    landAutoCanvas();
    DrawManager& manager = DrawManager::getInstance();
    manager.setScreenCanvasView(nullptr);
    if (canvas) canvas->disableCanvas();
    if (swatch) swatch->disableCanvas();
    // With both pointers null, a late updateCanvas or updateSelectColorDisplay skips its view;
    // initUIData makes both views anew.
    canvas = nullptr;
    swatch = nullptr;
    takeOffPanels();
    if (g_DropDownLayer && g_DropDownLayer->getParent()) g_DropDownLayer->removeFromParentAndCleanup(false);
    pickerMode = false;
    pickerLock = false;
    // Whichever way the room was left, its pushes end and its name goes with it.
    if (roomDrawing->onlineMode() == 1) {
        roomDrawing->leaveRoomState();
        // The room's work is saved by now; the next picture opened is the player's own.
        manager.setOnline(false);
        // The hook is optional, so it is tested before the call.
        if (roomScreenHooks().leftRoom) roomScreenHooks().leftRoom(roomDrawing->gameId());
    }
    if (getName() == kOnlineColouringName) setName("");
    BaseLayer::onExit();
}

// --- per frame ---------------------------------------------------------------------------------

void DrawLayer::update(float delta) {
    // Counted up before the show sees it, so the first frame after initFromLocalData is number 1.
    ++frameCounter;
    show.frame(frameCounter);
    playFillQueue();
    // When the room answers false, the frame ends here: long press, zoom, zoom button and the base
    // class's update are left out.
    if (!roomDrawing->frame()) return;
    stepLongPress();
    stepZoom(delta);
    updateZoomButton();
    BaseLayer::update(delta);
}

void DrawLayer::playFillQueue() {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // Leaving on an empty queue does two things: idle frames do not hand the canvas to the view
    // again, and the bonus test below runs just in the frame that plays the last step.
    if (engine.fillQueue().empty()) return;
    engine.playFillQueue();
    updateCanvas();
    // The last queued step may complete the work.
    if (engine.fillQueue().empty() && g_BonusLayer) g_BonusLayer->showBonusByImageName(picture);
}

void DrawLayer::stepLongPress() {
    // In picker mode a plain tap picks the colour, so the long press stays out of it.
    if (!touchDown || pickerLock) return;
    // The count passes 40 on the 41st frame, which is about 0.7 seconds at 60 frames a second. It
    // counts frames and not time, so a slower device needs a longer press.
    if (++longPressFrames <= kLongPressFrames) return;
    // A finger that drags the pause drawer is not picking a colour.
    const bool drawerDragged = g_PauseLayer && g_PauseLayer->isDragging();
    if (!drawerDragged && glm::distance(touchCurrent, touchStart) < kLongPressSlop && slide == 0) {
        // The release of this press can still arrive as a click. The flag keeps onCanvasTap from
        // filling the region with the colour that was just picked from it.
        skipNextTap = true;
        gettingColor(canvasPointOf(touchCurrent), true);
        // A zero start together with touchDown false makes onCanvasTouch ignore the coming
        // release. This must follow gettingColor, which takes the pencil's starting point from
        // touchCurrent.
        touchStart = touchCurrent = {0, 0};
    }
    // A long press is tested once per touch.
    touchDown = false;
    longPressFrames = 0;
}

void DrawLayer::stepZoom(float delta) {
    engine::ui::ZoomScrollView* view = scroll.get();
    if (!zoom.running || !view) return;
    // Capped at the full time, so a long frame cannot carry the zoom past its goal, and the test
    // for the end below is sure to be met.
    zoom.elapsed = std::min(kZoomSeconds, zoom.elapsed + delta);
    const float progress = zoom.elapsed / kZoomSeconds;
    // Eased out, so the zoom slows into its scale.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    // After 0.25 of 0.5 seconds progress is 0.5 and eased is 0.75, so a zoom from 1 to 5 already
    // stands at 4.
    view->setZoom(zoom.from + (zoom.to - zoom.from) * eased, zoom.focus);
    if (zoom.elapsed >= kZoomSeconds) zoom.running = false;
}

void DrawLayer::updateZoomButton() {
    engine::ui::ZoomScrollView* view = scroll.get();
    Widget* button = zoomBack.get();
    if (!view || !button) return;
    if (view->getZoom() == kSmallestZoom && button->isVisible()) button->setVisible(false);
    // A tap sets the flag while the view may still be at scale 1, where the line above hides the
    // button. The button therefore waits for the first frame in which the zoom has risen, and then
    // appears once.
    if (zoomedByTap && view->getZoom() > kSmallestZoom) {
        zoomedByTap = false;
        button->setVisible(true);
    }
}

// --- the current colour -------------------------------------------------------------------------

void DrawLayer::updateCanvas() {
    // The view comes first, because the model's texture is made from what the view has rendered.
    // Code that writes to the engine's canvas map directly must call this method for the change to
    // show.
    if (canvas) canvas->setCanvas(DrawManager::getInstance().engine().canvas());
    updateModelTexture();
}

void DrawLayer::setCurrentColor(const ColorInfo& colour) {
    current = colour;
    updateSelectColorDisplay();
}

void DrawLayer::setColor(int code, std::uint32_t additional) {
    // Brush and brightness stay as they are; only the colour part of the current choice is
    // replaced.
    current.color = code;
    current.color_additional = additional;
    updateSelectColorDisplay();
}

void DrawLayer::setBrushType(int brush) {
    current.colortype = std::int16_t(brush);
    updateSelectColorDisplay();
}

void DrawLayer::setBrightType(int brightness) {
    // Limited before it is narrowed to 16 bits, so that a large number ends at the highest step
    // and does not wrap round to a wrong one.
    current.bright =
        std::int16_t(std::clamp(brightness, -CanvasEngine::kBrightnessSteps, CanvasEngine::kBrightnessSteps));
    updateSelectColorDisplay();
}

// Brings swatch, frame and panels in line with the current colour. In combine mode the swatch
// shows colour, brush and brightness together; otherwise it shows the one aspect that a fill would
// change. The changes are made to a copy, so that current keeps the aspects that are hidden for
// the moment.
void DrawLayer::updateSelectColorDisplay() {
    if (Widget* button = findInUI("Button_curcolor")) button->setTag(current.color);
    const CanvasEngine& engine = DrawManager::getInstance().engine();
    ColorInfo shown = current;
    const bool sliding = slide == 1;
    const char* frame = sliding ? kFrameCombinedSlide : kFrameCombined;
    if (engine.combineMode) {
        if (engine.colorChangeMode == ColorChangeMode::Everything)
            frame = sliding ? kFrameEverythingSlide : kFrameEverything;
        setTextHelper("coloringmode", "");
    } else {
        frame = sliding ? kFrameOneAspectSlide : kFrameOneAspect;
        // Each aspect blanks what it leaves alone. With colour 300 and brush 2, the colour aspect
        // shows 300 in brush 0, while the brush aspect shows brush 2 on kBrushSwatchCode without
        // extra brightness.
        switch (engine.colorChangeMode) {
            case ColorChangeMode::Colour:
                shown.colortype = 0;
                break;
            case ColorChangeMode::Brush:
                shown.color = kBrushSwatchCode;
                shown.color_additional = kNoOwnColours;
                shown.bright = 0;
                break;
            case ColorChangeMode::Brightness:
                shown.color = g_BrightnessLayer ? g_BrightnessLayer->baseCode() : kColorFlash;
                shown.color_additional = kNoOwnColours;
                shown.colortype = 0;
                break;
            case ColorChangeMode::Everything:
                frame = sliding ? kFrameEverythingSlide : kFrameEverything;
                break;
        }
        setTextHelper("coloringmode", getMessage(kMsgOneAspect));
    }
    if (auto* mask = findAs<engine::ui::ImageView>("Image_colormask")) mask->loadTexture(frame);
    // The swatch is a canvas with a single region, number 0, so it is drawn like any part of a
    // picture.
    if (swatch) swatch->setCanvas(CanvasMap{{0, shown}});

    // The palette follows only while it chooses region colours; when it is open for the line
    // colour, its mark is left alone. A colour with values of its own is passed as 0 in place of
    // its code.
    if (g_PalatteLayer && g_PalatteLayer->getParent() &&
        g_PalatteLayer->purpose == PalettePurpose::RegionColour)
        g_PalatteLayer->selectColorByIndex(hasOwnColours(current) ? 0 : current.color);
    if (g_BrushesLayer) g_BrushesLayer->selectBrushByIndex(current.colortype);
    if (g_BrightnessLayer)
        g_BrightnessLayer->setSelectedBright(current.bright, current.color, current.color_additional);
}

// --- panels ------------------------------------------------------------------------------------

// The panels keep their layouts for the whole run, so they are taken off without the cleanup that
// would drop their widgets' touch listeners.
void DrawLayer::takeOffPanels() {
    for (BaseLayer* layer : std::initializer_list<BaseLayer*>{
             g_PalatteLayer, g_BrushesLayer, g_BrightnessLayer, g_EffectLayer, g_LatestUsedColorLayer}) {
        if (layer && layer->getParent()) layer->removeFromParentAndCleanup(false);
    }
}

void DrawLayer::riseIn(BaseLayer* layer, float distance, int zOrder) {
    Widget* root = getUIRoot();
    if (!layer || !root) return;
    // Panels are taken off without cleanup, so a panel removed halfway may still hold its old
    // move. MoveBy is relative: from -296 the new move ends at 0, but a leftover one would add to
    // it and lift the panel too high.
    layer->stopAllActions();
    layer->setPosition({0, -distance});
    root->addChild(layer, zOrder);
    layer->runAction(engine::MoveBy::create(kPanelRiseSeconds, {0, distance}));
}

// Takes every panel off and then raises at most one, so None simply closes what is open.
// Everything, Palette, Brush and Brightness also choose which aspect a fill changes; recent
// colours, line colour, tools and None leave that choice as it was.
void DrawLayer::showPanel(DrawPanel wanted) {
    panel = wanted;
    takeOffPanels();
    if (under) under->setLocalZOrder(kUnderZOrder);
    if (head) head->stopAllActions();
    if (scroll) scroll->stopAllActions();
    for (const char* name : kPanelButtons) {
        if (Widget* button = findInUI(name)) button->setBright(true);
    }
    for (const char* name : kPanelLabels) {
        if (auto* label = findAs<engine::ui::Text>(name)) label->setTextColor(kLabelInk);
    }
    // The chosen button is the one that is set not bright, so the loops above must first make the
    // others bright again. A null label stands for a button whose caption is not tinted.
    auto choose = [this](const char* button, const char* label) {
        if (Widget* chosen = findInUI(button)) chosen->setBright(false);
        if (label)
            if (auto* text = findAs<engine::ui::Text>(label)) text->setTextColor(kLabelChosen);
    };
    CanvasEngine& engine = DrawManager::getInstance().engine();
    switch (wanted) {
        case DrawPanel::Everything:
            engine.colorChangeMode = ColorChangeMode::Everything;
            break;
        case DrawPanel::Palette:
            engine.colorChangeMode = ColorChangeMode::Colour;
            // When aspects are not combined, choosing a colour starts from brightness 0; otherwise
            // a brightness set earlier would stay in the current colour.
            if (!engine.combineMode) current.bright = 0;
            choose("Button_palette", "Text_palette");
            if (g_PalatteLayer) {
                g_PalatteLayer->purpose = PalettePurpose::RegionColour;
                riseIn(g_PalatteLayer, kPaletteRise, kUnderZOrder - 1);
            }
            break;
        case DrawPanel::Brush:
            engine.colorChangeMode = ColorChangeMode::Brush;
            choose("Button_brush", "Text_brush");
            riseIn(g_BrushesLayer, kPanelRise, kUnderZOrder - 1);
            break;
        case DrawPanel::RecentColours:
            choose("Button_curcolor", nullptr);
            riseIn(g_LatestUsedColorLayer, kPanelRise, kUnderZOrder - 1);
            break;
        case DrawPanel::Brightness:
            engine.colorChangeMode = ColorChangeMode::Brightness;
            choose("Button_brightness", "Text_brightness");
            riseIn(g_BrightnessLayer, kPanelRise, kUnderZOrder - 1);
            break;
        case DrawPanel::LineColour:
            choose("Button_add", nullptr);
            // The same palette serves two purposes, so the purpose is set before it rises;
            // updateSelectColorDisplay reads it at the end of this method.
            if (g_PalatteLayer) {
                g_PalatteLayer->purpose = PalettePurpose::LineColour;
                riseIn(g_PalatteLayer, kPanelRise, kUnderZOrder + 1);
            }
            break;
        case DrawPanel::Tools:
            choose("Button_add", "Text_add");
            riseIn(g_EffectLayer, kPanelRise, kUnderZOrder - 1);
            break;
        case DrawPanel::None:
            if (g_LatestUsedColorLayer) g_LatestUsedColorLayer->updatePagePosition();
            break;
    }
    updateSelectColorDisplay();
}

void DrawLayer::showPanelSoon(DrawPanel wanted) {
    // A delay of 0 still runs on a later tick and not inside this call. A panel's own handler can
    // thus ask for another panel and return before showPanel takes it off.
    scheduleOnce([this, wanted](float) { showPanel(wanted); }, 0, "showPanel");
}

void DrawLayer::setGroupMode(BATCH_DRAW_MODE mode) {
    // Stored as 0 for single and 1 for any other mode. The number is used again as a DrawMode when
    // drawOnImage receives it, so the two enums must keep agreeing on these values.
    SaveManager::getInstance()->setting.groupmode = mode == BATCH_DRAW_MODE::Single ? 0 : 1;
    SaveManager::getInstance()->SaveSetting();
    if (g_DropDownLayer) g_DropDownLayer->initPanel();
}

void DrawLayer::showDropDownMenu(bool show) {
    // Remembered even when the menu layer is missing, because onOpenMenu flips this value to
    // decide what the next press does.
    dropDown = show;
    if (head) head->setLocalZOrder(kHeadOverMenuZOrder);
    if (!g_DropDownLayer) return;
    if (show) {
        g_DropDownLayer->slideDown(getUIRoot());
    } else {
        g_DropDownLayer->slideUp();
    }
}

void DrawLayer::DropDownCallback(engine::Node* /*sender*/, int kind) {
    // The slide up is finished when its animation reports its end, not when it starts; the end of
    // any other animation needs nothing here.
    if (kind == kDropDownSlidUp && g_DropDownLayer) g_DropDownLayer->finishSlideUp();
}

void DrawLayer::onForeground() {
    // Without a root the screen has not been built yet, and there is nothing to reset.
    if (getUIRoot()) initFromLocalData();
}

void DrawLayer::AnimationCallback(engine::Node* /*sender*/, int kind) {
    if (kind == kAnimationCoversAll && g_MainLayer) g_MainLayer->setVisible(false);
}

// --- buttons -----------------------------------------------------------------------------------

void DrawLayer::setButtonHandler(const std::string& callbackName, std::function<void(Widget*)> handler) {
    // An empty handler removes the entry, which gives the button back to the screen's own code in
    // onButtonClick.
    if (handler)
        buttonHandlers[callbackName] = std::move(handler);
    else
        buttonHandlers.erase(callbackName);
}

bool DrawLayer::runButtonHandler(const std::string& callbackName, Widget* button) {
    // False tells onButtonClick that nobody has taken the button over and that it must go on.
    auto found = buttonHandlers.find(callbackName);
    if (found == buttonHandlers.end()) return false;
    // The handler may replace itself; it runs from a copy.
    const std::function<void(Widget*)> handler = found->second;
    handler(button);
    return true;
}

// A click passes several gates in a fixed order: the wait for the fill queue, a handler set by
// setButtonHandler, the photo mode, and last the names known here. The first gate that takes the
// click ends its way, so a handler can replace the built-in action of a button.
void DrawLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    // These wait while a group fill still plays, also when another screen took the button over.
    if (waitsForFillQueue(name) && !DrawManager::getInstance().engine().fillQueue().empty()) return;
    if (runButtonHandler(name, button)) return;
    if (photo->onButton(name)) return;
    if (name == "onLockSlide") {
        // The lock is flipped before setSlideMode, so that the hint already names the new state.
        // It outlasts the hold button: onButtonTouchRef leaves slide mode on while the lock is
        // set.
        slideLock = !slideLock;
        setSlideMode(slideLock ? 1 : 0);
        return;
    }
    if (name == "onZoomMin") {
        zoomResume();
        return;
    }
    if (name == "onZoomIn" || name == "onZoomOut") {
        if (scroll) scroll->setZoom(scroll->getZoom() + (name == "onZoomIn" ? kZoomStep : -kZoomStep));
        return;
    }
    if (name == "onPause") {
        runCallback(onPauseRequested);
        showDropDownMenu(false);
    } else if (name == "onBrush" || name == "onPalette" || name == "onLine" || name == "onMore" ||
               name == "onBright") {
        const DrawPanel wanted = name == "onBrush"     ? DrawPanel::Brush
                                 : name == "onPalette" ? DrawPanel::Palette
                                 : name == "onLine"    ? DrawPanel::LineColour
                                 : name == "onMore"    ? DrawPanel::Tools
                                                       : DrawPanel::Brightness;
        // Pressing the button of the panel that is already open closes it.
        showPanel(panel == wanted ? DrawPanel::None : wanted);
    } else if (name == "onUndo") {
        undo();
    } else if (name == "onOpenMenu") {
        showDropDownMenu(!dropDown);
    } else if (name == "onExitGetColor") {
        setColourPickerMode(false);
    } else if (name == "onMyBack") {
        // A second click may arrive when the screen has already been taken off; without a parent
        // there is nothing left to save or leave.
        if (getParent()) onBackButtonClick(button);
    } else if (name == "onRoomManage") {
        roomDrawing->onRoomManage();
    } else if (name == "onSubcommit") {
        if (g_PauseLayer) g_PauseLayer->commitWork("");
    }
}

void DrawLayer::onBackButtonClick(Widget* button) {
    DrawManager& manager = DrawManager::getInstance();
    // Both animations are brought to their end before the work is saved: first the colours in
    // flight, then the queued group steps. Saved any earlier, the work would lack the regions that
    // were still to come.
    landAutoCanvas();
    manager.engine().flushFillQueue();
    manager.saveAll(true);
    // The lists the picture was picked from show the work as it now stands.
    if (g_CatalogListLayer && g_CatalogListLayer->getParent()) {
        g_CatalogListLayer->updataCatalogImageBypic(picture);
        if (g_CatalogListLayer->currentClass() == 0) g_CatalogListLayer->initFromLocalData();
    }
    if (g_PictureListLayer && g_PictureListLayer->getParent())
        g_PictureListLayer->updataCatalogImageBypic(picture);
    setColourPickerMode(false);
    if (g_PauseLayer && g_PauseLayer->getParent()) g_PauseLayer->removeFromParent();
    // The activity ends with the screen. If the flag stayed set, the next picture would get the
    // activity's line colour and its limit of one region per tap.
    manager.inActivity = false;
    manager.activitySubmissionPending = false;
    BaseLayer::onBackButtonClick(button);
}

// Tells whether a step was taken back. Outside a room the engine has already changed the canvas,
// so a redraw is enough; in a room the inverse steps are carried out here and sent to the others
// like a fill.
bool DrawLayer::undo() {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // A group that still plays must finish first, or its remaining steps would land after the
    // undo.
    if (!engine.fillQueue().empty()) return false;
    DrawActionList inverse;
    if (engine.undo(inverse) <= 0) return false;
    if (roomDrawing->onlineMode() == 1) {
        // In a room the undo only made the inverse steps: one lands at once, more play like a group.
        if (inverse.size() == 1) {
            engine.runDrawAction(inverse.front());
        } else if (inverse.size() > 1) {
            engine.fillQueue().push(inverse);
            setSuspensionFrame(kGroupFillStarted);
        }
        // Set before sendDrawActions, which takes no arguments and so has to find the steps here.
        roomDrawing->pendingSteps = inverse;
        // A second undo in a room takes the first back: the button shows which one comes next.
        Widget* undoButton = findInUI("Button_undo");
        Widget* redoButton = findInUI("Button_redo");
        if (undoButton && redoButton) {
            // Read once before either button changes, so the two stay opposite: a visible undo
            // button is hidden and the redo button shown, and the next call turns this round.
            const bool undoShown = undoButton->isVisible();
            undoButton->setVisible(!undoShown);
            redoButton->setVisible(undoShown);
        }
        roomDrawing->sendDrawActions();
    }
    updateCanvas();
    UserStatManager::getInstance()->StatPaintUndo();
    return true;
}

void DrawLayer::onReset() {
    DrawManager& manager = DrawManager::getInstance();
    // Emptied first, so that no queued step can play onto the cleared canvas in a later frame.
    manager.engine().fillQueue().clear();
    manager.onReset();
    manager.initPicture(picture, false, "", false);
    // The picture has just been loaded again, so history and canvas are cleared after it. A
    // history left in place would let undo bring back colours from before the reset.
    manager.engine().history().clear();
    manager.engine().canvas().clear();
    if (canvas) {
        canvas->loadBackgroudTexture("");
        canvas->setBackgroundPlacement(manager.background());
    }
    updateCanvas();
    updateCameraButtons();
    updateSelectColorDisplay();
}

// --- colour picker ---------------------------------------------------------------------------

void DrawLayer::setColourPickerMode(bool on) {
    // A repeated call changes nothing. This matters because onBackButtonClick switches the mode
    // off whether or not it was on.
    if (on == pickerMode) return;
    pickerMode = on;
    // The lock stops stepLongPress, and the cover takes the place of the head, which carries the
    // usual buttons.
    pickerLock = on;
    if (head) head->setVisible(!on);
    if (cover) cover->setVisible(on);
    if (coverHead) coverHead->setVisible(on);
    if (on) {
        showPanel(DrawPanel::Everything);
        showDropDownMenu(false);
    }
}

void DrawLayer::gettingColor(engine::Vec2 canvasPoint, bool fromPicker) {
    // A drag paints in slide mode, so no colour is picked there.
    if (slide == 1) return;
    CanvasEngine& engine = DrawManager::getInstance().engine();
    const engine::Vec2 pixel = pixelOf(canvasPoint);
    // A negative index means that no region lies at the point. The second look keeps x and goes 10
    // picture pixels lower: after (200, 150) it tries (200, 140).
    int region = engine.getIndex(int(pixel.x), int(pixel.y));
    if (region < 0) region = engine.getIndex(int(pixel.x), int(pixel.y - kPickBelow));
    ColorInfo colour = engine.getColorInfoByIndex(region);
    // A region that is uncoloured or hollow has no colour to give. It yields the base colour in
    // brush 0, so that a pick cannot turn the current colour into none or hollow.
    if (colour.color == kColorNone || colour.color == kColorHollow) {
        colour.color = kColorBase;
        colour.colortype = 0;
    }
    UserStatManager::getInstance()->StatPaintPick();
    flyPencil(colour,
              fromPicker ? touchCurrent : (canvas ? canvas->convertToWorldSpace(canvasPoint) : touchCurrent));
    // A pick by touch changes the fill mode alone and leaves an open panel up. Calling showPanel
    // here would take the palette off, and its custom editor could not receive the colour below.
    if (fromPicker) {
        engine.colorChangeMode = ColorChangeMode::Everything;
    } else {
        showPanel(DrawPanel::Everything);
    }
    current = colour;
    updateSelectColorDisplay();
    // A colour picked while the custom editor is open becomes the editor's mix.
    if (g_PalatteLayer && g_PalatteLayer->getParent() && g_PalatteLayer->customShown()) {
        g_PalatteLayer->setCustomDataByColor(current, true);
        g_PalatteLayer->onCustomSliderChange();
        g_PalatteLayer->onCustomUIChange();
    }
}

// Plays a small pencil, tinted in the two colours of the pick, from the picked point to the
// swatch. It has no effect on the colouring, and since the action removes the pencil at its end,
// no pointer to it is kept.
void DrawLayer::flyPencil(const ColorInfo& colour, engine::Vec2 from) {
    Widget* root = getUIRoot();
    if (!root) return;
    auto* pencil = engine::ui::Layout::create();
    pencil->setContentSize({kPencilSide, kPencilSide});
    pencil->setAnchorPoint({0.5f, 0.5f});
    const std::uint32_t colours[] = {colour.getColorInt(kFirstColour), colour.getColorInt(kSecondColour)};
    const char* images[] = {kPencilBody, kPencilTip};
    for (int part = 0; part < 2; ++part) {
        auto* image = engine::ui::ImageView::create(images[part]);
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize({kPencilSide, kPencilSide});
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition({kPencilSide / 2, kPencilSide / 2});
        const std::uint32_t rgb = colours[part];
        // Red sits in the lowest byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
        image->setColor(
            {std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t((rgb >> 16) & 0xFF)});
        pencil->addChild(image);
    }
    const engine::Vec2 start = root->convertToNodeSpace(from);
    // Without a swatch the flight ends where it starts, and the pencil just grows and shrinks on
    // the spot.
    engine::Vec2 end = start;
    if (swatch && swatch->getParent())
        end = root->convertToNodeSpace(swatch->getParent()->convertToWorldSpace(swatch->getPosition()));
    pencil->setPosition(start);
    pencil->setScale(kPencilScale);
    root->addChild(pencil, kPencilZOrder);
    // Two sequences of 0.5 seconds run side by side. In the first 0.1 seconds the pencil covers 5
    // percent of the way, 10 units of 200, while it grows to 1.2; in the other 0.4 it flies the
    // rest and shrinks to 0.4.
    pencil->runAction(
        engine::Sequence::create({engine::MoveTo::create(0.1f, start + (end - start) * kFlightFirstPart),
                                  engine::MoveTo::create(0.4f, end), engine::RemoveSelf::create()}));
    pencil->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.4f, 0.4f)}));
}

// --- touches -----------------------------------------------------------------------------------

void DrawLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    // Slide mode lasts as long as this button is held. A cancelled touch counts as a release, or
    // the mode would stay on after the system had taken the touch away.
    if (sender && sender->getCallbackName() == "onSlideMode") {
        if (type == engine::ui::TouchEventType::Began) {
            setSlideMode(1);
        } else if (type == engine::ui::TouchEventType::Ended ||
                   type == engine::ui::TouchEventType::Canceled) {
            if (!slideLock) setSlideMode(0);
        }
        return;
    }
    BaseLayer::onButtonTouchRef(sender, type);
}

void DrawLayer::setSlideMode(int mode) {
    slide = mode;
    if (Widget* bar = slideBar.get()) {
        // A bar still on its way is stopped first, since an old move or the final Hide would work
        // against the new one. With a head, both goals are fixed points measured from it, so a
        // move broken off halfway does not shift them.
        bar->stopAllActions();
        const engine::Vec2 place = head ? head->getPosition() : bar->getPosition();
        if (mode == 1) {
            bar->setVisible(true);
            bar->runAction(engine::Spawn::create(
                {engine::MoveTo::create(kSlideBarSeconds, place), engine::FadeIn::create(kSlideBarSeconds)}));
        } else {
            // Hide comes after the joint move and fade, so the bar stays visible until it has
            // faded out.
            bar->runAction(engine::Sequence::create(
                {engine::Spawn::create(
                     {engine::MoveTo::create(kSlideBarSeconds, place + engine::Vec2{0, kSlideBarDrop}),
                      engine::FadeOut::create(kSlideBarSeconds)}),
                 engine::Hide::create()}));
        }
    }
    // While sliding a drag paints instead of scrolling.
    if (scroll) scroll->setScrollingEnabled(mode != 1);
    setTextHelper("slidermode",
                  getMessage(kMsgSlideHint) + getMessage(slideLock ? kMsgSlideLocked : kMsgSlideUnlocked));
    updateSelectColorDisplay();
}

void DrawLayer::watchTouches() {
    // The scroll view keeps no end position of its touches, so the canvas watches them without
    // claiming them from the scroll view.
    auto* watcher = engine::EventListenerTouchOneByOne::create();
    watcher->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        engine::ui::ZoomScrollView* view = scroll.get();
        // Returning false leaves this touch unwatched: its moves and its release are not reported
        // here either.
        if (!view || !view->isVisibleInTree() || !view->hitTest(touch->getLocation())) return false;
        // The positions are stored before onCanvasTouch runs, because that method receives the
        // event type alone and reads the points from these members.
        touchStart = touchCurrent = touchPrevious = touch->getLocation();
        onCanvasTouch(engine::ui::TouchEventType::Began);
        return true;
    };
    watcher->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // The last point is kept before the new one replaces it; the pair is the stretch that
        // slide mode paints.
        touchPrevious = touchCurrent;
        touchCurrent = touch->getLocation();
        onCanvasTouch(engine::ui::TouchEventType::Moved);
    };
    watcher->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        touchPrevious = touchCurrent;
        touchCurrent = touch->getLocation();
        onCanvasTouch(engine::ui::TouchEventType::Ended);
    };
    watcher->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) {
        touchCurrent = touch->getLocation();
        onCanvasTouch(engine::ui::TouchEventType::Canceled);
    };
    // The watcher hangs on the canvas view, which is used here without a test, so initUIData must
    // create the view before it calls this method.
    canvas->getEventDispatcher()->addEventListenerWithSceneGraphPriority(watcher, canvas);
}

void DrawLayer::onCanvasTouch(engine::ui::TouchEventType type) {
    // The scroll view reports its touches too; the watcher above is the one that carries positions.
    switch (type) {
        case engine::ui::TouchEventType::Began:
            // Both sources report the press; touchDown lets the first one start the count and
            // drops the second.
            if (touchDown) return;
            longPressFrames = 0;
            touchDown = true;
            touchMoved = false;
            onSlideAction(touchStart, touchStart, false);
            break;
        case engine::ui::TouchEventType::Moved:
            // A report without a change of place has no stretch to paint.
            if (touchCurrent == touchPrevious) return;
            touchMoved = true;
            onSlideAction(touchPrevious, touchCurrent, false);
            break;
        case engine::ui::TouchEventType::Ended:
        case engine::ui::TouchEventType::Canceled:
            // A long press or a finished tap has already set the start to zero, so a release that
            // follows it is dropped.
            if (!touchDown && touchStart == engine::Vec2{0, 0}) return;
            touchDown = false;
            longPressFrames = 0;
            // The release is a stretch of no length, marked final, which makes slide mode use the
            // player's group setting at this point.
            onSlideAction(touchCurrent, touchCurrent, true);
            break;
    }
}

engine::Vec2 DrawLayer::canvasPointOf(engine::Vec2 screen) const {
    // Turns a screen point into the canvas's 640 units. On a view 320 wide, a local x of 100
    // becomes 200. Without a usable view the answer is (-1, -1), which insideCanvas rejects.
    if (!canvas) return {-1, -1};
    const engine::Vec2 local = canvas->convertToNodeSpace(screen);
    const float width = canvas->getContentSize().width;
    return width > 0 ? local * (kCanvasUnits / width) : engine::Vec2{-1, -1};
}

// Turns canvas units into picture pixels: in a picture 1024 wide, 320 units become 512 pixels.
engine::Vec2 DrawLayer::pixelOf(engine::Vec2 canvasPoint) const {
    // Pictures are square, so both axes scale by the width.
    return canvasPoint * (float(DrawManager::getInstance().engine().width()) / kCanvasUnits);
}

bool DrawLayer::insideCanvas(engine::Vec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x <= kCanvasUnits && point.y <= kCanvasUnits;
}

void DrawLayer::onSlideAction(engine::Vec2 from, engine::Vec2 to, bool final) {
    if (slide != 1) return;
    LocalSetting& setting = SaveManager::getInstance()->setting;
    setting.isUsedSlideMode = true;
    CanvasEngine& engine = DrawManager::getInstance().engine();
    const engine::Vec2 start = pixelOf(canvasPointOf(from));
    const engine::Vec2 end = pixelOf(canvasPointOf(to));
    const engine::Vec2 delta = end - start;
    const float length = glm::length(delta);
    // A press without movement still gets one sample, which also keeps the division below from
    // meeting zero. A path of 7.6 pixels gives 7 samples; i runs 0, 2, 4, 6, so four points are
    // tested, each 2/7 of the path after the one before.
    const int samples = length < 1.0f ? 1 : int(length);
    // During the drag regions are filled in DrawMode::Slide; the final call uses the player's own
    // setting.
    const int fillMode = final ? setting.groupmode : int(DrawMode::Slide);
    engine::Vec2 point = start;
    int previous = -1;
    for (int i = 0; i < samples; i += int(kSlideSampleStep)) {
        const int region = engine.getIndex(int(point.x), int(point.y));
        // Neighbouring points often lie in the same region, which is then filled once. The memory
        // covers one stretch, so a region can be filled again when the next stretch starts in it.
        if (region >= 0 && region != previous) drawOnImage(point, fillMode);
        previous = region;
        point += delta * (kSlideSampleStep / float(samples));
    }
    updateCanvas();
}

void DrawLayer::onCanvasTap() {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // While a group still plays, a tap neither paints nor picks.
    if (!engine.fillQueue().empty()) return;
    const bool tapLike = glm::distance(touchStart, touchCurrent) <= kTapSlop;
    const engine::Vec2 point = canvasPointOf(touchCurrent);
    if (!skipNextTap && !pickerMode && slide == 0 && tapLike && insideCanvas(point)) {
        const engine::Vec2 pixel = pixelOf(point);
        const LocalSetting& setting = SaveManager::getInstance()->setting;
        const float wanted = setting.autoZoomFlag ? engine.GetZoomScale(pixel.x, pixel.y) : 0.0f;
        // With auto zoom a tap may need two steps. At zoom 1 and a wanted scale of 3 the first tap
        // only zooms; at zoom 3 the view is no longer below it, and the next tap fills. With the
        // setting off, wanted is 0 and the tap fills at once.
        if (setting.autoZoomFlag && scroll && scroll->getZoom() < wanted) {
            zoomedByTap = true;
            zoomTo(point, wanted);
        } else {
            drawOnImage(pixel, setting.groupmode);
            updateCanvas();
        }
    }
    // Cleared whether or not it held this tap back, so that a long press costs no more than one
    // tap.
    skipNextTap = false;
    if (pickerMode && tapLike && insideCanvas(point)) {
        // The pick comes before the mode ends, and one pick ends the mode. A drag, or a tap beside
        // the picture, leaves the picker on.
        gettingColor(point, true);
        setColourPickerMode(false);
    }
    touchStart = touchCurrent = {0, 0};
}

void DrawLayer::drawOnImage(engine::Vec2 pixel, int fillMode) {
    DrawManager& manager = DrawManager::getInstance();
    CanvasEngine& engine = manager.engine();
    // Asked before anything is painted. When the history was just compacted the tap paints
    // nothing, and the player is told why.
    if (engine.checkHistoryLimit() == HistoryLimit::Compacted) {
        ShowMessageBox(getMessage(kMsgHistoryCompacted), " ", kBoxNotice);
        return;
    }
    DrawActionList steps;
    if (backgroundPhotoMode) {
        // In a room the hollowed or restored region goes to the others like any fill.
        steps = photo->tap(pixel);
        sendToRoom(steps);
        return;
    }
    // The size before the fill is compared with the size after it, so that the warning can come
    // with the fill that crosses the mark and not with every later one.
    const std::size_t before = engine.history().size();
    DrawMode mode = DrawMode(fillMode);
    // An activity may allow one region per tap only.
    if (manager.inActivity && manager.currentActivity.rule_allowcolorblock == 0) mode = DrawMode::Single;
    // The branches differ in the notice alone: a group filled while slide mode is on starts
    // without one.
    if (mode == DrawMode::Group && slide == 0) {
        engine.drawOnPixel(pixel.x, pixel.y, current, DrawMode::Group, steps);
        // A group of two or more regions plays over the next frames; the player is told it started.
        if (engine.fillQueue().size() >= 2) setSuspensionFrame(kGroupFillStarted);
    } else {
        engine.drawOnPixel(pixel.x, pixel.y, current, mode, steps);
    }
    sendToRoom(steps);
    if (CanvasEngine::passedHistoryWarning(before, engine.history().size()))
        ShowMessageBox(getMessage(kMsgHistoryNearlyFull), getMessage(kMsgNoticeTitle), kBoxNotice);
}

void DrawLayer::sendToRoom(const DrawActionList& steps) {
    // Outside a room, or when a fill changed nothing, there is nothing to send. The steps go into
    // pendingSteps first, where sendDrawActions finds them.
    if (roomDrawing->onlineMode() != 1 || steps.empty()) return;
    roomDrawing->pendingSteps = steps;
    roomDrawing->sendDrawActions();
}

// --- auto-colouring -------------------------------------------------------------------------

void DrawLayer::startAutoCanvas(const CanvasMap& regions, int pathKind, int order, int trailCount,
                                int speedMode, int iconKind, bool restart) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    CanvasMap wanted = regions;
    // A restart ignores the given regions and replays the work's own colours. They are copied
    // before the canvas is cleared, since the show would otherwise have nothing to fly.
    if (restart) {
        wanted = engine.canvas();
        engine.canvas().clear();
        updateCanvas();
    }
    Widget* root = getUIRoot();
    if (!wanted.empty() && root && canvas) {
        // The canvas is passed as a lookup and not as a pointer, so after onExit the show gets
        // null and not a view that is gone. Each colour that lands comes back through
        // autoCanvasAnimationDone.
        AutoColourShow::Stage stage = AutoColourShow::stageOverCanvas(
            root, [this]() -> engine::Node* { return canvas; },
            [this](int region, const ColorInfo& colour) { autoCanvasAnimationDone(region, colour); });
        if (Widget* palette = findInUI("Image_palette"))
            stage.start = root->convertToNodeSpace(palette->convertToWorldSpace(
                {palette->getContentSize().width / 2, palette->getContentSize().height / 2}));
        show.start(wanted, {pathKind, order, trailCount, speedMode, iconKind}, std::move(stage));
        // The mask keeps the player from painting into the show; a tap on it ends the show through
        // stopAutoCanvas, the same way as the last landing does.
        if (g_AnimationMaskLayer) {
            g_AnimationMaskLayer->lockUI(kLockTapCloses, "");
            g_AnimationMaskLayer->setCallback([this] { stopAutoCanvas(); }, nullptr);
        }
        if (Widget* palette = findInUI("Image_palette"))
            palette->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, -360.0f)));
    }
    UserStatManager::getInstance()->StatFindColorEggCount();
}

void DrawLayer::autoCanvasAnimationDone(int region, const ColorInfo& colour) {
    // Written straight to the map, so a landing colour adds no step to the undo history.
    DrawManager::getInstance().engine().canvas()[region] = colour;
    updateCanvas();
    // The last colour to land ends the show, which unlocks the screen and stops the spinning
    // palette.
    if (!show.running()) stopAutoCanvas();
}

void DrawLayer::stopAutoCanvas() {
    // This method is reached from the last landing, from a tap on the mask and from
    // landAutoCanvas, so the mask may already be gone.
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->getParent()) g_AnimationMaskLayer->unlockUI();
    if (Widget* palette = findInUI("Image_palette")) {
        palette->stopAllActions();
        // The spin stops at whatever angle it has reached, so the button is turned back upright.
        palette->setRotation(0);
    }
    DrawManager::getInstance().engine().restoreFromCanvas(show.stop());
    updateCanvas();
}

void DrawLayer::landAutoCanvas() {
    // Colours can still be in flight when the show itself no longer runs, hence the second test.
    // After the stop, show.land() supplies the canvas with those colours put down, and the engine
    // takes it over.
    if (!show.running() && !show.flyingLeft()) return;
    stopAutoCanvas();
    DrawManager::getInstance().engine().restoreFromCanvas(show.land());
    updateCanvas();
}

// --- zoom --------------------------------------------------------------------------------------

void DrawLayer::zoomTo(engine::Vec2 canvasPoint, float scale) {
    engine::ui::ZoomScrollView* view = scroll.get();
    if (!view || !canvas) return;
    const float width = canvas->getContentSize().width;
    // This sets up the move; stepZoom carries it out over the next frames. The goal is kept within
    // the view's range, so with a range of 1 to 8 a wanted scale of 10 becomes 8.
    zoom.running = true;
    zoom.from = view->getZoom();
    zoom.to = std::clamp(scale, view->getMinZoom(), view->getMaxZoom());
    // The reverse of canvasPointOf: on a view 320 wide, 200 units become a local 100, which is
    // then turned into a world position for setZoom.
    zoom.focus = canvas->convertToWorldSpace(canvasPoint * (width / kCanvasUnits));
    zoom.elapsed = 0;
}

void DrawLayer::zoomResume() {
    engine::ui::ZoomScrollView* view = scroll.get();
    // Hidden at the press and not at the end of the zoom, so the button cannot be pressed again on
    // the way back.
    if (zoomBack) zoomBack->setVisible(false);
    if (!view) return;
    if (view->getZoom() > view->getMinZoom()) {
        zoom.running = true;
        zoom.from = view->getZoom();
        zoom.to = view->getMinZoom();
        // After a tap's zoom the picture draws back around the same point. A zero focus means that
        // none was chosen, and the middle of the view is used.
        if (zoom.focus == engine::Vec2{0, 0}) {
            const engine::Size size = view->getContentSize();
            zoom.focus = view->convertToWorldSpace({size.width / 2, size.height / 2});
        }
        zoom.elapsed = 0;
    } else {
        // Already at the smallest zoom, so there is no scale to animate and just the container's
        // offset is put back.
        view->setInnerContainerPosition({0, 0});
    }
}

// --- online rooms ----------------------------------------------------------------------------

void DrawLayer::createRoom() {
    // The room's state is kept in RoomDrawing; this method and the two below pass the call on, so
    // that other screens need to know the layer alone.
    roomDrawing->createRoom();
}

void DrawLayer::syncDrawAction() {
    roomDrawing->syncDrawAction();
}

void DrawLayer::refreshUserStatus() {
    roomDrawing->refreshUserStatus();
}
