/*
 * Builds and runs the colour palette of the painting screen: pages of colour cells, a strip of
 * page titles, a row of line colours and the marker on the chosen cell. initUIData clones
 * everything from template widgets once; initFromLocalData then fits it to the current activity
 * and purpose at an opening. Page positions index pages, pageTitles and pageLists, while
 * allowedPages maps the page view's own indexes to those positions. Cell buttons carry their
 * colour code as tag, which taps and the marker search read back. update keeps the title highlight
 * and arrows in step with the page view.
 */
#include "colouring/screens/PalatteLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

// Null until the registration below runs its lambda, which stores the layer here as it creates it.
PalatteLayer* g_PalatteLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 5, "g_PalatteLayer",
                                      [] { return g_PalatteLayer = PalatteLayer::create(); });

// The title images: row 1 the ground, row 2 the highlight; entry 0 is the custom title's, entry n
// the n-th palette page's.
constexpr std::size_t kTitleImageCount = 10;
constexpr std::array<std::array<const char*, kTitleImageCount>, 2> kTitleImages = {{
    {"res/UI/Painting_colpalette_but_01free.png", "res/UI/Painting_colpalette_but_01JD.png",
     "res/UI/Painting_colpalette_but_01GCH.png", "res/UI/Painting_colpalette_but_01ACH.png",
     "res/UI/Painting_colpalette_but_01NJ.png", "res/UI/Painting_colpalette_but_01XQX.png",
     "res/UI/Painting_colpalette_but_01HA.png", "res/UI/Painting_colpalette_but_01YL.png",
     "res/UI/Painting_colpalette_but_01ZY.png", "res/UI/Painting_colpalette_but_01HB.png"},
    {"res/UI/Painting_colpalette_but_02free.png", "res/UI/Painting_colpalette_but_02JD.png",
     "res/UI/Painting_colpalette_but_02GCH.png", "res/UI/Painting_colpalette_but_02ACH.png",
     "res/UI/Painting_colpalette_but_02NJ.png", "res/UI/Painting_colpalette_but_02XQX.png",
     "res/UI/Painting_colpalette_but_02HA.png", "res/UI/Painting_colpalette_but_02YL.png",
     "res/UI/Painting_colpalette_but_02ZY.png", "res/UI/Painting_colpalette_but_02HB.png"},
}};
constexpr std::size_t kGroundRow = 0;
constexpr std::size_t kHighlightRow = 1;

constexpr int kDefaultLineColour = 707;
constexpr int kMsgTipTitle = 242;
constexpr int kMsgLineColourFixed = 1085;
constexpr int kMsgCustomTitle = 750;
constexpr int kMsgSeeThrough = 194;
constexpr int kMarkerZOrder = 10;
constexpr float kTitleFadeSeconds = 0.2f;
constexpr float kTitleScrollSeconds = 0.2f;
// Titles past this place scroll the strip to its end, those up to the lower one to its start.
constexpr int kTitleScrollEnd = 5;
constexpr int kTitleScrollStart = 2;
// A finger must move this far before the page turning and the page's list take it.
constexpr float kGestureDecision = 20.0f;
// The statistics' colour choice: the palette.
constexpr int kChoicePalette = 3;
// What the hidden codes do.
constexpr int kCodeAutoDraw = 1;
constexpr int kCodeSample = 2;
constexpr int kCodeRunRestart = 3;
constexpr int kCodeRun = 4;
constexpr int kCodeExperience = 5;
constexpr int kCodeDebugOff = 6;
constexpr int kExperienceGift = 300;
constexpr int kAutoDrawPalette = 1;
const Color3B kWhite{255, 255, 255};

// The palette data and the widgets use two different Color3B types; this converts from the first
// to the second.
engine::Color3B tint(const Color3B& colour) {
    return {colour.r, colour.g, colour.b};
}

// Accepts a null root, so lookups can be chained without a check at each step.
Widget* findChild(const Widget* root, const std::string& name) {
    return root ? root->findWidget(name) : nullptr;
}

// Does nothing when the named child is absent or is not an ImageView, so a layout may leave it
// out.
void loadImage(Widget* holder, const char* name, const char* path) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(findChild(holder, name))) image->loadTexture(path);
}

}  // namespace

