#include "colouring/screens/PalatteLayer.h"

#include <algorithm>

#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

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
const Color3B kWhite{255, 255, 255};
// The title of the line colours, apart from every page's position.
constexpr int kLineTitleTag = 1001;
constexpr int kDefaultLineColour = 707;
constexpr int kMsgTipTitle = 242;
constexpr int kMsgLineColour = 7707;
constexpr int kMsgLineColourFixed = 1085;
constexpr int kMsgCustomTitle = 750;
constexpr float kNewBadgeSide = 16.0f;
constexpr float kNewBadgeInset = 14.0f;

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
    allowedPages = pagesForWork();
    buildCustomSlots();
    buildTitles();
    setCustomLayer(false);
    showPage(page < int(groupIds.size()) ? page : 0);
}

std::vector<int> PalatteLayer::pagesForWork() const {
    std::vector<int> pages;
    const DrawManager& manager = DrawManager::getInstance();
    const std::vector<int>& allowed = manager.currentActivity.rule_colorpelette;
    const bool narrowed = manager.inActivity && !allowed.empty();
    for (int position = 0; position < int(groupIds.size()); ++position) {
        // The activity names its pages from 1.
        if (!narrowed || std::find(allowed.begin(), allowed.end(), position + 1) != allowed.end())
            pages.push_back(position);
    }
    return pages;
}

void PalatteLayer::buildTitles() {
    if (!titles) return;
    titles->removeAllItems();
    Widget* custom = makeTitle(kCustomTitleTag, getMessage(kMsgCustomTitle));
    // A dot marks the editor until it was first opened.
    auto* badge = engine::ui::ImageView::create("res/UI/badge_round.png");
    badge->ignoreContentAdaptWithSize(false);
    badge->setContentSize({kNewBadgeSide, kNewBadgeSide});
    badge->setAnchorPoint({0.5f, 0.5f});
    badge->setPosition({kTitleWidth - kNewBadgeInset, kTitleHeight - kNewBadgeInset});
    badge->setName("Image_new");
    badge->setVisible(!SaveManager::getInstance()->setting.isUsedCustomPalatte);
    custom->addChild(badge);
    titles->pushBackCustomItem(custom);
    const auto& groups = AssetManager::getInstance()->paletteGroups();
    for (int position : allowedPages)
        titles->pushBackCustomItem(makeTitle(position, groups.at(groupIds[position]).name));
}

void PalatteLayer::initFromLocalData() {
    if (purpose == PalettePurpose::LineColour) {
        showLineColours();
        return;
    }
    // The pages follow the open work: an activity may narrow them, and they return without it.
    const std::vector<int> wanted = pagesForWork();
    // The titles are the custom one and one per page.
    if (wanted != allowedPages || (titles && titles->getItems().size() != allowedPages.size() + 1)) {
        allowedPages = wanted;
        buildTitles();
    }
    const bool pageAllowed = std::find(allowedPages.begin(), allowedPages.end(), page) != allowedPages.end();
    showPage(pageAllowed || allowedPages.empty() ? page : allowedPages.front());
    if (g_DrawLayer) selectColorByIndex(g_DrawLayer->currentColor().color);
}

const std::vector<int>& PalatteLayer::lineColours() {
    static const std::vector<int> codes = {707, 701, 242, 438, 455, 231, 437, kColorHollow};
    return codes;
}

void PalatteLayer::showLineColours() {
    setCustomLayer(false);
    if (titles) {
        titles->removeAllItems();
        titles->pushBackCustomItem(makeTitle(kLineTitleTag, getMessage(kMsgLineColour)));
        markTitles();
    }
    if (!swatches) return;
    swatches->removeAllItems();
    for (int code : lineColours()) {
        // A code the palette table lacks cannot be painted, and is left out.
        if (code != kColorHollow && AssetManager::getInstance()->getPaletteDataByIndex(code).index != code)
            continue;
        swatches->pushBackCustomItem(makeSwatch(code));
    }
    const CanvasMap& canvas = DrawManager::getInstance().engine().canvas();
    auto line = canvas.find(kLineLayerIndex);
    selectColorByIndex(line == canvas.end() || line->second.color == kColorNone ? kDefaultLineColour
                                                                                : line->second.color);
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
    const PaletteData data = AssetManager::getInstance()->getPaletteDataByIndex(code);
    // The see-through line colour shows as white, like paper.
    const Color3B first = code == kColorHollow ? kWhite : data.color1;
    const Color3B second = code == kColorHollow ? kWhite : data.color2;
    colour->setColor({first.r, first.g, first.b});
    cell->addChild(colour);
    if (first.r != second.r || first.g != second.g || first.b != second.b) {
        // A gradient's second colour fills the swatch's lower half.
        auto* half = circle("swatch_half", kSwatchSide, 3);
        half->setName("Image_color2");
        half->setColor({second.r, second.g, second.b});
        cell->addChild(half);
    }
    return cell;
}

