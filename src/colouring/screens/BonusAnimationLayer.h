#pragma once
// A picture's own colour-egg animation, shown on the bonus screen behind its work: a screen made
// only of its layout, "Bonus/Bonus_" and the picture id, with no buttons of its own.
#include <string>

#include "ui/BaseLayer.h"

class BonusAnimationLayer : public BaseLayer {
  public:
    // The layout of the picture with that id; the name is shared by every animation screen.
    static BonusAnimationLayer* create(const std::string& name);

    std::string getLayerName() const override { return layerName; }
    bool isBackClickable() const override { return false; }
    // It lies inside the bonus screen and comes with it.
    void moveIn() override {}

  private:
    static std::string layerName;
};