// --- building --------------------------------------------------------------------------------------

void PalatteLayer::bindCallback(const std::string& callbackName, const std::string& callbackType,
                                Widget* widget) {
    BaseLayer::bindCallback(callbackName, callbackType, widget);
    // Every bound widget also reports its touches, so that the pages can tell a turn from a scroll.
    if (widget && widget->isTouchEnabled() && callbackType != "Touch")
        widget->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
}

void PalatteLayer::initUIData() {
    BaseLayer::initUIData();
    pageView = refTo<engine::ui::PageView>("PageView_main");
    titleStrip = refTo<engine::ui::ListView>("ListView_palattertitle");
    pageTemplate = findInUI("Panel_palette");
    rowTemplate = findInUI("Panel_line");
    cellTemplate = findInUI("Panel_color");
    marker = findInUI("Button_colorselected");
    titleTemplate = findInUI("Panel_palattertitileitem");
    // The templates leave the screen without cleanup and live on through the members that hold
    // them, because makeRow, makeCell and makeTitle clone them later. All the lookups above come
    // before this detaching.
    for (Widget* part : {cellTemplate.get(), rowTemplate.get(), marker.get(), titleTemplate.get()}) {
        if (part) part->removeFromParentAndCleanup(false);
    }
    if (pageView) pageView->removeAllPages(false);
    if (rowTemplate) rowTemplate->setTag(kRowTag);
    // Cells are placed by column, apart from the layout's rules.
    if (cellTemplate) cellTemplate->setFrameRule({});
    if (marker) {
        marker->setFrameRule({});
        marker->setAnchorPoint({0.5f, 0.5f});
    }
    if (titleStrip) titleStrip->removeAllItems();
    // No title is highlighted yet. With -1 here, the updatePalatterByIndex(0) below counts as a
    // change and fades in the first title.
    currentTitle = -1;
    customSlot = 0;
    buildPages();
    updatePalatterByIndex(0);

    // The line colours: one row, placed into the first page while the line colour is chosen.
    lineRow = makeRow();
    if (lineRow) {
        const std::vector<int>& codes = lineColours();
        for (std::size_t column = 0; column < codes.size(); ++column)
            lineRow->addChild(makeCell(codes[column], int(column)));
    }
    buildCustomSlots();
    // Needs the cells from buildPages: a code without a cell would leave the palette with no
    // selection.
    selectColorByIndex(kFallbackColour);
    if (Widget* left = findInUI("Button_left")) left->setVisible(false);
    purpose = PalettePurpose::RegionColour;
    setCustomLayer(false);
}

// Fills the per-page vectors side by side, so that one position names a page's widget, title and
// list. Positions run from 0 over the groups that are kept, not over the group ids: if groups 1, 2
// and 3 exist and 2 has no colours, group 3 stands at position 1. Without the four templates it
// returns with these vectors empty.
void PalatteLayer::buildPages() {
    pages.clear();
    pageLists.clear();
    pageTitles.clear();
    firstColours.clear();
    if (!titleTemplate || !pageTemplate || !rowTemplate || !cellTemplate) return;
    customTitle = makeTitle(kCustomTitleTag, getMessage(kMsgCustomTitle), 0);
    // The badge shows until openCustomEditor has run once and saved the setting.
    if (Widget* badge = findChild(customTitle.get(), "Image_new"))
        badge->setVisible(!SaveManager::getInstance()->setting.isUsedCustomPalatte);
    if (titleStrip) titleStrip->pushBackCustomItem(customTitle.get());

    int number = 0;
    for (const auto& [id, group] : AssetManager::getInstance()->paletteGroups()) {
        if (id <= 0 || group.colors.empty()) continue;
        ++number;
        // number counts from 1 because image entry 0 belongs to the custom title; the tag is the
        // page position, one less. The first kept page thus gets tag 0 and image entry 1.
        engine::RefPtr<Widget> title = makeTitle(number - 1, group.name, number);
        pageTitles.push_back(title);
        if (titleStrip) titleStrip->pushBackCustomItem(title.get());

        engine::RefPtr<Widget> page(pageTemplate->clone());
        setTextHelper("name", group.name, false, page.get());
        pages.push_back(page);
        if (pageView) pageView->addPage(page.get());
        auto* list = dynamic_cast<engine::ui::ListView*>(findChild(page.get(), "ListView_palette"));
        // A page without a list still stores its null here, so pageLists keeps the same positions
        // as pages. Users of pageLists therefore check for null.
        pageLists.push_back(list);
        if (!list) continue;
        list->removeAllItems();
        Widget* row = nullptr;
        for (std::size_t k = 0; k < group.colors.size(); ++k) {
            const int column = int(k) % kCellsPerRow;
            // Column 0 comes up at k = 0, so row is set before the first cell is added, and again
            // after every kCellsPerRow colours. The last row may be shorter.
            if (column == 0) {
                row = makeRow();
                list->pushBackCustomItem(row);
            }
            row->addChild(makeCell(group.colors[k].index, column));
        }
        firstColours.push_back(group.colors.front().index);
    }
    // Starts with all pages allowed, in order, which matches what was just added to the page view.
    // placePages replaces this list when an activity narrows it.
    allowedPages.clear();
    for (int position = 0; position < int(pages.size()); ++position) allowedPages.push_back(position);
}

