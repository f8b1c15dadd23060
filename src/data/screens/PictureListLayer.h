#pragma once
// The pictures of one sub-catalogue, in rows of two under a header with its name or, for an
// "advance" sub-catalogue, its banner, its description page and one sideways row of cards that
// grow as they reach the left edge. The catalogue fills it and adds it to the base scene.
#include <string>
#include <vector>

#include "data/screens/PictureCells.h"
#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

class AdvanceListView;
namespace engine::ui {
class ListView;
class WebView;
}  // namespace engine::ui

class PictureListLayer : public BaseLayer {
  public:
    static PictureListLayer* create() { return engine::create<PictureListLayer>(); }

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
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
    void initPictureDetail(Widget* cell, const PictureServerData& picture);

    int shownCount() const { return m_shown; }
    engine::ui::WebView* webView() const { return m_web.get(); }

  private:
    bool isAdvance() const;
    // The description page is shown only while this screen is the topmost.
    void applyWebVisibility();
    void loadDescription(const std::string& address);

    int m_shown = 0;
    std::vector<PictureServerData> m_pictures;
    CatelogServerData m_catalogue;
    std::vector<CatalogPoints> m_thumbnails;
    UiRef<engine::ui::ListView> m_list;
    UiRef<AdvanceListView> m_cards;
    UiRef<engine::ui::WebView> m_web;
    UiRef<Widget> m_rowTemplate;
    UiRef<Widget> m_cardTemplate;
    engine::Vec2 m_touchStart{0, 0};
    int m_pageRequest = 0;
    UiRef<Widget> m_space;
    UiRef<Widget> m_under;
};

extern PictureListLayer* g_PictureListLayer;
