/*
 * Paints one colour at a run of brightness steps and turns a touch on that row back into a step.
 * initUIData lifts the cell and the mark out of the loaded layout, buildCells clones the cell, and
 * redraw fills the previews from three stored values: selected, base and baseAdditional. A touch
 * leaves those values alone: it sets the engine's change mode and hands the step to g_DrawLayer,
 * while setSelectedBright stores a step and repaints. Because previews holds plain pointers into
 * the cells, the two must be rebuilt together.
 */
#include "colouring/screens/BrightnessLayer.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Text.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

BrightnessLayer* g_BrightnessLayer = nullptr;

namespace {

// The lambda also fills the global pointer, which stays null until the registry runs it.
const ScreenRegistration registration(RegistryStep::Second, 25, "g_BrightnessLayer",
                                      [] { return g_BrightnessLayer = BrightnessLayer::create(); });

constexpr int kMsgTitle = 712;
constexpr int kStartCode = 101;
constexpr engine::Size kChosenSize{40, 98};
constexpr engine::Size kOtherSize{37, 90};
constexpr float kChosenRaise = 8;
// Must stay above the other cells, whose order is step + 10 and so runs from 2 to 18; otherwise a
// neighbour could cover the larger chosen preview.
constexpr int kChosenZOrder = 20;
constexpr int kOtherZOrderBase = 10;
constexpr int kPreviewZOrder = 2;
constexpr int kMarkZOrder = 1;
constexpr const char* kPreviewShape = "res/UI/brightness_step.png";

}  // namespace

void BrightnessLayer::initLogicData() {
    selected = 0;
    baseAdditional = 0;
}

void BrightnessLayer::initUIData() {
    BaseLayer::initUIData();
    strip = refTo<Widget>("Panel_main");
    cellTemplate = findInUI("Panel_light");
    mark = findInUI("Image_onselected");
    previews.clear();
    if (!strip || !cellTemplate || !mark) return;
    // The RefPtr members keep both widgets alive once they leave the layout.
    cellTemplate->removeFromParent();
    mark->removeFromParent();
    setTextHelper("title", getMessage(kMsgTitle));
    buildCells();
    setSelectedBright(selected, kStartCode, 0);
}

void BrightnessLayer::onForeground() {
    if (!getUIRoot() || !strip || !cellTemplate) return;
    buildCells();
    if (getParent()) {
        for (CanvasImageView* preview : previews) {
            preview->enableCanvas();
            preview->disableLinear();
        }
    }
    setSelectedBright(selected, base, baseAdditional);
}

void BrightnessLayer::buildCells() {
    // The mark hangs under one of the old buttons, so it is taken out before the cells are cleared
    // and redraw can attach it to a new one.
    if (mark && mark->getParent()) mark->removeFromParentAndCleanup(false);
    for (CanvasImageView* preview : previews) preview->disableCanvas();
    previews.clear();
    strip->removeAllChildren();
    const float width = cellTemplate->getContentSize().width;
    for (int i = 0; i < kCellCount; ++i) {
        Widget* cell = cellTemplate->clone();
        cell->setPosition({i * width, 0});
        Widget* button = cell->findWidget("Button_light");
        if (button) {
            // The tag carries the step: cell 0 gets 992, which redraw reads as -8, and cell 16
            // gets 1008, read as 8.
            button->setTag(kTagBase - kSteps + i);
            auto* preview = CanvasImageView::create();
            if (engine::Texture2D* shape = engine::TextureCache::getInstance()->addImage(kPreviewShape))
                preview->setTexture(shape);
            preview->setName("Image_light");
            preview->setAnchorPoint({0.5f, 0.5f});
            preview->setShaderSelector(CanvasImageView::kInterfaceSelector);
            button->addChild(preview, kPreviewZOrder);
            previews.push_back(preview);
        }
        strip->addChild(cell);
    }
}

