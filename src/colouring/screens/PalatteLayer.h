#pragma once
// The palette panel under the colouring screen: one tab per palette page of the content tables and
// a row of large round swatches for the page shown (a gradient shows both its colours). A tapped
// swatch becomes the screen's current colour; the swatch of the current colour wears a ring. For
// the line colour the panel shows the fixed line colours instead. An activity may narrow the pages.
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
    // Turns to the page of that position (from 0) in the palette's page order; a page that an
    // activity took away is not shown.
    void showPage(int page);
    int currentPage() const { return page; }
    // The pages the panel offers now: every palette page, or those an activity allows.
    const std::vector<int>& shownPages() const { return allowedPages; }
    // The colours a picture's lines may take; 99 leaves them see-through.
    static const std::vector<int>& lineColours();

    PalettePurpose purpose = PalettePurpose::RegionColour;

  private:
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
};

extern PalatteLayer* g_PalatteLayer;
