/*
 * Turns taps on the tools panel into actions of the colouring screen. On loading data it picks one
 * of two item lists, depending on whether the open picture has a background mode of 1 or more.
 * Colour picking and samples are handed to the code of the drop-down menu, so both places behave
 * alike.
 */
#include "colouring/screens/EffectLayer.h"

#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/DropDownLayer.h"
#include "data/AssetManager.h"
#include "ui/ScreenRegistry.h"

EffectLayer* g_EffectLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 21, "g_EffectLayer",
                                      [] { return g_EffectLayer = EffectLayer::create(); });

}  // namespace

void EffectLayer::initUIData() {
    BaseLayer::initUIData();
    withPhoto = refTo<Widget>("Panel_effect_4");
    withoutPhoto = refTo<Widget>("Panel_effect_3");
}

void EffectLayer::initFromLocalData() {
    const std::string picture = g_DrawLayer ? g_DrawLayer->imageName() : std::string();
    const bool photo = AssetManager::getInstance()->getPictureData(picture).backgroudMode >= 1;
    if (withPhoto) withPhoto->setVisible(photo);
    if (withoutPhoto) withoutPhoto->setVisible(!photo);
}

bool EffectLayer::showsPhotoItem() const {
    return withPhoto && withPhoto->isVisible();
}

void EffectLayer::onButtonClick(Widget* button) {
    if (!button || !g_DrawLayer) return;
    // Slide mode is set to 0 before the name is looked at, so this happens for every button of the
    // panel.
    g_DrawLayer->setSlideMode(0);
    const std::string& name = button->getCallbackName();
    if (name == "onLine") {
        g_DrawLayer->showPanelSoon(DrawPanel::LineColour);
    } else if (name == "onGetColor") {
        if (g_DropDownLayer) g_DropDownLayer->initGettingColorData();
    } else if (name == "onSample") {
        requestPictureSamples(*this, true);
    } else if (name == "onBg") {
        // The background photo is its own screen's, which takes over this name on the colouring screen.
        g_DrawLayer->toolsPhoto = true;
        // The flag is raised beforehand so that the handler can already see it while it runs, and
        // lowered again when no handler took the call.
        if (!g_DrawLayer->runButtonHandler("onBg", button)) g_DrawLayer->toolsPhoto = false;
    }
}