Widget* PalatteLayer::makeTitle(int tag, const std::string& name, int imageRow) {
    Widget* title = titleTemplate->clone();
    setTextHelper("palattername", name, false, title);
    // The tag sits on the button inside the title, since onButtonClick receives that button. It
    // holds a page position or kCustomTitleTag, not a place in the strip, so it stays right when
    // the strip is rearranged.
    if (Widget* button = findChild(title, "Button_palatteselcet")) button->setTag(tag);
    // The table holds images for nine pages; a page past them keeps the template's.
    if (imageRow >= 0 && std::size_t(imageRow) < kTitleImageCount) {
        loadImage(title, "Image_palatteselcet", kTitleImages[kHighlightRow][std::size_t(imageRow)]);
        loadImage(title, "Image_bg", kTitleImages[kGroundRow][std::size_t(imageRow)]);
    }
    // The highlight starts transparent and is made visible through its opacity by
    // updatePalatterByIndex.
    if (Widget* highlight = findChild(title, "Image_palatteselcet")) highlight->setOpacity(0);
    return title;
}

// The clone's own children are dropped, so the row starts empty whatever the template contains.
// Returns null without a template.
Widget* PalatteLayer::makeRow() {
    if (!rowTemplate) return nullptr;
    Widget* row = rowTemplate->clone();
    row->removeAllChildrenWithCleanup(true);
    row->setTag(kRowTag);
    return row;
}

Widget* PalatteLayer::makeCell(int code, int column) {
    Widget* cell = cellTemplate->clone();
    cell->setFrameRule({});
    cell->setAnchorPoint({0, 0});
    // Cells stand edge to edge from the left: column 0 at x = 0, column 3 at three cell widths.
    // The cleared frame rule above keeps the layout from moving them.
    cell->setPosition({float(column) * cellTemplate->getContentSize().width, 0});
    setButtonColor(findChild(cell, "Button_color"), code);
    return cell;
}

// Paints a button for a colour code and stores the code as its tag, which findCell and
// onButtonClick rely on. It serves the cells and the marker alike, as both have the same named
// images inside.
void PalatteLayer::setButtonColor(Widget* button, int code) {
    if (!button) return;
    button->setTag(code);
    Color3B first = kWhite;
    Color3B second = kWhite;
    // The hollow code skips the palette lookup and stays white in both halves; its label tells it
    // apart from a real white.
    if (code != kColorHollow) {
        const PaletteData data = AssetManager::getInstance()->getPaletteDataByIndex(code);
        first = data.color1;
        second = data.color2;
    }
    if (Widget* image = findChild(button, "Image_p_color_1")) image->setColor(tint(first));
    if (Widget* image = findChild(button, "Image_p_color_2")) {
        image->setColor(tint(second));
        // A palette entry with two equal colours is a plain one, so the second image is hidden;
        // with different colours both show.
        image->setVisible(!(first == second));
    }
    if (auto* label = dynamic_cast<engine::ui::Text*>(findChild(button, "Text_index"))) {
        // Hidden first because the button may be the marker, which is repainted for one code after
        // another and could still show the last label. In debug the number appears, but for the
        // hollow code the see-through text below replaces it.
        label->setVisible(false);
        if (DataManager::getInstance()->debug) {
            label->setString(std::to_string(code));
            label->setVisible(true);
        }
        if (code == kColorHollow) {
            label->setString(getMessage(kMsgSeeThrough));
            label->setVisible(true);
        }
    }
}

