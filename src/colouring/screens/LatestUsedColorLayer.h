#pragma once
// The recent colours panel of the colouring screen: one page with the colours used last (newest on
// the left) and one with the colours suggested for the open picture. A touched colour becomes the
// current colour; a suggested one also makes the canvas flash the regions its sample gives it.
#include <vector>

#include "records/ColorInfo.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class PageView;
}  // namespace engine::ui

class LatestUsedColorLayer : public BaseLayer {
  public:
    // A suggested colour's cell is tagged with this plus its index.
    static constexpr int kRecommendTagBase = 109;
    // The suggested list carries this tag.
    static constexpr int kCollectListTag = 319;

    static LatestUsedColorLayer* create() { return engine::create<LatestUsedColorLayer>(); }

    std::string getLayerName() const override { return "LatestUsedColorLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    // Panels of the colouring screen rise into place instead of sliding in.
    void moveIn() override {}

    // Gives the cell carrying the tag the selected look and the previously selected one its plain
    // look; a tag that no cell carries leaves the selection as it was.
    void selectColorByIndex(int tag);
    void setButtonSelected(Widget* cell);
    void scrollTo(int page);
    // Back to the recent page without scrolling; the colouring screen calls it when it closes its
    // panels.
    void updatePagePosition();
    // The entries behind a cell; beyond the lists a colour without a code.
    ColorInfo GetRecentColorInfoByTag(int tag) const;
    ColorInfo GetRecommendColorInfoByTag(int index) const;
    float GetPageViewMainHeight() const;

    int selectedTag() const { return selected; }
    int currentPage() const { return page; }

  private:
    void setButtonUnselected(Widget* cell);
    void markTabs();
    Widget* cellWithTag(int tag) const;
    void tintCell(Widget* cell, const ColorInfo& colour, int tag) const;

    UiRef<engine::ui::PageView> pages;
    UiRef<Widget> recentPanel;
    UiRef<engine::ui::ListView> collectList;
    engine::RefPtr<Widget> noRecent;
    engine::RefPtr<Widget> recentTemplate;
    engine::RefPtr<Widget> collectTemplate;
    engine::RefPtr<Widget> spacerTemplate;
    int selected = -1;
    int page = 0;
    std::vector<ColorInfo> recent;
    std::vector<ColorInfo> recommended;
    // The suggested page is built once per opening, then again only when the count changes.
    bool collectBuilt = false;
};

extern LatestUsedColorLayer* g_LatestUsedColorLayer;
