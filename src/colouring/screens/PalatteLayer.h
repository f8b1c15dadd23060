#pragma once
// The palette panel under the colouring screen: a strip of page titles over pages of colour cells,
// one page per palette group of the content tables, eight cells to a row. A tapped cell becomes the
// screen's current colour, and the cell of the current colour wears the selection marker. For the
// line colour the first page gains a row of the fixed line colours. An activity may narrow the
// pages. The first title opens the custom colour editor, where the player mixes colours of their
// own. Four colours tapped in a row may form one of the build's hidden codes.
#include <map>
#include <vector>

#include "colouring/CustomColourMix.h"
#include "colouring/screens/PaletteCodes.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
class PageView;
class Slider;
}  // namespace engine::ui

// What a tapped cell sets: the colour of regions, or the line colour.
enum class PalettePurpose { RegionColour = 0, LineColour = 1 };

class PalatteLayer : public BaseLayer {
  public:
    // The code the colouring screen starts with when the palette has no page.
    static constexpr int kFallbackColour = 101;
    static constexpr int kCellsPerRow = 8;
    // The row template's tag.
    static constexpr int kRowTag = 4000;

    static PalatteLayer* create() { return engine::create<PalatteLayer>(); }

    std::string getLayerName() const override { return "PalatteLayer"; }
    bool isBackClickable() const override { return false; }
    void update(float delta) override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onWidgetEventRef(Widget* sender, int event) override;
    // Panels of the colouring screen rise into place instead of sliding in.
    void moveIn() override {}

    // The colour the colouring screen starts with: the first of the first page it may use, or 101.
    int getFirtstColor() const;
    // Puts the marker on the cell whose tag is the code; without one no cell is selected.
    void selectColorByIndex(int code);
    int selectedColor() const { return selectedCode; }
    // Paints a cell or the marker with a colour code (99 is white, the see-through line colour).
    void setButtonColor(Widget* button, int code);
    // Moves the marker onto a cell and plays its effect, unless the cell is already the marked one.
    void setButtonColorSelected(Widget* button);
    // Highlights the title at that place of the strip (0 the custom title) and keeps it in view.
    void updatePalatterByIndex(int index);
    int titleIndex() const { return currentTitle; }
    // Turns to the page of that palette position (from 0); a page that an activity took away is not
    // shown, and the call does nothing.
    void showPage(int position, bool animated = false);
    // The palette position of the page shown.
    int currentPage() const;
    // The positions of the pages the panel offers now: every palette page, or those an activity allows.
    const std::vector<int>& shownPages() const { return allowedPages; }
    // The colours a picture's lines may take; 99 leaves them see-through.
    static const std::vector<int>& lineColours();
    // The codes the four tapped colours are checked against (the build's, unless a test sets others).
    void setHiddenCodes(const PaletteCodes& codes) { hiddenCodes = codes; }
    const std::vector<int>& tappedColours() const { return hiddenCodes.tapped(); }

    PalettePurpose purpose = PalettePurpose::RegionColour;

    // --- the custom colour editor ---
    // The title that opens the editor.
    static constexpr int kCustomTitleTag = 1000;
    static constexpr int kCustomSlotCount = 6;
    // Shows the editor in place of the swatches, or the reverse.
    void setCustomLayer(bool show);
    bool customShown() const;
    // Which colour the sliders edit: 1, or 2 in gradient mode.
    void setCustomColorSelect(int which);
    void setCustomColorMode(int mode);
    // Takes the editor's colours from a colour; with `setMode` the mode follows them.
    void setCustomDataByColor(const ColorInfo& colour, bool setMode);
    // The sliders follow the edited colour, and the reverse.
    void onCustomSliderChange();
    void setCustomDataBySlider();
    // Repaints the editor and applies its colour to the colouring screen and the selected slot.
    void onCustomUIChange();
    // Swaps a gradient's colours (after the balls have merged).
    void onSwitchCustomColor();
    void setButtonCustomColor(Widget* button, const Color3B& first, const Color3B& second);
    // The selection effect on the slot marker; without animation it just shows the frame.
    void setButtonColorSelectedEffect(Widget* marker, bool withoutAnimation);
    // One slider's look applied to a colour: hue from x percent (type 0), saturation (1) or value
    // (2) from x as a share.
    static Color3B adjustColorWithSlider(const Color3B& colour, float x, int type);
    int GetPageViewMainHeight() const;
    int selectedCustomSlot() const { return customSlot; }
    const CustomColourMix& customMix() const { return mix; }

  private:
    void buildCustomSlots();
    void applyCustomSlot();
    void onSelectSlot(Widget* button);
    void onCustomModeTapped(CustomMode mode);
    void openCustomEditor(Widget* title);
    void buildPages();
    Widget* makeTitle(int tag, const std::string& name, int imageRow);
    Widget* makeCell(int code, int column);
    Widget* makeRow();
    void onColourTapped(int code);
    void runHiddenCode(const PaletteCodes::Hit& hit);
    void onPageTurn(int step);
    // Each arrow shows while there is a page on its side.
    void refreshArrows();
    void refreshTitles();
    // The strip place of the title that belongs to what the panel shows.
    int wantedTitle() const;
    // Shows the pages of those palette positions; the page shown stays when it is among them.
    void placePages(const std::vector<int>& positions);
    void setLineRowShown(bool shown);
    void arbitrateTouch(Widget* sender, engine::ui::TouchEventType type);
    void customSwipe(Widget* sender, engine::ui::TouchEventType type);
    Widget* findCell(int code) const;
    engine::ui::ListView* firstShownList() const;
    // The positions (from 0) of the pages the open work may use.
    std::vector<int> pagesForWork() const;

    UiRef<engine::ui::PageView> pageView;
    UiRef<engine::ui::ListView> titleStrip;
    engine::RefPtr<Widget> pageTemplate;
    engine::RefPtr<Widget> rowTemplate;
    engine::RefPtr<Widget> cellTemplate;
    engine::RefPtr<Widget> titleTemplate;
    engine::RefPtr<Widget> marker;
    engine::RefPtr<Widget> lineRow;
    engine::RefPtr<Widget> customTitle;
    std::vector<engine::RefPtr<Widget>> pages;       // every palette page, in palette order
    std::vector<engine::ui::ListView*> pageLists;    // the cell list of each page, in palette order
    std::vector<engine::RefPtr<Widget>> pageTitles;  // the title of each page, in palette order
    std::vector<int> firstColours;
    std::vector<int> allowedPages;  // palette positions of the pages in the page view
    int selectedCode = -1;
    engine::RefPtr<Widget> selectedButton;
    int currentTitle = -1;
    engine::Vec2 touchStart;
    bool touchMoved = false;
    PaletteCodes hiddenCodes = PaletteCodes::fromBuild();

    CustomColourMix mix;
    int customSlot = 0;
    UiRef<Widget> customPage;
    UiRef<Widget> slotMarker;
    UiRef<engine::ui::ListView> slotList;
    UiRef<engine::ui::Slider> hueSlider;
    UiRef<engine::ui::Slider> saturationSlider;
    UiRef<engine::ui::Slider> valueSlider;
    bool swapRunning = false;
};

extern PalatteLayer* g_PalatteLayer;
