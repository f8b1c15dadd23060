/*
 * Lists the brushes in rows, shows each on a swatch of the current colour, and tells a tap from a
 * long press. A tap reaches onButtonClick, which hands the brush to g_DrawLayer; a press is noted
 * by onButtonTouchRef and timed by update, which calls applyFullscreenBrush once the hold limit
 * has passed. selectBrushByIndex moves the mark and the heading but does not itself change the
 * drawing colour. A button's tag is its brush number throughout, and previews points into the
 * cells, so buildRows replaces both at once.
 */
#include "colouring/screens/BrushesLayer.h"

#include "colouring/CanvasImageView.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/MessageIds.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

BrushesLayer* g_BrushesLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 17, "g_BrushesLayer",
                                      [] { return g_BrushesLayer = BrushesLayer::create(); });

constexpr int kMsgFlatColour = 194;
constexpr int kMsgKeepFullscreenBrush = 759;
// The statistics' colour choice: the brush panel.
constexpr int kChoiceBrush = 3;
constexpr int kMarkZOrder = 5;
constexpr const char* kSwatchShape = "res/UI/swatch_circle.png";
// The colour a brush shows while nothing is chosen.
constexpr int kNeutralCode = 101;

}  // namespace

void BrushesLayer::initUIData() {
    BaseLayer::initUIData();
    Widget* row = findInUI("Panel_line");
    Widget* cell = findInUI("Panel_brush");
    mark = findInUI("Button_brushselected");
    pressTime = 0;
    pressedBrush = -1;
    if (!row || !cell || !mark) return;
    // The references are taken before the widgets leave their parents, since removal could
    // otherwise release the last one.
    rowTemplate = engine::RefPtr<Widget>(row);
    cellTemplate = engine::RefPtr<Widget>(cell);
    cell->removeFromParent();
    row->removeFromParent();
    mark->removeFromParent();
    // Sample cells left in the template would be cloned into every row.
    if (auto* cells = dynamic_cast<engine::ui::ListView*>(rowTemplate->findWidget("ListView_sub")))
        cells->removeAllItems();
    buildRows();
    // The rows must exist by now, because selectBrushByIndex looks for the button among the
    // previews that buildRows made.
    selected = 0;
    selectBrushByIndex(0);
}

void BrushesLayer::buildRows() {
    auto* list = findAs<engine::ui::ListView>("ListView_main");
    if (!list || !rowTemplate || !cellTemplate) return;
    // Clearing the list would take the mark along with its button, so it is detached first. The
    // previews are switched off and forgotten while their cells still exist.
    if (mark && mark->getParent()) mark->removeFromParentAndCleanup(false);
    for (CanvasImageView* preview : previews) preview->disableCanvas();
    previews.clear();
    list->removeAllItems();
    const auto& names = AssetManager::getInstance()->brushNames();
    engine::ui::ListView* currentRow = nullptr;
    for (int brush = 0; brush < kBrushCount; ++brush) {
        // A new row starts at each multiple of the row length: with four to a row, brushes 0, 4
        // and 8 would each open one.
        if (brush % kBrushesPerRow == 0) {
            Widget* newRow = rowTemplate->clone();
            list->pushBackCustomItem(newRow);
            currentRow = dynamic_cast<engine::ui::ListView*>(newRow->findWidget("ListView_sub"));
        }
        Widget* newCell = cellTemplate->clone();
        Widget* button = newCell->findWidget("Button_brush");
        if (button) {
            button->setTag(brush);
            // Each brush shows itself on a swatch of the current colour.
            auto* preview = CanvasImageView::create();
            if (engine::Texture2D* shape = engine::TextureCache::getInstance()->addImage(kSwatchShape))
                preview->setTexture(shape);
            const engine::Size size = button->getContentSize();
            // The swatch is a square as wide as the button, centred on it, whatever the button's
            // height.
            preview->setContentSize({size.width, size.width});
            preview->setAnchorPoint({0.5f, 0.5f});
            preview->setPosition({size.width / 2, size.height / 2});
            preview->setShaderSelector(CanvasImageView::kInterfaceSelector);
            button->addChild(preview, 1);
            previews.push_back(preview);
        }
        // Brush 0 takes its name from the message table instead of the asset names; a brush found
        // in neither gets an empty name.
        auto found = names.find(brush);
        const std::string name =
            brush == 0 ? getMessage(kMsgFlatColour) : (found == names.end() ? std::string() : found->second);
        setTextHelper("name", name, false, newCell);
        if (currentRow) currentRow->pushBackCustomItem(newCell);
    }
}

// Rebuilding drops the marked button, so the selection is made again afterwards and also sent to
// the draw layer. New previews are enabled here just when the panel has a parent; otherwise
// initFromLocalData does it.
void BrushesLayer::updateLockData() {
    if (!getUIRoot()) return;
    buildRows();
    if (getParent()) {
        for (CanvasImageView* preview : previews) {
            preview->enableCanvas();
            preview->disableLinear();
        }
    }
    selectBrushByIndex(selected);
    if (g_DrawLayer) g_DrawLayer->setBrushType(selected);
}

