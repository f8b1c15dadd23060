#include "colouring/screens/DrawLayer.h"

#include <glm/geometric.hpp>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasPalette.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/PalatteLayer.h"
#include "data/SaveManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/widgets/ZoomScrollView.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"

DrawLayer* g_DrawLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 7, "g_DrawLayer",
                                      [] { return g_DrawLayer = DrawLayer::create(); });

// A touch that travels further than this between press and release is a drag, not a tap.
constexpr float kTapSlop = 30.0f;
constexpr float kSmallestZoom = 1.0f;
constexpr float kLargestZoom = 8.0f;

}  // namespace

void DrawLayer::initLogicData() {
    current.color = PalatteLayer::kFallbackColour;
    current.color_additional = 0;
}

void DrawLayer::initUIData() {
    BaseLayer::initUIData();
    scroll = refTo<engine::ui::ZoomScrollView>("ScrollView_draw");
    if (!scroll) return;
    scroll->setBounceEnabled(false);
    scroll->setTouchEnabled(true);
    canvas =
        CanvasImageView::createFromPic(picture, CanvasImageView::kDefaultSide, CanvasImageView::kDefaultSide);
    canvas->enableCanvas();
    scroll->addChild(canvas);
    scroll->addTouchEventListener(
        [this](Widget* sender, engine::ui::TouchEventType type) { onCanvasTouch(sender, type); });
    scroll->addClickEventListener([this](Widget* sender) { onCanvasTap(sender); });
    watchTouches();
}

engine::ui::ZoomScrollView* DrawLayer::scrollView() const {
    return scroll.get();
}

bool DrawLayer::openPicture(const std::string& pictureId) {
    setImageName(pictureId);
    return onStart();
}

bool DrawLayer::onStart() {
    DrawManager& manager = DrawManager::getInstance();
    if (!manager.checkDrawDataExist(picture)) return false;
    if (getParent()) return true;
    attachUnlessAttached();
    moveIn();
    showPanel(DrawPanel::Palette);
    return true;
}

void DrawLayer::initFromLocalData() {
    DrawManager& manager = DrawManager::getInstance();
    manager.setReadOnly(false);
    // The palette's colours reach the canvas engine once the content tables are loaded.
    if (CanvasPalette::shared().all().empty()) manager.loadPalette();
    manager.initPicture(picture, false, "", false);
    manager.engine().fillQueue().clear();
    if (canvas) {
        canvas->resizeTexture(manager.engine().width(), manager.engine().height());
        canvas->initPicture(picture);
        canvas->setBackgroundPlacement(manager.background());
        manager.setScreenCanvasView(canvas);
    }
    layoutCanvas();
    current = ColorInfo{};
    current.color = g_PalatteLayer ? g_PalatteLayer->getFirtstColor() : PalatteLayer::kFallbackColour;
    current.color_additional = 0;
    panel = DrawPanel::None;
    updateCanvas();
    updateSelectColorDisplay();
}

void DrawLayer::layoutCanvas() {
    engine::ui::ZoomScrollView* view = scroll.get();
    if (!view || !canvas) return;
    const engine::Size size = view->getContentSize();
    view->setZoomRange(kSmallestZoom, kLargestZoom);
    view->setZoom(kSmallestZoom);
    view->setInnerContainerSize(size);
    // The picture fills the width and sits in the middle of the view.
    const engine::Size picture = canvas->getContentSize();
    if (picture.width > 0) canvas->setScale(size.width / picture.width);
    canvas->setAnchorPoint({0.5f, 0.5f});
    canvas->setPosition({size.width / 2, size.height / 2});
    view->setInnerContainerPosition({0, 0});
}

void DrawLayer::onExit() {
    DrawManager::getInstance().setScreenCanvasView(nullptr);
    if (canvas) canvas->disableCanvas();
    canvas = nullptr;
    if (g_PalatteLayer && g_PalatteLayer->getParent()) g_PalatteLayer->removeFromParent();
    BaseLayer::onExit();
}

void DrawLayer::update(float delta) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    if (!engine.fillQueue().empty()) {
        engine.playFillQueue();
        updateCanvas();
    }
    BaseLayer::update(delta);
}

void DrawLayer::updateCanvas() {
    if (canvas) canvas->setCanvas(DrawManager::getInstance().engine().canvas());
}

void DrawLayer::setCurrentColor(int code) {
    current = ColorInfo{};
    current.color = code;
    current.color_additional = 0;
    DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Colour;
    updateSelectColorDisplay();
}

