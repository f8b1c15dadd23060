/*
 * Slides a menu of switches over the colouring screen and carries out what its buttons ask. A
 * slide starts from a position measured against the resting place recorded when the UI loads, and
 * isDown reads the state back from the panel's position, visibility and parent instead of a flag.
 * Sliding up ends in a callback that goes through the colouring screen when there is one, and
 * finishSlideUp then hides the panels and detaches the layer. The switches change the shared
 * settings, the engine or the colouring screen, after which initPanel redraws the marks. The
 * sample request at the top also serves the tools panel.
 */
#include "colouring/screens/DropDownLayer.h"

#include <algorithm>
#include <cstdlib>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "net/ProtocolManager.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

DropDownLayer* g_DropDownLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 4, "g_DropDownLayer",
                                      [] { return g_DropDownLayer = DropDownLayer::create(); });

constexpr int kMsgNoticeTitle = 31;
constexpr int kMsgTipTitle = 242;
constexpr int kMsgNoSamples = 637;
constexpr int kMsgGroupFillForbidden = 1075;
constexpr float kMenuSlideSeconds = 0.2f;
// The menu waits this far above its place, behind the head bar.
constexpr float kHiddenRise = 250.0f;
// Below this rise the menu counts as shown and may slide away.
constexpr float kShownBelow = 280.0f;
constexpr int kMenuZOrder = 30;
// What the colouring screen is told when the menu finished sliding up.
constexpr int kSlideUpEnded = 1;
// A sample the service lists only as a colouring of its own picture, without a work page.
constexpr int kPlainSampleType = 1;

// Only an activity whose rule value is 0 forbids group fill; outside an activity the rule is not
// looked at.
bool groupFillForbidden() {
    const DrawManager& manager = DrawManager::getInstance();
    return manager.inActivity && manager.currentActivity.rule_allowcolorblock == 0;
}

}  // namespace

void requestPictureSamples(BaseLayer& screen, bool onlyRealSamples) {
    // Emptied before asking, so that the emptiness test in the reply cannot be misled by samples
    // of an earlier picture.
    DataManager::getInstance()->samples.clear();
    // Both the request and the reply capture this copy of the name, so they speak of the same
    // picture even if the colouring screen changes in between.
    const std::string picture = g_DrawLayer ? g_DrawLayer->imageName() : std::string();
    ScreenRequestOptions options;
    options.keepAlive = true;
    ScreenRequest::send(
        screen, [picture] { ProtocolManager::getInstance()->SendGetSamples(picture); },
        [onlyRealSamples, picture] {
            std::vector<Sampleinfo>& samples = DataManager::getInstance()->samples;
            if (onlyRealSamples) {
                // With the filter on, a sample needs a work id above 0 and a type above 1: id 12
                // with type 2 stays, while id 0 or type 1 is dropped.
                std::erase_if(samples, [](const Sampleinfo& sample) {
                    return sample.workid <= 0 || sample.sample_type <= kPlainSampleType;
                });
            }
            if (g_DrawLayer) g_DrawLayer->showDropDownMenu(false);
            if (samples.empty()) {
                ShowMessageBox(getMessage(kMsgNoSamples), getMessage(kMsgNoticeTitle), kBoxNotice);
                return;
            }
            // The picture's name is read as a number here; atoi gives 0 for a name that doesn't
            // start with digits.
            openPictureSamples(std::atoi(picture.c_str()));
        },
        options,
        [] {
            if (g_DrawLayer) g_DrawLayer->showDropDownMenu(false);
        });
}

void DropDownLayer::initUIData() {
    BaseLayer::initUIData();
    menu = refTo<Widget>("Panel_dropdownmenu");
    shade = refTo<Widget>("Panel_dropdownmenu_0");
    // Recorded before any slide has moved the panel. Both slides and isDown measure from it, so
    // taking it later would shift the menu for good.
    if (menu) restingPlace = menu->getPosition();
    if (menu) menu->setVisible(false);
    if (shade) shade->setVisible(false);
}

void DropDownLayer::initFromLocalData() {
    initPanel();
    setLocalZOrder(kMenuZOrder);
}

void DropDownLayer::initPanel() {
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    // The marks don't all mean the same: the first two show while group fill and automatic zoom
    // are off, the third while combine mode is on. The third follows the engine's flag, not the
    // saved setting.
    if (Widget* mark = findInUI("Image_mode"))
        mark->setVisible(groupFillForbidden() || setting.groupmode == 0);
    if (Widget* mark = findInUI("Image_autozoom")) mark->setVisible(!setting.autoZoomFlag);
    if (Widget* mark = findInUI("Image_drawmode"))
        mark->setVisible(DrawManager::getInstance().engine().combineMode);
}

