#pragma once
// A small choice before colouring: colour the picture alone, or look for an online room that
// colours the same picture. Nothing in the game opens it.
#include <string>

#include "ui/BaseLayer.h"

class ModeSelectLayer : public BaseLayer {
  public:
    static ModeSelectLayer* create() { return engine::create<ModeSelectLayer>(); }

    std::string getLayerName() const override { return "ModeSelectLayer"; }
    bool isBackClickable() const override { return false; }
    void onButtonClick(Widget* button) override;
};
