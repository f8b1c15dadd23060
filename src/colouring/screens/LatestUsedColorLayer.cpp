/*
 * Shows recent and suggested colours as tappable cells and hands the tapped colour to the drawing
 * screen. initUIData takes the cell templates out of the layout, and initFromLocalData clones them
 * into the two pages. A cell's tag ties it to its entry, to its part names and to the selection:
 * recent cells carry their list index, suggested ones their index raised by kRecommendTagBase. The
 * tab buttons scroll first and then run initFromLocalData again, which takes the selected look
 * away and refreshes the cells.
 */
#include "colouring/screens/LatestUsedColorLayer.h"

#include <functional>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ThemeColours.h"

LatestUsedColorLayer* g_LatestUsedColorLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 5, "g_LatestUsedColorLayer",
                                      [] { return g_LatestUsedColorLayer = LatestUsedColorLayer::create(); });

constexpr int kRecentPage = 0;
constexpr int kCollectPage = 1;
// Tags below this are recent cells, styled through the names ending in 0.
constexpr int kRecentTagLimit = 9;
constexpr const char* kBrushIconFolder = "res/Data/Brushes/Brush_3_icon/";
constexpr float kCellStep = 71.0f;
constexpr float kCellLeft = 0.5f;
constexpr float kCellY = 55.0f;
constexpr float kFlashSeconds = 2.0f;
constexpr int kChoiceRecent = 1;
constexpr int kChoiceRecommended = 2;
constexpr engine::Size kSelectedButton{61, 130};
constexpr engine::Size kSelectedFrame{63, 132};
constexpr engine::Size kPlainButton{61, 105};
constexpr engine::Size kPlainFrame{63, 107};
constexpr const char* kSelectedFrameImage = "res/UI/BG_yangzhangshiyong02.png";
constexpr const char* kPlainFrameImage = "res/UI/BG_yangzhangshiyong01.png";
// The tabs' theme colours: the chosen one white on an accent head, the other in ink on white.
constexpr int kTabInk = 11;
constexpr int kTabChosen = 4;
constexpr int kHeadPlain = 4;
constexpr int kHeadChosen = 7;

engine::Color4B theme(int index) {
    const engine::Color3B colour = getGameLevelColor3B(index);
    return {colour.r, colour.g, colour.b, 255};
}

struct CellNames {
    const char* first;
    const char* second;
    const char* frame;
};

// Recent tags are list indices from 0 and suggested tags start at 109, so the limit of 9 tells
// them apart as long as the recent list holds at most nine colours.
CellNames namesFor(int tag) {
    if (tag < kRecentTagLimit) return {"Button_color0", "Button_color_additional0", "Image_14"};
    return {"Button_color1", "Button_color_additional1", "Image_15"};
}

// Serves as the answer for an index outside the lists and as the blank base of the flash entries,
// which then get just a colour code.
ColorInfo noColour() {
    ColorInfo colour;
    colour.colortype = 0;
    colour.bright = 0;
    colour.color = ColorInfo::kNoColour;
    colour.color_additional = ColorInfo::kNoOwnColours;
    return colour;
}

// The picture's suggested colours; a picture without any gets an empty entry.
const std::vector<ColorInfo>& recommendedOfPicture() {
    auto& table = AssetManager::getInstance()->recommendColors;
    return table[DrawManager::getInstance().pictureId()];
}

}  // namespace