bool DropDownLayer::isDown() const {
    // A slide never rises more than 250 above the resting place, which is under the limit of 280,
    // so the menu counts as down from the first moment of sliding in until finishSlideUp hides it.
    // With a resting y of 100 it starts at 350, and the limit is 380.
    Widget* panel = menu.get();
    return panel && getParent() && panel->isVisible() && panel->getPositionY() < restingPlace.y + kShownBelow;
}

void DropDownLayer::slideDown(Widget* screenRoot) {
    stopAllActions();
    if (!screenRoot) return;
    if (getParent() != screenRoot) {
        // A node can have only one parent, so the layer leaves an old root before joining the new
        // one. It goes without cleanup because it is used again.
        if (getParent()) removeFromParentAndCleanup(false);
        screenRoot->addChild(this, kMenuZOrder);
    }
    Widget* panel = menu.get();
    if (!panel) return;
    // Stops a slide up that is still running, whose closing callback would otherwise hide the menu
    // just opened.
    panel->stopAllActions();
    panel->setPosition(restingPlace + engine::Vec2{0, kHiddenRise});
    panel->setVisible(true);
    if (shade) shade->setVisible(true);
    panel->runAction(engine::MoveTo::create(kMenuSlideSeconds, restingPlace));
}

void DropDownLayer::slideUp() {
    Widget* panel = menu.get();
    // A menu that is already away is left alone, so the closing callback isn't run for it a second
    // time.
    if (!panel || !isDown()) return;
    panel->stopAllActions();
    // The sequence makes the callback wait for the move, so the panels stay visible until they
    // have risen out of the way.
    panel->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kMenuSlideSeconds, restingPlace + engine::Vec2{0, kHiddenRise}),
         engine::CallFunc::create([this] {
             if (g_DrawLayer)
                 g_DrawLayer->DropDownCallback(this, kSlideUpEnded);
             else
                 finishSlideUp();
         })}));
}

void DropDownLayer::finishSlideUp() {
    if (shade) shade->setVisible(false);
    if (menu) menu->setVisible(false);
    if (getParent()) removeFromParentAndCleanup(false);
}

void DropDownLayer::initGettingColorData() {
    if (g_DrawLayer) g_DrawLayer->setColourPickerMode(!g_DrawLayer->colourPickerMode());
}

void DropDownLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    LocalSetting& setting = SaveManager::getInstance()->setting;
    if (name == "onHide") {
        if (g_DrawLayer) g_DrawLayer->showDropDownMenu(false);
    } else if (name == "onGroup") {
        if (groupFillForbidden()) {
            ShowMessageBox(getMessage(kMsgGroupFillForbidden), getMessage(kMsgTipTitle), kBoxNotice);
        } else if (g_DrawLayer) {
            g_DrawLayer->setGroupMode(setting.groupmode == 0 ? BATCH_DRAW_MODE::Group
                                                             : BATCH_DRAW_MODE::Single);
        }
        // Redrawn whether or not the switch was allowed, so the mark follows the setting as it now
        // stands.
        initPanel();
    } else if (name == "OnAtuoZoom") {
        setting.autoZoomFlag = !setting.autoZoomFlag;
        // With automatic zoom turned off, the zoom-back button on the colouring screen is hidden
        // at once; turning it on leaves that button as it is.
        if (!setting.autoZoomFlag && g_DrawLayer && g_DrawLayer->getUIRoot()) {
            if (Widget* zoomBack = g_DrawLayer->getUIRoot()->findWidget("Button_zoommin"))
                zoomBack->setVisible(false);
        }
        SaveManager::getInstance()->SaveSetting();
        initPanel();
    } else if (name == "onDrawmode") {
        // Flipped in memory only; the next save of the settings writes it.
        setting.combineMode = !setting.combineMode;
        // The engine keeps its own copy of the flag, and initPanel reads that copy, so it must be
        // updated before the marks are redrawn.
        DrawManager::getInstance().engine().combineMode = setting.combineMode;
        initPanel();
        if (g_DrawLayer) g_DrawLayer->updateSelectColorDisplay();
    } else if (name == "onGetColor") {
        initGettingColorData();
        // The picker wants the whole canvas at once: the menu goes without waiting for its slide.
        BaseLayer::onBackButtonClick(button);
    } else if (name == "onSample") {
        requestPictureSamples(*this, false);
    }
}
