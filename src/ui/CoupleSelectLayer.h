#pragma once
// A pop-up of two choices and a cancel row at the foot of the screen, over a dimmed backdrop. Each
// opening makes its own; a choice runs its callback and closes the pop-up.
#include <functional>
#include <string>

#include "ui/BaseLayer.h"

class CoupleSelectLayer : public BaseLayer {
  public:
    static CoupleSelectLayer* create() { return engine::create<CoupleSelectLayer>(); }

    // Adds a new pop-up to the base scene; null when there is no base scene.
    static CoupleSelectLayer* showLayerWith(std::function<void()> first, std::function<void()> second,
                                            const std::string& firstText, const std::string& secondText,
                                            const std::string& cancelText);

    std::string getLayerName() const override { return "CoupleSelectLayer"; }
    bool isBackClickable() const override { return true; }
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

  private:
    std::function<void()> firstChoice;
    std::function<void()> secondChoice;
    std::string firstLabel;
    std::string secondLabel;
    std::string cancelLabel;
};
