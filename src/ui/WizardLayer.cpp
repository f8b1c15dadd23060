#include "ui/WizardLayer.h"

#include <cstdlib>

#include "data/AssetManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/ScreenRegistry.h"

WizardLayer* g_WizardLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 15, "g_WizardLayer",
                                      [] { return g_WizardLayer = WizardLayer::create(); });

}  // namespace

void WizardLayer::initUIData() {
    closeButton = refTo<Widget>("Button_close");
    mainImage = refTo<engine::ui::ImageView>("Image_main");
    leftTitle = refTo<engine::ui::Text>("Text_title_left");
    rightTitle = refTo<engine::ui::Text>("Text_title_right");
}

void WizardLayer::initFromLocalData() {
    // A guide from the service shows the placeholder and the turning mark until it has come.
    setImageUrl(mainImage.get(), guide, false, false, false);
}

bool WizardLayer::isPlayWizard(const std::string& picid, int /*unused*/) {
    if (picid.empty()) return false;
    // The statistics count by number, the catalogue by the text as given: "0007" finds no picture.
    const int number = std::atoi(picid.c_str());
    if (UserStatManager::getInstance()->stat_data.stat_single_game_pic.count(number) != 0) return false;
    const std::string name = AssetManager::getInstance()->getPictureData(picid).wizardpicname;
    if (name.empty()) return false;
    guide = name;
    return true;
}

void WizardLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if ((name == "onClose" || name == "onBgOk") && g_WizardLayer && g_WizardLayer->getParent())
        g_WizardLayer->removeFromParent();
}
