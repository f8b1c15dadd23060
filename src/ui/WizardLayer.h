#pragma once
// The tutorial: one full-screen guide picture of a catalogue picture with a close button, over
// whatever screen is open. `isPlayWizard` decides whether a picture has a guide to show and
// remembers it for the next showing.
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

class WizardLayer : public BaseLayer {
  public:
    static WizardLayer* create() { return engine::create<WizardLayer>(); }

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "WizardLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // True when the picture has a guide and the user has not started it alone yet; `unused` has no
    // effect.
    bool isPlayWizard(const std::string& picid, int unused);
    const std::string& guidePicture() const { return guide; }

  private:
    UiRef<Widget> closeButton;
    UiRef<engine::ui::ImageView> mainImage;
    UiRef<engine::ui::Text> leftTitle, rightTitle;
    std::string guide;
};

extern WizardLayer* g_WizardLayer;