// --- opening ---------------------------------------------------------------------------------------

std::vector<int> PalatteLayer::pagesForWork() const {
    std::vector<int> positions;
    const DrawManager& manager = DrawManager::getInstance();
    const std::vector<int>& allowed = manager.currentActivity.rule_colorpelette;
    const bool narrowed = manager.inActivity && !allowed.empty();
    for (int position = 0; position < int(pages.size()); ++position) {
        // The activity names its pages from 1.
        if (!narrowed || std::find(allowed.begin(), allowed.end(), position + 1) != allowed.end())
            positions.push_back(position);
    }
    return positions;
}

void PalatteLayer::placePages(const std::vector<int>& positions) {
    // Must be read before allowedPages changes, since currentPage translates the view's index
    // through that list.
    const int shownBefore = currentPage();
    allowedPages = positions;
    if (!pageView) return;
    // Pages are taken out without cleanup and stay alive in pages, so they can be added again
    // later.
    pageView->removeAllPages(false);
    for (int position : allowedPages) pageView->addPage(pages[std::size_t(position)].get());
    const auto kept = std::find(allowedPages.begin(), allowedPages.end(), shownBefore);
    // The page shown before stays in view if it is still allowed. Turning from {0, 1, 2} to {0, 2}
    // with position 2 shown moves the view from index 2 to index 1; if the page is gone, index 0
    // is used.
    pageView->setCurrentPageIndex(kept == allowedPages.end() ? 0 : int(kept - allowedPages.begin()));
}

// Rebuilds the strip for the purpose and the allowed pages. It has to run after both are settled,
// as initFromLocalData does, because wantedTitle counts places in the strip from the same two.
void PalatteLayer::refreshTitles() {
    if (!titleStrip) return;
    // The strip holds the custom title and the titles of the pages shown, in page order.
    std::vector<engine::RefPtr<Widget>> items(titleStrip->getItems().begin(), titleStrip->getItems().end());
    for (const auto& item : items) titleStrip->removeChild(item.get(), false);
    if (customTitle) {
        customTitle->setVisible(purpose == PalettePurpose::RegionColour);
        if (purpose == PalettePurpose::RegionColour) titleStrip->pushBackCustomItem(customTitle.get());
    }
    for (int position : allowedPages) titleStrip->pushBackCustomItem(pageTitles[std::size_t(position)].get());
    titleStrip->forceDoLayout();
    // The highlight follows the strip's new order.
    const int wanted = wantedTitle();
    // The old index belongs to the former order and could name another title now. Resetting it
    // keeps updatePalatterByIndex from fading out the wrong highlight and makes it fade in the
    // wanted one.
    currentTitle = -1;
    for (const auto& item : titleStrip->getItems()) {
        if (Widget* highlight = findChild(item.get(), "Image_palatteselcet")) {
            // A fade still running would go on changing the opacity after it is set to 0.
            highlight->stopAllActions();
            highlight->setOpacity(0);
        }
    }
    updatePalatterByIndex(wanted);
}

// Turns the view's page index into a place in the strip. While region colours are chosen, page
// index 2 is title 3, as the custom title takes place 0; for line colours it is title 2. A hidden
// page view gives 0.
int PalatteLayer::wantedTitle() const {
    if (!pageView || !pageView->isVisible()) return 0;
    // The strip's first title is the custom one only while colours of regions are chosen.
    return pageView->getCurrentPageIndex() + (purpose == PalettePurpose::RegionColour ? 1 : 0);
}

