#pragma once
// The works view drawer of a home page: three ways to lay out the works tabs (dated cards, large
// pictures, two per line). It lives as a hidden child of its page, rests with only its tab in
// sight, and is dragged out by the tab. The chosen way is one setting for every home page of the
// run: the owning page lays itself out again at once, other open pages when they next come up.
#include <string>

#include "ui/BaseLayer.h"

class MySubmmitLayer;

namespace engine::ui {
class Text;
}

class LookModeLayer : public BaseLayer {
  public:
    static LookModeLayer* create() { return engine::create<LookModeLayer>(); }
    ~LookModeLayer() override;

    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "LookModeLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void setOwner(MySubmmitLayer* page) { owner = page; }
    MySubmmitLayer* getOwner() const { return owner; }

    // Shows the check mark of the display mode in force.
    void ChangeSortButtonStatus();
    // Slides the drawer shut.
    void MoveBack();
    // Lays the owning page out in the new mode and marks the other open pages.
    void RefreshMySubmmitLayer();
    // The end of a slide: 1 hides the mask once the drawer is shut.
    void AnimationCallback(int kind);

    // Open and shut are only where the drawer stands.
    bool isShut() const { return getPositionX() <= 0; }
    float openWidth() const;

  private:
    void chooseMode(int mode);
    void showMask(float x);

    UiRef<Widget> backButton;
    UiRef<Widget> tab;
    UiRef<Widget> moveOutButton;
    UiRef<Widget> background;
    UiRef<engine::ui::Text> tabText;
    UiRef<Widget> timeButton;
    UiRef<Widget> latestButton;
    UiRef<Widget> bigPictureButton;
    UiRef<Widget> mask;
    // The page is the drawer's parent and outlives it.
    MySubmmitLayer* owner = nullptr;
    float touchDownX = 0;
    float lastTouchX = 0;
};
