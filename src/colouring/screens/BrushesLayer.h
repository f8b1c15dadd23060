#pragma once
// The brush panel of the colouring screen: eleven brushes in two rows, each shown as a swatch of
// the current colour in that brush, under the name of the chosen one. A tap makes the brush current; holding
// a brush for more than a second lays it over the whole picture at once, which the user keeps or takes back.
#include <vector>

#include "ui/BaseLayer.h"

class CanvasImageView;

class BrushesLayer : public BaseLayer {
  public:
    static constexpr int kBrushCount = 11;
    static constexpr int kBrushesPerRow = 6;
    // Holding a brush this long lays it over the whole picture.
    static constexpr int kFullscreenHoldMilliseconds = 1000;

    static BrushesLayer* create() { return engine::create<BrushesLayer>(); }

    std::string getLayerName() const override { return "BrushesLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void update(float delta) override;
    void bindCallback(const std::string& callbackName, const std::string& callbackType,
                      Widget* widget) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onButtonClick(Widget* button) override;
    // Panels of the colouring screen rise into place instead of sliding in.
    void moveIn() override {}
    void onExit() override;

    // Moves the mark to the brush; a brush the list lacks leaves the mark where it is.
    void selectBrushByIndex(int brush);
    int selectedBrush() const { return selected; }
    void applyFullscreenBrush();
    // Puts the mark in the middle of a brush's button.
    void setButtonBrushSelected(Widget* button);
    // Builds the brush rows again and makes the selected brush the current colour's brush.
    void updateLockData();
    float GetPanelHeight() const;

  private:
    Widget* buttonOf(int brush) const;
    void buildRows();
    void paintPreviews();

    engine::RefPtr<Widget> mark;
    engine::RefPtr<Widget> rowTemplate;
    engine::RefPtr<Widget> cellTemplate;
    std::vector<CanvasImageView*> previews;
    int selected = 0;
    int pressTime = 0;
    int pressedBrush = -1;
};

extern BrushesLayer* g_BrushesLayer;