float BrushesLayer::GetPanelHeight() const {
    Widget* panel = getUIRoot() ? getUIRoot()->findWidget("Panel_1") : nullptr;
    return panel ? panel->getContentSize().height : 0.0f;
}

void BrushesLayer::initFromLocalData() {
    for (CanvasImageView* preview : previews) {
        preview->enableCanvas();
        preview->disableLinear();
    }
    // Painted before selecting, because selectBrushByIndex returns early, without painting, when
    // no button has the current brush number.
    paintPreviews();
    if (g_DrawLayer) selectBrushByIndex(g_DrawLayer->currentColor().colortype);
}

void BrushesLayer::onExit() {
    for (CanvasImageView* preview : previews) preview->disableCanvas();
    BaseLayer::onExit();
}

void BrushesLayer::paintPreviews() {
    ColorInfo colour;
    colour.color = kNeutralCode;
    colour.color_additional = kNoOwnColours;
    // Works on a local copy, so setting brightness to 0 and swapping the brush type leaves the
    // drawing colour as it is. A colour code of 0 or less keeps the neutral swatch.
    if (g_DrawLayer && g_DrawLayer->currentColor().color > 0) {
        colour = g_DrawLayer->currentColor();
        colour.bright = 0;
    }
    for (CanvasImageView* preview : previews) {
        colour.colortype = std::int16_t(preview->getParent() ? preview->getParent()->getTag() : 0);
        preview->setCanvas(CanvasMap{{0, colour}});
    }
}

Widget* BrushesLayer::buttonOf(int brush) const {
    for (CanvasImageView* preview : previews) {
        auto* button = dynamic_cast<Widget*>(preview->getParent());
        if (button && button->getTag() == brush) return button;
    }
    return nullptr;
}

// An unknown brush number finds no button and leaves the selection, mark and heading as they were.
void BrushesLayer::selectBrushByIndex(int brush) {
    Widget* button = buttonOf(brush);
    if (!button || !mark) return;
    selected = brush;
    setButtonBrushSelected(button);
    // The names are too long for the cells; the chosen one heads the panel.
    if (Widget* cell = dynamic_cast<Widget*>(button->getParent()))
        setTextHelper("title", getTextHelper("name", cell));
    if (getParent()) paintPreviews();
}

void BrushesLayer::setButtonBrushSelected(Widget* button) {
    if (!button || !mark) return;
    if (mark->getParent() != button) {
        // Removed without cleanup, since the same widget goes straight onto another button.
        mark->removeFromParentAndCleanup(false);
        button->addChild(mark.get(), kMarkZOrder);
    }
    mark->setVisible(true);
    mark->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = button->getContentSize();
    mark->setPosition({size.width / 2, size.height / 2});
}

void BrushesLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                                Widget* widget) {
    // Brushes are held as well as tapped.
    if (callbackType == "Click" && widget) {
        // The listener goes on each widget with a Click callback; onButtonTouchRef then drops
        // those whose callback name is not onSelectBrush. The base call below still runs for the
        // ordinary binding.
        widget->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
    }
    BaseLayer::bindCallback(callbackName, callbackType, widget);
}

void BrushesLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (!sender || sender->getCallbackName() != "onSelectBrush") return;
    // Moved events are ignored, so a finger that drifts during the hold does not restart the
    // timing.
    if (type == engine::ui::TouchEventType::Began) {
        pressTime = getCurrentTime();
        pressedBrush = sender->getTag();
    } else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Canceled) {
        pressTime = 0;
        pressedBrush = -1;
    }
}

void BrushesLayer::update(float delta) {
    // A value of -1 means no press is being timed. It is reset after the call, as
    // applyFullscreenBrush reads pressedBrush, and the reset makes one hold fire once however long
    // it lasts.
    if (pressedBrush >= 0 && getCurrentTime() - pressTime > kFullscreenHoldMilliseconds) {
        applyFullscreenBrush();
        pressTime = 0;
        pressedBrush = -1;
    }
    BaseLayer::update(delta);
}

void BrushesLayer::applyFullscreenBrush() {
    SaveManager::getInstance()->setting.isUsedFullscreenBrush = true;
    ShowMessageBox(getMessage(kMsgKeepFullscreenBrush), " ", kBoxConfirm);
    if (g_MessageBoxLayer) {
        // Of the two callbacks just the second does something: it takes the fullscreen brush back
        // and redraws. The brush is applied below without waiting for the answer, so the player
        // sees the result behind the question.
        g_MessageBoxLayer->setCallback(nullptr, [] {
            DrawManager::getInstance().engine().revertFullscreenBrush();
            if (g_DrawLayer) g_DrawLayer->updateCanvas();
        });
    }
    DrawManager::getInstance().engine().applyFullscreenBrush(pressedBrush);
    if (g_DrawLayer) g_DrawLayer->updateCanvas();
}

void BrushesLayer::onButtonClick(Widget* button) {
    if (!button || button->getCallbackName() != "onSelectBrush") return;
    // The mode is set before the brush is passed on. The mark is not moved here; that happens
    // through selectBrushByIndex.
    DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Brush;
    if (g_DrawLayer) g_DrawLayer->setBrushType(button->getTag());
    UserStatManager::getInstance()->colorChoiceType = kChoiceBrush;
}