// Brings the palette in line with the activity and the purpose. Pages are placed first, because
// the line row goes into the first allowed page; the row is shown or hidden next, because findCell
// prefers its cells; only then is the colour selected, and the titles follow last.
void PalatteLayer::initFromLocalData() {
    if (pageView) pageView->stopAutoScroll();
    // An activity may narrow the pages; without that rule every page is back.
    const std::vector<int> wanted = pagesForWork();
    // The page count is compared as well, so that a view whose pages no longer match the list in
    // number is filled again even when the list itself is unchanged.
    if (wanted != allowedPages || (pageView && pageView->getPageCount() != int(wanted.size()))) {
        placePages(wanted);
    }
    if (purpose == PalettePurpose::RegionColour) {
        // Has to come before the selection below: while the row is in a list, a code found in both
        // places would be marked there instead of on its page.
        setLineRowShown(false);
        if (Widget* bar = findInUI("Panel_buttom")) bar->setVisible(false);
        if (g_DrawLayer) selectColorByIndex(g_DrawLayer->currentColor().color);
    } else {
        setCustomLayer(false);
        setLineRowShown(true);
        const CanvasMap& canvas = DrawManager::getInstance().engine().canvas();
        const auto line = canvas.find(kLineLayerIndex);
        // A canvas without a line layer, or with no colour on it, counts as having the default
        // 707, which is the first code in lineColours and so has a cell to mark.
        const int lineColour = line == canvas.end() || line->second.color == kColorNone ? kDefaultLineColour
                                                                                        : line->second.color;
        // The line colours lead the first page, which comes into view.
        if (pageView && pageView->getPageCount() > 0) pageView->setCurrentPageIndex(0);
        selectColorByIndex(lineColour);
        if (Widget* bar = findInUI("Panel_buttom")) bar->setVisible(true);
    }
    refreshTitles();
    // Taps from an earlier opening do not count towards a code.
    hiddenCodes.clear();
}

engine::ui::ListView* PalatteLayer::firstShownList() const {
    return allowedPages.empty() ? nullptr : pageLists[std::size_t(allowedPages.front())];
}

// Moves the line row into the first allowed page's list or takes it out. The row is in one list at
// a time, and hiding is the same as wanting no list.
void PalatteLayer::setLineRowShown(bool shown) {
    if (!lineRow) return;
    // The row's direct parent is the list's inner container, so the list itself is one level
    // further up. A row without a parent has no holder.
    auto* holder = lineRow->getParent()
                       ? dynamic_cast<engine::ui::ListView*>(lineRow->getParent()->getParent())
                       : nullptr;
    engine::ui::ListView* wanted = shown ? firstShownList() : nullptr;
    // Also covers a change of the first page: the row leaves the old list here, without cleanup,
    // and having no parent then lets the next step insert it into the new one. If it already
    // stands in the wanted list, nothing moves.
    if (holder && holder != wanted) {
        holder->removeChild(lineRow.get(), false);
        holder->forceDoLayout();
    }
    if (wanted && lineRow->getParent() == nullptr) {
        wanted->insertCustomItem(lineRow.get(), 0);
        wanted->forceDoLayout();
        // The row goes in above the page's own rows, so a list scrolled down would not show it.
        wanted->jumpToTop();
    } else if (!shown) {
        for (engine::ui::ListView* list : pageLists)
            if (list) list->forceDoLayout();
    }
}

const std::vector<int>& PalatteLayer::lineColours() {
    static const std::vector<int> codes = {707, 701, 242, 438, 455, 231, 437, kColorHollow};
    return codes;
}

// Asks pagesForWork anew instead of reading allowedPages, so the answer fits the current activity
// even before initFromLocalData has placed its pages. With no page to use it gives
// kFallbackColour.
int PalatteLayer::getFirtstColor() const {
    const std::vector<int> positions = pagesForWork();
    if (positions.empty() || std::size_t(positions.front()) >= firstColours.size()) return kFallbackColour;
    return firstColours[std::size_t(positions.front())];
}

// --- the marker ------------------------------------------------------------------------------------