void LatestUsedColorLayer::initUIData() {
    BaseLayer::initUIData();
    pages = refTo<engine::ui::PageView>("PageView_main");
    recentPanel = refTo<Widget>("Panel_latestused");
    collectList = refTo<engine::ui::ListView>("ListView_collect");
    noRecent = findInUI("Text_nolatest");
    recentTemplate = findInUI("Panel_color0");
    collectTemplate = findInUI("Panel_color1");
    spacerTemplate = findInUI("Panel_11");
    for (const engine::RefPtr<Widget>& kept : {noRecent, recentTemplate, collectTemplate, spacerTemplate}) {
        // The members keep their references, so the detached widgets stay alive: the templates for
        // cloning, the notice for being added back when there are no recent colours.
        if (kept) kept->removeFromParentAndCleanup(false);
    }
    // The pages' own widgets keep touches from the canvas below.
    for (Widget* widget : {recentPanel.get(), noRecent.get(), recentTemplate.get(), findInUI("Panel_collect"),
                           static_cast<Widget*>(collectList.get())}) {
        if (widget) widget->setSwallowTouches(true);
    }
    if (recentTemplate) {
        for (const char* name : {"Button_color0", "Button_color_additional0", "Image_14"}) {
            if (Widget* part = recentTemplate->findWidget(name)) part->setSwallowTouches(true);
        }
    }
    if (collectList) {
        collectList->removeAllItems();
        collectList->setTag(kCollectListTag);
    }
    // These values describe cells of the layout just loaded, which has none yet. Clearing
    // collectBuilt makes the next initFromLocalData build the suggested page even when the count
    // is unchanged.
    selected = -1;
    page = kRecentPage;
    recommended.clear();
    collectBuilt = false;
}

void LatestUsedColorLayer::initFromLocalData() {
    // No cell answers to -1, so this takes the selected look off the old cell and leaves
    // `selected` at its tag.
    selectColorByIndex(-1);
    markTabs();
    const std::vector<ColorInfo>& suggested = recommendedOfPicture();
    if (collectList && collectTemplate && spacerTemplate &&
        (!collectBuilt || suggested.size() != recommended.size())) {
        collectBuilt = true;
        recommended = suggested;
        collectList->removeAllItems();
        // A spacer goes in at both ends of the list, so the suggested colour of index 0 is the
        // list's item 1.
        collectList->pushBackCustomItem(spacerTemplate->clone());
        for (std::size_t i = 0; i < recommended.size(); ++i) {
            Widget* cell = collectTemplate->clone();
            // The third suggestion, index 2, gets tag 111; the click handler subtracts 109 again
            // to find the entry.
            const int tag = kRecommendTagBase + int(i);
            cell->setTag(tag);
            tintCell(cell, recommended[i], tag);
            collectList->pushBackCustomItem(cell);
        }
        collectList->pushBackCustomItem(spacerTemplate->clone());
    }
    // Recent tags index this copy and not the saved list, so a shown cell still yields its own
    // colour after the saved list changes, until the next refresh.
    recent = SaveManager::getInstance()->setting.recentColor;
    if (!recentPanel || !recentTemplate) return;
    // The notice is taken out on each refresh, so it has no parent when it is added again below
    // and is gone once there are colours to show.
    if (noRecent) noRecent->removeFromParentAndCleanup(false);
    if (recent.empty()) {
        if (noRecent) recentPanel->addChild(noRecent.get());
        return;
    }
    recentPanel->removeAllChildren();
    const int count = int(recent.size());
    // The newest colour is last in the list and goes leftmost. With three colours, index 2 lands
    // at x 0.5, index 1 at 71.5 and index 0 at 142.5, while each tag stays the list index.
    for (int i = count - 1; i >= 0; --i) {
        Widget* cell = recentTemplate->clone();
        cell->setTag(i);
        cell->setPosition({float(count - 1 - i) * kCellStep + kCellLeft, kCellY});
        tintCell(cell, recent[std::size_t(i)], i);
        recentPanel->addChild(cell);
    }
}

