#pragma once
// One slot of the gallery: the kept work, to colour on (loaded over the picture's current work),
// replay, share or remove from the gallery.
#include <string>

#include "ui/BaseLayer.h"

class CanvasImageView;

class GalleryDetailLayer : public BaseLayer {
  public:
    static GalleryDetailLayer* create() { return engine::create<GalleryDetailLayer>(); }

    void onEnter() override;
    std::string getLayerName() const override { return "GalleryDetailLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initUIData() override;
    void initFromLocalData() override;
    void onExit() override;
    void onButtonClick(Widget* button) override;
    void onBackButtonClick(Widget* button) override;

    int slot = 0;
    const std::string& picture() const { return slotPicture; }
    CanvasImageView* canvasView() const { return canvas; }

  private:
    void colourOn();

    std::string slotPicture;
    CanvasImageView* canvas = nullptr;
};

extern GalleryDetailLayer* g_GalleryDetailLayer;
