#pragma once
// The screen from which the user picks a picture to colour: a strip of picture classes (the user's
// recent pictures, then the top catalogues) over one list of the chosen class's sub-catalogues (a
// carousel of pages, or banners, enlarged ones growing as they reach the top) and its pictures in
// rows of two. A sideways swipe moves to the next or previous class. It rises from below over the
// whole screen.
#include <string>
#include <vector>

#include "data/screens/PictureCells.h"
#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

class AdvanceListView;
namespace engine::ui {
class ListView;
class PageView;
}  // namespace engine::ui

class CatalogListLayer : public BaseLayer {
  public:
    static CatalogListLayer* create() { return engine::create<CatalogListLayer>(); }

    void onEnter() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "CatalogListLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void moveIn() override;
    void moveOut() override;
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onBackButtonClick(Widget* button) override;
    void onUnderRefresh() override;
    void ScrollLeftAndRightCallback(engine::ui::ListView* list, int direction) override;

    int getMaxPic() const;
    void updataCatalogImageBypic(const std::string& picid);
    void initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures);
    void LoadData();

    int currentClass() const { return m_class; }
    // Whether the catalogue shows only the pictures on the phone (flipped by the photo panel).
    bool isLocalOnly() const { return m_localOnly; }
    void setLocalOnly(bool localOnly) { m_localOnly = localOnly; }
    // The screen that the submit button opens: the line-drawing submission registers itself here.
    static void setSubmitDrawingScreen(BaseLayer* screen);
    int shownCount() const { return m_shown; }

  private:
    int topCount() const;
    // The pictures of the current class; for the recent pictures, those of the first `shown`
    // whose region data is missing are queued for download.
    std::vector<PictureServerData> classPictures(bool queueMissing) const;
    void fillClassStrip(const std::vector<CatelogServerData>& top);
    void scrollStripToSelection(float selectedEnd);
    void fillCarousel(const std::vector<CatelogServerData>& subs);
    void fillBanners(const CatelogServerData& catalogue, const std::vector<CatelogServerData>& subs);
    void placeFooter(int total);
    float dotStart(int count) const;
    bool inputLocked() const;

    int m_class = 1;
    int m_shown = 12;
    bool m_localOnly = false;
    std::vector<CatalogPoints> m_thumbnails;
    UiRef<AdvanceListView> m_list;
    UiRef<engine::ui::ListView> m_classStrip;
    UiRef<Widget> m_classTemplate;
    UiRef<Widget> m_carouselTemplate;
    UiRef<Widget> m_bannerTemplate;
    UiRef<Widget> m_rowTemplate;
    UiRef<Widget> m_space;
    UiRef<Widget> m_under;
    UiRef<Widget> m_newMark;
    UiRef<engine::ui::PageView> m_pages;
    UiRef<Widget> m_currentDot;
    engine::RefPtr<Widget> m_pageTemplate;
    engine::RefPtr<Widget> m_dotTemplate;
};

extern CatalogListLayer* g_CatalogListLayer;