Widget* PalatteLayer::findCell(int code) const {
    auto inRow = [code](Widget* row) -> Widget* {
        if (!row) return nullptr;
        for (const auto& cell : row->getChildren()) {
            Widget* button = findChild(dynamic_cast<Widget*>(cell.get()), "Button_color");
            if (button && button->getTag() == code) return button;
        }
        return nullptr;
    };
    // The line colours first while they are shown: their codes may also stand on a page.
    if (lineRow && lineRow->getParent())
        if (Widget* found = inRow(lineRow.get())) return found;
    for (int position : allowedPages) {
        engine::ui::ListView* list = pageLists[std::size_t(position)];
        if (!list) continue;
        for (const auto& row : list->getItems()) {
            // While shown, the line row is itself an item of the first list and has been searched
            // already.
            if (row == lineRow) continue;
            if (Widget* found = inRow(row.get())) return found;
        }
    }
    return nullptr;
}

// Moves the selection to the cell with this code. The former button is made bright again before
// anything else, so one button at most stays unlit, and choosing the same cell twice ends in the
// same state. A code without a cell takes the marker away and sets selectedCode to -1.
void PalatteLayer::selectColorByIndex(int code) {
    Widget* found = findCell(code);
    if (selectedButton) selectedButton->setBright(true);
    if (!found) {
        if (marker && marker->getParent()) marker->removeFromParentAndCleanup(false);
        selectedButton = nullptr;
        selectedCode = -1;
        return;
    }
    found->setBright(false);
    selectedButton = found;
    setButtonColorSelected(found);
    selectedCode = code;
}

void PalatteLayer::setButtonColorSelected(Widget* button) {
    if (!button || !marker) return;
    auto* cell = dynamic_cast<Widget*>(button->getParent());
    if (!cell) return;
    if (marker->getParent() != cell) {
        // This extra reference holds the marker while it has no parent between the two cells.
        engine::RefPtr<Widget> kept(marker);
        marker->removeFromParentAndCleanup(false);
        cell->addChild(marker.get(), kMarkerZOrder);
    }
    const engine::Size size = cell->getContentSize();
    marker->setPosition({size.width / 2, size.height / 2});
    // Compared before setButtonColor overwrites the marker's tag; afterwards the two tags would be
    // equal in every case.
    const bool sameCode = marker->getTag() == button->getTag();
    setButtonColor(marker.get(), button->getTag());
    setButtonColorSelectedEffect(marker.get(), sameCode);
}

// --- titles and pages ------------------------------------------------------------------------------

void PalatteLayer::updatePalatterByIndex(int index) {
    if (!titleStrip) return;
    const auto& items = titleStrip->getItems();
    if (index != currentTitle) {
        auto highlightOf = [&items](int at) -> Widget* {
            return at >= 0 && at < int(items.size())
                       ? findChild(items[std::size_t(at)].get(), "Image_palatteselcet")
                       : nullptr;
        };
        if (Widget* old = highlightOf(currentTitle)) {
            // Stopping the running fade and setting the start opacity lets quick page turns begin
            // cleanly, without two fades working on one highlight.
            old->stopAllActions();
            old->setVisible(true);
            old->setOpacity(255);
            old->runAction(engine::FadeTo::create(kTitleFadeSeconds, 0));
        }
        if (Widget* next = highlightOf(index)) {
            next->stopAllActions();
            next->setVisible(true);
            next->setOpacity(0);
            next->runAction(engine::FadeTo::create(kTitleFadeSeconds, 255));
        }
        currentTitle = index;
    }
    // Title 6 and later scroll to the end, titles 0 to 2 to the start. Titles 3 to 5 leave the
    // strip where it is.
    if (currentTitle > kTitleScrollEnd) {
        titleStrip->scrollToRight(kTitleScrollSeconds);
    } else if (currentTitle <= kTitleScrollStart) {
        titleStrip->scrollToLeft(kTitleScrollSeconds);
    }
}

void PalatteLayer::update(float delta) {
    BaseLayer::update(delta);
    if (!pageView) return;
    // Comparing the wanted title with the current one here catches page changes from swipes,
    // arrows and titles alike, without each of them having to move the highlight.
    const int wanted = wantedTitle();
    if (wanted != currentTitle) {
        updatePalatterByIndex(wanted);
        // A swipe turns pages too: the arrows follow the page shown.
        refreshArrows();
    }
}

