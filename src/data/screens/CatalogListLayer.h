#pragma once
// The screen from which the user picks a picture to colour: a strip of picture classes (the user's
// recent pictures, then the top catalogues) over one list of the chosen class's sub-catalogue
// banners and its pictures in rows of two. It rises from below over the whole screen.
#include <string>
#include <vector>

#include "data/screens/PictureCells.h"
#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class CatalogListLayer : public BaseLayer {
  public:
    static CatalogListLayer* create() { return engine::create<CatalogListLayer>(); }

    void onEnter() override;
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
    std::vector<PictureServerData> classPictures() const;
    void placeFooter(int total);

    int m_class = 1;
    int m_shown = 12;
    bool m_localOnly = false;
    std::vector<CatalogPoints> m_thumbnails;
    UiRef<engine::ui::ListView> m_list;
    UiRef<engine::ui::ListView> m_classStrip;
    UiRef<Widget> m_classTemplate;
    UiRef<Widget> m_bannerTemplate;
    UiRef<Widget> m_rowTemplate;
    UiRef<Widget> m_space;
    UiRef<Widget> m_under;
};

extern CatalogListLayer* g_CatalogListLayer;
