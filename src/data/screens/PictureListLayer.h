#pragma once
// The pictures of one sub-catalogue, in rows of two under a header with its name and, for an
// "advance" sub-catalogue, its banner. The catalogue fills it and adds it to the base scene.
#include <string>
#include <vector>

#include "data/screens/PictureCells.h"
#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class PictureListLayer : public BaseLayer {
  public:
    static PictureListLayer* create() { return engine::create<PictureListLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "PictureListLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return true; }
    virtual void intiLogicData();
    void onUnderRefresh() override;

    // Takes the sub-catalogue and its pictures and adds the screen to the base scene.
    void open(const CatelogServerData& catalogue, std::vector<PictureServerData> pictures);
    void setUnderAndSpace(int shown, int total);
    void initTwoPicCatalog(int first, int end, const std::vector<PictureServerData>& pictures);
    void updataCatalogImageBypic(const std::string& picid);
    void LoadData();

    int shownCount() const { return m_shown; }

  private:
    int m_shown = 0;
    std::vector<PictureServerData> m_pictures;
    CatelogServerData m_catalogue;
    std::vector<CatalogPoints> m_thumbnails;
    UiRef<engine::ui::ListView> m_list;
    UiRef<Widget> m_rowTemplate;
    UiRef<Widget> m_space;
    UiRef<Widget> m_under;
};

extern PictureListLayer* g_PictureListLayer;