// An arrow shows while there is a page on its side. With four pages, index 0 shows the right one
// alone, index 3 the left one alone; a hidden or empty page view shows neither.
void PalatteLayer::refreshArrows() {
    Widget* left = findInUI("Button_left");
    Widget* right = findInUI("Button_right");
    if (!left || !right) return;
    const bool pagesShown = pageView && pageView->isVisible();
    const int index = pagesShown ? pageView->getCurrentPageIndex() : 0;
    left->setVisible(pagesShown && index > 0);
    right->setVisible(pagesShown && index < pageView->getPageCount() - 1);
}

// Gives a position in pages, not the view's index: with allowedPages {0, 2} and the view at index
// 1 it is 2. The clamp keeps the lookup inside the list, and an empty list gives 0.
int PalatteLayer::currentPage() const {
    if (!pageView || allowedPages.empty()) return allowedPages.empty() ? 0 : allowedPages.front();
    const int index = std::clamp(pageView->getCurrentPageIndex(), 0, int(allowedPages.size()) - 1);
    return allowedPages[std::size_t(index)];
}

// Takes a position in pages and translates it to the view's index. A position that is not allowed
// now is ignored.
void PalatteLayer::showPage(int position, bool animated) {
    const auto found = std::find(allowedPages.begin(), allowedPages.end(), position);
    if (found == allowedPages.end() || !pageView) return;
    const int index = int(found - allowedPages.begin());
    if (animated) {
        pageView->scrollToPage(index);
    } else {
        pageView->setCurrentPageIndex(index);
    }
}

void PalatteLayer::onPageTurn(int step) {
    if (!pageView) return;
    const int index = pageView->getCurrentPageIndex();
    if (step < 0 && index > 0) pageView->scrollToPage(index - 1);
    if (step > 0 && index < pageView->getPageCount() - 1) pageView->scrollToPage(index + 1);
    // The view already names the page it turns to.
    refreshArrows();
}

// --- taps ------------------------------------------------------------------------------------------

void PalatteLayer::openCustomEditor(Widget* title) {
    SaveManager& save = *SaveManager::getInstance();
    if (!save.setting.isUsedCustomPalatte) {
        save.setting.isUsedCustomPalatte = true;
        save.SaveSetting();
        // The tapped widget is the button inside the title, while the badge may hang beside it, so
        // the search starts from the parent when there is one.
        Widget* item = title ? dynamic_cast<Widget*>(title->getParent()) : nullptr;
        if (Widget* badge = findChild(item ? item : title, "Image_new")) badge->setVisible(false);
    }
    setCustomLayer(true);
    applyCustomSlot();
}

// A line colour goes straight to the engine and the canvas, and returns before the hidden codes
// and the statistics. A region colour becomes the draw layer's current colour first and is then
// counted as a step of a hidden code, so entering a code also changes the brush colour.
void PalatteLayer::onColourTapped(int code) {
    if (purpose == PalettePurpose::LineColour) {
        const DrawManager& manager = DrawManager::getInstance();
        // When the activity fixes the line colour, the tap ends in a notice, and both the engine
        // and the marker stay as they were.
        if (manager.inActivity && manager.currentActivity.rule_linecolor != 0) {
            ShowMessageBox(getMessage(kMsgLineColourFixed), getMessage(kMsgTipTitle), kBoxNotice);
            return;
        }
        DrawManager::getInstance().engine().setLineColor(code);
        selectColorByIndex(code);
        if (g_DrawLayer) g_DrawLayer->updateCanvas();
        return;
    }
    if (g_DrawLayer) {
        // The brush stays; the colour is the palette's own pair at its own light.
        ColorInfo colour = g_DrawLayer->currentColor();
        colour.color = code;
        colour.bright = 0;
        colour.color_additional = 0;
        DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Colour;
        g_DrawLayer->setCurrentColor(colour);
    }
    if (const std::optional<PaletteCodes::Hit> hit = hiddenCodes.tap(code)) {
        if (pageView && pageView->getPageCount() > 0) pageView->scrollToPage(0);
        runHiddenCode(*hit);
    }
    UserStatManager::getInstance()->colorChoiceType = kChoicePalette;
}