void BrightnessLayer::initFromLocalData() {
    for (CanvasImageView* preview : previews) {
        preview->enableCanvas();
        preview->disableLinear();
    }
    redraw();
}

void BrightnessLayer::onExit() {
    for (CanvasImageView* preview : previews) preview->disableCanvas();
    BaseLayer::onExit();
}

// Out-of-range steps are clamped, so 12 becomes 8. While the panel has no parent the values are
// just stored, and initFromLocalData paints them later.
void BrightnessLayer::setSelectedBright(int step, int code, std::uint32_t additional) {
    selected = std::clamp(step, -kSteps, kSteps);
    base = code < 1 ? kColorFlash : code;
    baseAdditional = additional;
    if (getUIRoot() && getParent()) redraw();
}

// Does not repaint; the strip shows the new base at its next redraw.
void BrightnessLayer::setBaseCode(int code) {
    base = code < 1 ? kColorFlash : code;
}

int BrightnessLayer::stepAt(float screenX) const {
    if (!cellTemplate || !strip) return selected;
    const float width = cellTemplate->getContentSize().width;
    const float x = strip->convertToNodeSpace({screenX, 0}).x;
    // With cells 50 wide, x = 420 gives 8.4, cut to 8, so step 0. The clamp holds positions past
    // either end to the outermost steps.
    return std::clamp(int(x / width) - kSteps, -kSteps, kSteps);
}

void BrightnessLayer::redraw() {
    for (CanvasImageView* preview : previews) {
        auto* button = dynamic_cast<Widget*>(preview->getParent());
        if (!button) continue;
        Widget* cell = button->getParent() ? dynamic_cast<Widget*>(button->getParent()) : nullptr;
        const int step = button->getTag() - kTagBase;
        ColorInfo colour;
        colour.colortype = 0;
        colour.bright = std::int16_t(step);
        colour.color = base;
        colour.color_additional = baseAdditional;
        // Each preview is a canvas of a single region, number 0, coloured with the base at that
        // cell's step.
        preview->setCanvas(CanvasMap{{0, colour}});
        const bool chosen = step == selected;
        const engine::Size size = chosen ? kChosenSize : kOtherSize;
        preview->setContentSize(size);
        const engine::Size buttonSize = button->getContentSize();
        preview->setPosition({buttonSize.width / 2, buttonSize.height / 2});
        button->setPositionY(chosen ? kChosenRaise : 0);
        if (cell) cell->setLocalZOrder(chosen ? kChosenZOrder : step + kOtherZOrderBase);
        if (chosen && mark && mark->getParent() != button) {
            mark->removeFromParentAndCleanup(false);
            button->addChild(mark.get(), kMarkZOrder);
            // The mark stands under the raised preview.
            mark->setAnchorPoint({0.5f, 1.0f});
            // The offset undoes the button's lift, so the mark stays level in the cell while the
            // button rises by 8.
            mark->setPosition({buttonSize.width / 2, -kChosenRaise});
        }
    }
}

void BrightnessLayer::onButtonTouch(Widget* button) {
    if (!button || button->getCallbackName() != "onSelect" || !g_DrawLayer) return;
    // Set before the step is passed on, so the mode is already Brightness when setBrightType runs.
    DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Brightness;
    g_DrawLayer->setBrightType(button->getTag() - kTagBase);
}

void BrightnessLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (!sender || sender != strip.get()) return;
    if (type != engine::ui::TouchEventType::Began && type != engine::ui::TouchEventType::Moved) return;
    const engine::Vec2 position = type == engine::ui::TouchEventType::Began ? sender->getTouchBeganPosition()
                                                                            : sender->getTouchMovePosition();
    if (position.x <= 0) return;
    const int step = stepAt(position.x);
    // Moves within the cell of the current step end here, so a drag does not send the same step
    // over and over.
    if (!g_DrawLayer || step == g_DrawLayer->currentColor().bright) return;
    DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Brightness;
    g_DrawLayer->setBrightType(step);
}
