#include "colouring/screens/PalatteLayer.h"

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "ui/ScreenRegistry.h"

PalatteLayer* g_PalatteLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 5, "g_PalatteLayer",
                                      [] { return g_PalatteLayer = PalatteLayer::create(); });

constexpr float kCellSide = 112.0f;
constexpr float kSwatchSide = 80.0f;
constexpr float kEdgeSide = 84.0f;
constexpr float kRingSide = 100.0f;
constexpr float kTitleHeight = 64.0f;
constexpr float kTitleWidth = 150.0f;
constexpr float kTitleFont = 24.0f;
const engine::Color4B kTitleInk{51, 51, 51, 255};
const engine::Color4B kTitleChosen{233, 149, 41, 255};
const char* const kRingName = "Image_ring";

engine::ui::ImageView* circle(const std::string& image, float side, int zOrder) {
    auto* view = engine::ui::ImageView::create("res/UI/" + image + ".png");
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize({side, side});
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition({kCellSide / 2, kCellSide / 2});
    view->setLocalZOrder(zOrder);
    return view;
}

}  // namespace

void PalatteLayer::initUIData() {
    BaseLayer::initUIData();
    titles = refTo<engine::ui::ListView>("ListView_titles");
    swatches = refTo<engine::ui::ListView>("ListView_palette");
    groupIds.clear();
    for (const auto& [id, group] : AssetManager::getInstance()->paletteGroups()) {
        if (id > 0 && !group.colors.empty()) groupIds.push_back(id);
    }
    if (titles) {
        titles->removeAllItems();
        for (std::size_t index = 0; index < groupIds.size(); ++index) {
            const auto& groups = AssetManager::getInstance()->paletteGroups();
            titles->pushBackCustomItem(makeTitle(int(index), groups.at(groupIds[index]).name));
        }
    }
    showPage(page < int(groupIds.size()) ? page : 0);
}

void PalatteLayer::initFromLocalData() {
    if (g_DrawLayer) selectColorByIndex(g_DrawLayer->currentColor().color);
}

Widget* PalatteLayer::makeTitle(int index, const std::string& name) {
    auto* title = engine::ui::Button::create();
    title->setContentSize({kTitleWidth, kTitleHeight});
    title->setTitleText(name);
    title->setTitleFontSize(kTitleFont);
    title->setTitleColor(kTitleInk);
    title->setTag(index);
    title->setCallbackName("onPalatteSelcet");
    title->addClickEventListener([this](Widget* sender) { onButtonClick(sender); });
    return title;
}

Widget* PalatteLayer::makeSwatch(int code) {
    auto* cell = engine::ui::Layout::create();
    cell->setContentSize({kCellSide, kCellSide});
    cell->setTag(code);
    cell->setName("Panel_color");
    cell->setCallbackName("onSelectColor");
    cell->setTouchEnabled(true);
    cell->addClickEventListener([this](Widget* sender) { onButtonClick(sender); });
    auto* ring = circle("swatch_ring", kRingSide, 0);
    ring->setName(kRingName);
    ring->setVisible(false);
    cell->addChild(ring);
    cell->addChild(circle("swatch_edge", kEdgeSide, 1));
    auto* colour = circle("swatch_circle", kSwatchSide, 2);
    colour->setName("Image_color");
    const Color3B first = AssetManager::getInstance()->getPaletteDataByIndex(code).color1;
    colour->setColor({first.r, first.g, first.b});
    cell->addChild(colour);
    return cell;
}

void PalatteLayer::showPage(int wanted) {
    page = wanted;
    markTitles();
    if (!swatches) return;
    swatches->removeAllItems();
    if (page < 0 || page >= int(groupIds.size())) return;
    const auto& group = AssetManager::getInstance()->paletteGroups().at(groupIds[page]);
    for (const PaletteData& colour : group.colors) swatches->pushBackCustomItem(makeSwatch(colour.index));
    selectColorByIndex(selectedCode);
}

void PalatteLayer::markTitles() {
    if (!titles) return;
    for (const auto& item : titles->getItems()) {
        if (auto* title = dynamic_cast<engine::ui::Button*>(item.get()))
            title->setTitleColor(title->getTag() == page ? kTitleChosen : kTitleInk);
    }
}

int PalatteLayer::getFirtstColor() const {
    const auto& groups = AssetManager::getInstance()->paletteGroups();
    for (const auto& [id, group] : groups) {
        if (id > 0 && !group.colors.empty()) return group.colors.front().index;
    }
    return kFallbackColour;
}

void PalatteLayer::selectColorByIndex(int code) {
    selectedCode = code;
    if (!swatches) return;
    for (const auto& item : swatches->getItems()) {
        Widget* cell = item.get();
        if (auto* ring = findInUI(kRingName, cell)) ring->setVisible(cell->getTag() == code);
    }
}

void PalatteLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelectColor") {
        const int code = button->getTag();
        if (purpose == PalettePurpose::LineColour) {
            DrawManager::getInstance().engine().setLineColor(code);
            selectColorByIndex(code);
            if (g_DrawLayer) g_DrawLayer->updateCanvas();
        } else if (g_DrawLayer) {
            // The brush stays; the colour is the palette's own pair at its own light.
            ColorInfo colour = g_DrawLayer->currentColor();
            colour.color = code;
            colour.bright = 0;
            colour.color_additional = 0;
            DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Colour;
            g_DrawLayer->setCurrentColor(colour);
        }
    } else if (name == "onPalatteSelcet") {
        if (button->getTag() != page) showPage(button->getTag());
    } else if (name == "onHide") {
        if (g_DrawLayer) g_DrawLayer->showPanel(DrawPanel::None);
    }
}
