#pragma once
// The pause menu's slot chooser: the gallery's slots, one of which takes a copy of the work being
// coloured (a kept work is replaced only after the player agreed).
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class GallerySaveLayer : public BaseLayer {
  public:
    static GallerySaveLayer* create() { return engine::create<GallerySaveLayer>(); }

    void onEnter() override;
    std::string getLayerName() const override { return "GallerySaveLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    // Rebuilds this screen, the gallery and the slot page, each where its layout is loaded.
    void refreshGalleryLayers();

    int chosenSlot() const { return chosen; }

  private:
    void saveIntoChosen();

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> row;
    int chosen = -1;
};

extern GallerySaveLayer* g_GallerySaveLayer;
