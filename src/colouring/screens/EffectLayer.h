#pragma once
// The tools panel of the colouring screen: line colour, colour picker, the picture's samples and,
// for pictures with a photo window, the background photo.
#include "ui/BaseLayer.h"

class EffectLayer : public BaseLayer {
  public:
    static EffectLayer* create() { return engine::create<EffectLayer>(); }

    std::string getLayerName() const override { return "EffectLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void moveIn() override {}

    // Whether the list with the background-photo item is shown.
    bool showsPhotoItem() const;

  private:
    UiRef<Widget> withPhoto;
    UiRef<Widget> withoutPhoto;
};

extern EffectLayer* g_EffectLayer;