void DrawLayer::updateSelectColorDisplay() {
    if (!g_PalatteLayer || !g_PalatteLayer->getParent()) return;
    if (g_PalatteLayer->purpose != PalettePurpose::RegionColour) return;
    const bool plain = current.color_additional == 0 || current.color_additional == ColorInfo::kNoOwnColours;
    g_PalatteLayer->selectColorByIndex(plain ? current.color : 0);
}

void DrawLayer::showPanel(DrawPanel wanted) {
    panel = wanted;
    if (g_PalatteLayer && g_PalatteLayer->getParent()) g_PalatteLayer->removeFromParent();
    Widget* root = getUIRoot();
    if (wanted == DrawPanel::Palette && g_PalatteLayer && root) {
        g_PalatteLayer->purpose = PalettePurpose::RegionColour;
        DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Colour;
        root->addChild(g_PalatteLayer, 1);
    }
    updateSelectColorDisplay();
}

bool DrawLayer::undo() {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    if (!engine.fillQueue().empty()) return false;
    DrawActionList inverse;
    if (engine.undo(inverse) <= 0) return false;
    updateCanvas();
    return true;
}

void DrawLayer::setButtonHandler(const std::string& callbackName, std::function<void(Widget*)> handler) {
    if (handler)
        buttonHandlers[callbackName] = std::move(handler);
    else
        buttonHandlers.erase(callbackName);
}

bool DrawLayer::runButtonHandler(const std::string& callbackName, Widget* button) {
    auto found = buttonHandlers.find(callbackName);
    if (found == buttonHandlers.end()) return false;
    // The handler may replace itself; it runs from a copy.
    const std::function<void(Widget*)> handler = found->second;
    handler(button);
    return true;
}

void DrawLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (runButtonHandler(name, button)) return;
    if (name == "onMyBack") {
        if (getParent()) onBackButtonClick(button);
        return;
    }
    if (name == "onPause") {
        // The pause menu is not part of this screen; whoever provides it listens here.
        runCallback(onPauseRequested);
        return;
    }
    // The buttons below wait while a group fill still plays.
    if (!DrawManager::getInstance().engine().fillQueue().empty()) return;
    if (name == "onUndo") {
        undo();
    } else if (name == "onPalette") {
        showPanel(panel == DrawPanel::Palette ? DrawPanel::None : DrawPanel::Palette);
    }
}

void DrawLayer::onBackButtonClick(Widget* button) {
    DrawManager& manager = DrawManager::getInstance();
    manager.engine().flushFillQueue();
    manager.saveAll(true);
    manager.inActivity = false;
    manager.activitySubmissionPending = false;
    BaseLayer::onBackButtonClick(button);
}

void DrawLayer::onCanvasTouch(Widget* /*sender*/, engine::ui::TouchEventType /*type*/) {
    // Dragging pans and pinching zooms inside the scroll view; only taps colour.
}

void DrawLayer::watchTouches() {
    // The scroll view keeps no end position of its touches, so the canvas watches them without
    // claiming them from the scroll view.
    auto* watcher = engine::EventListenerTouchOneByOne::create();
    watcher->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        engine::ui::ZoomScrollView* view = scroll.get();
        if (!view || !view->hitTest(touch->getLocation())) return false;
        touchStart = touchCurrent = touch->getLocation();
        return true;
    };
    watcher->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        touchCurrent = touch->getLocation();
    };
    watcher->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        touchCurrent = touch->getLocation();
    };
    canvas->getEventDispatcher()->addEventListenerWithSceneGraphPriority(watcher, canvas);
}

bool DrawLayer::pictureAt(engine::Vec2 screen, engine::Vec2& pixel) const {
    if (!canvas) return false;
    const engine::Size size = canvas->getContentSize();
    const engine::Vec2 local = canvas->convertToNodeSpace(screen);
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height || size.width <= 0)
        return false;
    // Pictures are square, so both axes scale by the width.
    const float perUnit = float(DrawManager::getInstance().engine().width()) / size.width;
    pixel = local * perUnit;
    return true;
}

void DrawLayer::onCanvasTap(Widget* /*sender*/) {
    CanvasEngine& engine = DrawManager::getInstance().engine();
    if (!engine.fillQueue().empty()) return;
    const engine::Vec2 end = touchCurrent;
    if (glm::distance(touchStart, end) > kTapSlop) return;
    engine::Vec2 pixel;
    if (!pictureAt(end, pixel)) return;

    if (engine.checkHistoryLimit() == HistoryLimit::Compacted) return;
    DrawActionList steps;
    // A group tap records the whole group at once and lets the fill queue show it region by region.
    const bool group = SaveManager::getInstance()->setting.groupmode == 1;
    engine.drawOnPixel(pixel.x, pixel.y, current, group ? DrawMode::Group : DrawMode::Single, steps);
    updateCanvas();
}
