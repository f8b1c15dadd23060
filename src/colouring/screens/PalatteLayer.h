#pragma once
// The palette panel under the colouring screen: one tab per palette page of the content tables and
// a row of large round swatches for the page shown (a gradient shows both its colours). A tapped
// swatch becomes the screen's current colour; the swatch of the current colour wears a ring. For
// the line colour the panel shows the fixed line colours instead. An activity may narrow the pages.
// Its first title opens the custom colour editor, where the player mixes colours of their own.
#include <map>
#include <vector>

#include "colouring/CustomColourMix.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
class Slider;
}  // namespace engine::ui

// What a tapped swatch sets: the colour of regions, or the line colour.
enum class PalettePurpose { RegionColour = 0, LineColour = 1 };

class PalatteLayer : public BaseLayer {
  public:
    // The code the colouring screen starts with when the palette has no page.
    static constexpr int kFallbackColour = 101;

    static PalatteLayer* create() { return engine::create<PalatteLayer>(); }

    std::string getLayerName() const override { return "PalatteLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onWidgetEventRef(Widget* sender, int event) override;
    // Panels of the colouring screen rise into place instead of sliding in.
    void moveIn() override {}

    // The colour the colouring screen starts with: the first of the first page, or 101.
    int getFirtstColor() const;
    // Rings the swatch whose tag is the code; without one no swatch is ringed.
    void selectColorByIndex(int code);
    int selectedColor() const { return selectedCode; }
    // Turns to the page of that position (from 0) in the palette's page order; a page that an
    // activity took away is not shown.
    void showPage(int page);
    int currentPage() const { return page; }
    // The pages the panel offers now: every palette page, or those an activity allows.
    const std::vector<int>& shownPages() const { return allowedPages; }
    // The colours a picture's lines may take; 99 leaves them see-through.
    static const std::vector<int>& lineColours();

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
    bool markedTitle(int tag) const;
    Widget* makeSwatch(int code);
    Widget* makeTitle(int index, const std::string& name);
    void markTitles();
    void buildTitles();
    void showLineColours();
    // The positions (from 0) of the pages the open work may use.
    std::vector<int> pagesForWork() const;

    UiRef<engine::ui::ListView> titles;
    UiRef<engine::ui::ListView> swatches;
    std::vector<int> groupIds;      // palette pages in ascending group id
    std::vector<int> allowedPages;  // positions in groupIds that the titles offer
    int page = 0;
    int selectedCode = -1;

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
