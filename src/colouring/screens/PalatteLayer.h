#pragma once
// The palette panel under the colouring screen: one tab per palette page of the content tables and
// a row of large round swatches for the page shown. A tapped swatch becomes the screen's current
// colour; the swatch of the current colour wears a ring.
#include <map>
#include <vector>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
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
    // Panels of the colouring screen rise into place instead of sliding in.
    void moveIn() override {}

    // The colour the colouring screen starts with: the first of the first page, or 101.
    int getFirtstColor() const;
    // Rings the swatch whose tag is the code; without one no swatch is ringed.
    void selectColorByIndex(int code);
    int selectedColor() const { return selectedCode; }
    // Turns to the page of that position (from 0) in the palette's page order.
    void showPage(int page);
    int currentPage() const { return page; }

    PalettePurpose purpose = PalettePurpose::RegionColour;

  private:
    Widget* makeSwatch(int code);
    Widget* makeTitle(int index, const std::string& name);
    void markTitles();

    UiRef<engine::ui::ListView> titles;
    UiRef<engine::ui::ListView> swatches;
    std::vector<int> groupIds;  // palette pages in ascending group id
    int page = 0;
    int selectedCode = -1;
};

extern PalatteLayer* g_PalatteLayer;
