#pragma once
// A pop-up of two choices with captions given by the opener and a cancel button; each choice runs
// the opener's callback and closes the pop-up.
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class Text;
}

class CoupleSelectLayer : public BaseLayer {
  public:
    static CoupleSelectLayer* create() { return engine::create<CoupleSelectLayer>(); }
    // Opens the registry's pop-up on top of the other screens.
    static void showLayerWith(LayerCallback first, LayerCallback second, const std::string& firstTitle,
                              const std::string& secondTitle, const std::string& cancelTitle);

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "CoupleSelectLayer"; }
    void initUIData() override;
    bool isBackClickable() const override { return false; }

  private:
    void choose(const LayerCallback& choice);

    UiRef<engine::ui::Text> firstTitle, secondTitle, cancelTitle;
    LayerCallback firstChoice;
    LayerCallback secondChoice;
};

extern CoupleSelectLayer* g_CoupleSelectLayer;
