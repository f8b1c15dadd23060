#pragma once
// A panel for two-colour gradients that the colouring screen keeps beside its other tool panels;
// the gradients themselves are chosen in the palette, so nothing opens this panel.
#include <string>

#include "ui/BaseLayer.h"

class GradientLayer : public BaseLayer {
  public:
    static GradientLayer* create() { return engine::create<GradientLayer>(); }

    std::string getLayerName() const override { return "GradientLayer"; }
    bool isBackClickable() const override { return false; }
};
