#pragma once
// The splash shown by the loading scene while the second half of the screens is made.
#include "ui/BaseLayer.h"

class StartLoadingLayer : public BaseLayer {
  public:
    static StartLoadingLayer* create() { return engine::create<StartLoadingLayer>(); }
    std::string getLayerName() const override { return "StartLoadingLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;

    // The splash picture, "Image_pic"; null while the UI is not loaded.
    Widget* splashImage() const { return splash.get(); }

  private:
    UiRef<Widget> splash;
};

extern StartLoadingLayer* g_StartLoadingLayer;