// The tag picks the part names, so it must be the one the cell carries. A part that is missing or
// of another type is skipped.
void LatestUsedColorLayer::tintCell(Widget* cell, const ColorInfo& colour, int tag) const {
    const CellNames names = namesFor(tag);
    const PaletteColor palette = DrawManager::getColorByPaletteIndex(colour.color);
    auto* first = dynamic_cast<engine::ui::Button*>(cell->findWidget(names.first));
    auto* second = dynamic_cast<engine::ui::Button*>(cell->findWidget(names.second));
    if (first) first->setColor({palette.rgb1.r, palette.rgb1.g, palette.rgb1.b});
    if (second) second->setColor({palette.rgb2.r, palette.rgb2.g, palette.rgb2.b});
    // A recent colour shows the brush it was used with.
    if (tag < kRecentTagLimit && first && second) {
        // Brush type 3 gives icon_Brush_3.png for the first half and icon_Brush_3_1.png for the
        // second; a type of 0 or less uses the letter s in place of the number.
        const std::string brush = colour.colortype > 0 ? std::to_string(colour.colortype) : "s";
        const std::string base = std::string(kBrushIconFolder) + "icon_Brush_" + brush;
        // The sizes are read before the images load and put back afterwards, so the cell keeps the
        // layout's measures whatever size the loading sets.
        const engine::Size firstSize = first->getContentSize();
        const engine::Size secondSize = second->getContentSize();
        first->loadTextureNormal(base + ".png");
        first->loadTexturePressed(base + ".png");
        second->loadTextureNormal(base + "_1.png");
        first->setContentSize(firstSize);
        second->setContentSize(secondSize);
    }
}

// Searches the whole tree under the pages, depth first, since the cells of the two pages sit at
// different places. The panel name is checked as well, because other widgets may carry the same
// small number as a tag.
Widget* LatestUsedColorLayer::cellWithTag(int tag) const {
    if (!pages || tag < 0) return nullptr;
    Widget* found = nullptr;
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        for (const auto& child : node->getChildren()) {
            // Ends the loop on each outer level once a deeper call has found the cell, so the
            // first match stands.
            if (found) return;
            auto* widget = dynamic_cast<Widget*>(child.get());
            if (widget && widget->getTag() == tag &&
                (widget->getName() == "Panel_color0" || widget->getName() == "Panel_color1")) {
                found = widget;
                return;
            }
            visit(child.get());
        }
    };
    visit(pages.get());
    return found;
}

void LatestUsedColorLayer::selectColorByIndex(int tag) {
    // The old cell is reset before the new one is marked; in the other order, a second tap on the
    // selected cell would leave it plain.
    if (Widget* old = cellWithTag(selected)) {
        setButtonUnselected(old);
        old->setBright(true);
    }
    if (Widget* cell = cellWithTag(tag)) {
        cell->setBright(false);
        selected = tag;
        setButtonSelected(cell);
    }
}

// Enlarges both colour halves and swaps the frame image, with the part names taken from the cell's
// own tag. setButtonUnselected is the exact reverse, so a part changed here has to be changed back
// there.
void LatestUsedColorLayer::setButtonSelected(Widget* cell) {
    if (!cell) return;
    const CellNames names = namesFor(cell->getTag());
    for (const char* name : {names.first, names.second}) {
        if (Widget* button = cell->findWidget(name)) button->setContentSize(kSelectedButton);
    }
    if (auto* frame = dynamic_cast<engine::ui::ImageView*>(cell->findWidget(names.frame))) {
        frame->loadTexture(kSelectedFrameImage);
        frame->setContentSize(kSelectedFrame);
    }
}

void LatestUsedColorLayer::setButtonUnselected(Widget* cell) {
    const CellNames names = namesFor(cell->getTag());
    for (const char* name : {names.first, names.second}) {
        if (Widget* button = cell->findWidget(name)) button->setContentSize(kPlainButton);
    }
    if (auto* frame = dynamic_cast<engine::ui::ImageView*>(cell->findWidget(names.frame))) {
        frame->loadTexture(kPlainFrameImage);
        frame->setContentSize(kPlainFrame);
    }
}

