#pragma once
// The brightness panel of the colouring screen: a strip of seventeen previews of the current
// colour from eight steps darker to eight lighter, the current step raised and marked. A touch or
// a drag along the strip chooses the step.
#include <vector>

#include "ui/BaseLayer.h"

class CanvasImageView;

class BrightnessLayer : public BaseLayer {
  public:
    static constexpr int kSteps = 8;
    static constexpr int kCellCount = 2 * kSteps + 1;
    // A cell's button is tagged with this plus its step.
    static constexpr int kTagBase = 1000;

    static BrightnessLayer* create() { return engine::create<BrightnessLayer>(); }

    std::string getLayerName() const override { return "BrightnessLayer"; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onExit() override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    // A step's own button ("onSelect"); the strip takes the touches first, so only a direct call reaches it.
    void onButtonTouch(Widget* button) override;
    // After a new GL context: the cells and their previews are made again from the stored values.
    void onForeground();
    void moveIn() override {}

    // Stores the step and the colour the previews show (a code below 1 shows the flash colour) and
    // redraws the strip while the panel is shown.
    void setSelectedBright(int step, int code, std::uint32_t additional);
    // The code brightness steps start from; the canvas engine sets it from the region it fills.
    void setBaseCode(int code);
    int baseCode() const { return base; }
    std::uint32_t baseAdditionalColours() const { return baseAdditional; }
    int selectedStep() const { return selected; }
    // The step a screen x position over the strip stands for.
    int stepAt(float screenX) const;

  private:
    void redraw();
    void buildCells();

    UiRef<Widget> strip;
    engine::RefPtr<Widget> cellTemplate;
    engine::RefPtr<Widget> mark;
    std::vector<CanvasImageView*> previews;
    int selected = 0;
    int base = 101;
    std::uint32_t baseAdditional = 0;
};

extern BrightnessLayer* g_BrightnessLayer;