// Carries out a recognised code. Auto draw and sample need all kCodeLength colours to match, the
// two run codes need a match that is not full, because their fourth colour selects the variant,
// and the remaining two act on either kind.
void PalatteLayer::runHiddenCode(const PaletteCodes::Hit& hit) {
    DrawManager& manager = DrawManager::getInstance();
    const bool full = hit.matches == PaletteCodes::kCodeLength;
    if (full && hit.code == kCodeAutoDraw) {
        manager.engine().autoDraw(kAutoDrawPalette, 0);
        if (g_DrawLayer) g_DrawLayer->updateCanvas();
    } else if (full && hit.code == kCodeSample) {
        manager.restoreWithSampleCanvas();
        if (g_DrawLayer) g_DrawLayer->updateCanvas();
    } else if (hit.code == kCodeExperience) {
        UserStatManager::getInstance()->LevelConvert(kExperienceGift);
    } else if (hit.code == kCodeDebugOff) {
        DataManager::getInstance()->debug = false;
    } else if (!full && (hit.code == kCodeRunRestart || hit.code == kCodeRun) && g_DrawLayer) {
        // The fourth colour names the run's variant.
        const std::optional<AutoColourShow::Moves> run =
            PaletteCodes::variantRun(hiddenCodes.variantOf(hit.fourth));
        // A fourth colour that names no variant gives no run, and nothing starts.
        if (run)
            g_DrawLayer->startAutoCanvas(manager.engine().canvas(), run->path, run->order, run->trails,
                                         run->speed, run->icon, hit.code == kCodeRunRestart);
    }
}

// Dispatches by the callback name given in the layout, not by widget, so cloned cells and titles
// share one branch and are told apart by their tags.
void PalatteLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelectColor") {
        onColourTapped(button->getTag());
    } else if (name == "onPalatteSelcet") {
        if (button->getTag() == kCustomTitleTag) {
            openCustomEditor(button);
            return;
        }
        // Read before the custom layer is closed. Coming from the custom editor the page is set at
        // once; between palette pages the view scrolls.
        const bool wasCustom = customShown();
        setCustomLayer(false);
        if (button->getTag() != currentPage()) showPage(button->getTag(), !wasCustom);
    } else if (name == "onLeft" || name == "onRight") {
        onPageTurn(name == "onLeft" ? -1 : 1);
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

// --- touches ---------------------------------------------------------------------------------------

void PalatteLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    BaseLayer::onButtonTouchRef(sender, type);
    if (!sender) return;
    if (customShown()) {
        customSwipe(sender, type);
    } else {
        arbitrateTouch(sender, type);
    }
}

// Decides once per touch whether the finger turns pages or scrolls the list, so the two never move
// together. A move of (15, 10) is about 18 long and still undecided; (20, 10) is about 22 and goes
// to the pages; (5, 25) goes to the lists, as does an exact diagonal.
void PalatteLayer::arbitrateTouch(Widget* sender, engine::ui::TouchEventType type) {
    using engine::ui::ScrollDirection;
    using engine::ui::TouchEventType;
    auto setLists = [this](ScrollDirection direction) {
        for (engine::ui::ListView* list : pageLists)
            if (list) list->setDirection(direction);
    };
    switch (type) {
        case TouchEventType::Began:
            touchStart = sender->getTouchBeganPosition();
            touchMoved = false;
            // Nothing scrolls until the finger has shown which way it goes.
            setLists(ScrollDirection::None);
            if (pageView) pageView->setScrollingEnabled(false);
            break;
        case TouchEventType::Moved: {
            const engine::Vec2 now = sender->getTouchMovePosition();
            const float dx = now.x - touchStart.x;
            const float dy = now.y - touchStart.y;
            if (!touchMoved && std::hypot(dx, dy) > kGestureDecision) {
                if (std::abs(dx) > std::abs(dy)) {
                    if (pageView) pageView->setScrollingEnabled(true);
                } else {
                    setLists(ScrollDirection::Vertical);
                }
                // Locks the choice until the touch ends, so a finger that changes direction later
                // does not wake the other one.
                touchMoved = true;
            }
            break;
        }
        case TouchEventType::Ended:
        // A cancelled touch must restore both as well, otherwise the lists or the page view would
        // stay locked after it.
        case TouchEventType::Canceled:
            touchMoved = false;
            if (pageView) pageView->setScrollingEnabled(true);
            setLists(ScrollDirection::Vertical);
            break;
    }
}