void PalatteLayer::showPage(int wanted) {
    if (std::find(allowedPages.begin(), allowedPages.end(), wanted) == allowedPages.end()) return;
    page = wanted;
    markTitles();
    if (!swatches) return;
    swatches->removeAllItems();
    if (page < 0 || page >= int(groupIds.size())) return;
    const auto& group = AssetManager::getInstance()->paletteGroups().at(groupIds[page]);
    for (const PaletteData& colour : group.colors) swatches->pushBackCustomItem(makeSwatch(colour.index));
    selectColorByIndex(selectedCode);
}

bool PalatteLayer::markedTitle(int tag) const {
    if (tag == kCustomTitleTag) return customShown();
    return tag == page && !customShown();
}

void PalatteLayer::markTitles() {
    if (!titles) return;
    for (const auto& item : titles->getItems()) {
        if (auto* title = dynamic_cast<engine::ui::Button*>(item.get()))
            title->setTitleColor(markedTitle(title->getTag()) ? kTitleChosen : kTitleInk);
    }
}

int PalatteLayer::getFirtstColor() const {
    const auto& groups = AssetManager::getInstance()->paletteGroups();
    const std::vector<int> pages = pagesForWork();
    if (pages.empty() || pages.front() >= int(groupIds.size())) return kFallbackColour;
    return groups.at(groupIds[pages.front()]).colors.front().index;
}

void PalatteLayer::selectColorByIndex(int code) {
    selectedCode = code;
    if (!swatches) return;
    for (const auto& item : swatches->getItems()) {
        Widget* cell = item.get();
        if (auto* ring = findInUI(kRingName, cell)) ring->setVisible(cell->getTag() == code);
    }
}

void PalatteLayer::openCustomEditor(Widget* title) {
    SaveManager& save = *SaveManager::getInstance();
    if (!save.setting.isUsedCustomPalatte) {
        save.setting.isUsedCustomPalatte = true;
        save.SaveSetting();
        if (Widget* badge = findInUI("Image_new", title)) badge->setVisible(false);
    }
    setCustomLayer(true);
    applyCustomSlot();
}

void PalatteLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelectColor") {
        const int code = button->getTag();
        if (purpose == PalettePurpose::LineColour) {
            const DrawManager& manager = DrawManager::getInstance();
            if (manager.inActivity && manager.currentActivity.rule_linecolor != 0) {
                ShowMessageBox(getMessage(kMsgLineColourFixed), getMessage(kMsgTipTitle), kBoxNotice);
                return;
            }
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
        if (purpose != PalettePurpose::RegionColour) return;
        if (button->getTag() == kCustomTitleTag) {
            openCustomEditor(button);
            return;
        }
        const bool wasCustom = customShown();
        if (wasCustom) setCustomLayer(false);
        if (button->getTag() != page) showPage(button->getTag());
        markTitles();
    } else if (name == "onSelectSlot") {
        onSelectSlot(button);
    } else if (name == "onColorMode1" || name == "onColorMode2") {
        onCustomModeTapped(name == "onColorMode2" ? CustomMode::Gradient : CustomMode::Single);
    } else if (name == "onSelectC1" || name == "onSelectC2") {
        setCustomColorSelect(name == "onSelectC2" ? 2 : 1);
        if (g_DrawLayer) setCustomDataByColor(g_DrawLayer->currentColor(), false);
        onCustomSliderChange();
        onCustomUIChange();
    } else if (name == "onHide") {
        if (g_DrawLayer) g_DrawLayer->showPanel(DrawPanel::None);
    }
}