// Reads `page` alone, so whoever changes the page must set it before calling this.
void LatestUsedColorLayer::markTabs() {
    const bool collect = page == kCollectPage;
    if (auto* tab = findAs<engine::ui::Button>("Button_collect"))
        tab->setTitleColor(theme(collect ? kTabChosen : kTabInk));
    if (auto* tab = findAs<engine::ui::Button>("Button_latestused"))
        tab->setTitleColor(theme(collect ? kTabInk : kTabChosen));
    if (auto* head = findAs<engine::ui::Layout>("Panel_collecthead"))
        head->setBackgroundColor(theme(collect ? kHeadChosen : kHeadPlain));
    if (auto* head = findAs<engine::ui::Layout>("Panel_latestusedhead"))
        head->setBackgroundColor(theme(collect ? kHeadPlain : kHeadChosen));
}

void LatestUsedColorLayer::scrollTo(int wanted) {
    page = wanted;
    markTabs();
    if (pages) pages->scrollToPage(wanted);
}

// Does nothing on the recent page. Otherwise `page` is corrected even when no layout is loaded;
// the tab colours follow at the next markTabs, which initFromLocalData runs.
void LatestUsedColorLayer::updatePagePosition() {
    if (page != kCollectPage) return;
    page = kRecentPage;
    if (getUIRoot() && pages) pages->setCurrentPageIndex(kRecentPage);
}

ColorInfo LatestUsedColorLayer::GetRecentColorInfoByTag(int tag) const {
    if (tag < 0 || tag >= int(recent.size())) return noColour();
    return recent[std::size_t(tag)];
}

// Takes a plain index, not a cell's tag, and looks it up in the open picture's table rather than
// in the copy the cells were built from.
ColorInfo LatestUsedColorLayer::GetRecommendColorInfoByTag(int index) const {
    const std::vector<ColorInfo>& suggested = recommendedOfPicture();
    if (index < 0 || index >= int(suggested.size())) return noColour();
    return suggested[std::size_t(index)];
}

float LatestUsedColorLayer::GetPageViewMainHeight() const {
    return pages ? pages->getContentSize().height : 0;
}

void LatestUsedColorLayer::onButtonClick(Widget* button) {
    if (!button) return;
    // The callback name decides the action, and the button's parent is taken as the cell, because
    // the tag sits on the cell and not on its buttons.
    const std::string& name = button->getCallbackName();
    auto* cell = dynamic_cast<Widget*>(button->getParent());
    if (name == "onLatestUsed") {
        scrollTo(kRecentPage);
        initFromLocalData();
    } else if (name == "onCollect") {
        scrollTo(kCollectPage);
        initFromLocalData();
    } else if (name == "onSelectLatestColor") {
        if (cell && g_DrawLayer) {
            const ColorInfo colour = GetRecentColorInfoByTag(cell->getTag());
            selectColorByIndex(cell->getTag());
            g_DrawLayer->setCurrentColor(colour);
        }
        UserStatManager::getInstance()->colorChoiceType = kChoiceRecent;
    } else if (name == "onSelectCollectColor") {
        if (cell && g_DrawLayer) {
            const ColorInfo colour = GetRecommendColorInfoByTag(cell->getTag() - kRecommendTagBase);
            selectColorByIndex(cell->getTag());
            g_DrawLayer->setCurrentColor(colour);
            // A region flashes when its sample has the same main colour code; the second colour
            // and the brush are not compared. Without a match the canvas is given an empty map.
            CanvasMap flashes;
            ColorInfo flash = noColour();
            flash.color = colour.color;
            for (const auto& [region, sample] : DrawManager::getInstance().sampleCanvas) {
                if (sample.color == colour.color) flashes[region] = flash;
            }
            if (CanvasImageView* view = g_DrawLayer->canvasView())
                view->setFlashCanvas(flashes, kFlashSeconds);
        }
        UserStatManager::getInstance()->colorChoiceType = kChoiceRecommended;
    }
}
