#pragma once
// The colouring screen's drop-down menu, which slides down from under the head bar: group fill,
// automatic zoom and combine mode switches, the colour picker and the picture's samples.
#include "ui/BaseLayer.h"

class DropDownLayer : public BaseLayer {
  public:
    static DropDownLayer* create() { return engine::create<DropDownLayer>(); }

    std::string getLayerName() const override { return "DropDownLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void moveIn() override {}

    // Shows the three switches' marks for the current settings.
    void initPanel();
    // Switches the colouring screen's colour-picker mode on or off.
    void initGettingColorData();
    // Slides the menu down into the colouring screen's root, or back up and away.
    void slideDown(Widget* screenRoot);
    void slideUp();
    bool isDown() const;
    // The end of the slide up: the menu's panels hide and the menu leaves the screen.
    void finishSlideUp();

  private:
    UiRef<Widget> menu;
    UiRef<Widget> shade;
    engine::Vec2 restingPlace{0, 0};
};

// The samples of the open picture: asks the service, then opens the first sample's page (the
// others follow by swiping), or says there are none. The tools panel keeps only real samples.
void requestPictureSamples(BaseLayer& screen, bool onlyRealSamples);

extern DropDownLayer* g_DropDownLayer;
