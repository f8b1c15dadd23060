/*
 * Runs the waiting overlay: a card with a spinner that fades in after a delay, or appears at once
 * for downloads. `initUIData` finds the widgets and installs two hooks through which the download
 * code reaches the overlay without knowing this class. The hook for showing at once sets only a
 * flag, which the next `onEnter` uses up, so it must be called before the overlay enters.
 */
#include "ui/LoadingLayer.h"

#include "data/DataLinks.h"
#include "data/PictureManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/Text.h"
#include "ui/BaseScene.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

LoadingLayer* g_LoadingLayer = nullptr;

namespace {
constexpr int kLoadingMessage = 1005;
constexpr float kSpinnerTurnSeconds = 20.0f;
// Ten full turns in 20 s, one every two seconds; the minus sign sets the direction.
constexpr float kSpinnerTurnDegrees = -3600.0f;
}  // namespace

void LoadingLayer::initLogicData() {
    showAtOnce = 0;
}

void LoadingLayer::initUIData() {
    BaseLayer::initUIData();
    titleText = refTo<engine::ui::Text>("Text_1");
    loadingImage = refTo<Widget>("ImageView_loading");
    spinner = refTo<Widget>("Image_loadpic");
    downloadPanel = refTo<Widget>("Panel_download");
    detailText = refTo<engine::ui::Text>("Text_2");
    cancelButton = refTo<Widget>("Button_cancel");
    setLoadingText(getMessage(kLoadingMessage));
    setLocalZOrder(kLoadingDrawOrder);
    // The region-data downloads show the overlay at once, with what is left and a cancel button.
    dataLinks().loadingAtOnce = [] {
        // The hooks look up the global on each call instead of capturing this layer, so they do
        // nothing while it is null.
        if (g_LoadingLayer) g_LoadingLayer->showAtOnce = 1;
    };
    dataLinks().setLoadingText = [](const std::string& text, bool showPanel) {
        if (g_LoadingLayer) g_LoadingLayer->showDownloadProgress(text, showPanel);
    };
}

void LoadingLayer::showDownloadProgress(const std::string& text, bool showPanel) {
    setLoadingText(text);
    showCancelButton();
    if (showPanel && downloadPanel) downloadPanel->setVisible(true);
}

void LoadingLayer::initFromLocalData() {
    if (loadingImage) loadingImage->setVisible(false);
    if (detailText) detailText->setVisible(false);
    if (cancelButton) cancelButton->setVisible(false);
    if (downloadPanel) downloadPanel->setVisible(true);
    // Must follow the hiding of the cancel button, because the card's height depends on whether
    // that button shows.
    fitCard();
}

// The card is as tall as the layout makes it, and taller by the cancel button while that shows.
void LoadingLayer::fitCard() {
    Widget* card = findInUI("Panel_card");
    if (!card) return;
    engine::ui::FrameRule rule = card->getFrameRule();
    // The layout's height is taken once, on the first call. Reading the rule again later would
    // include the added room, and the card would grow with each call. With 200 from the layout and
    // a button 60 high, the card is 200 + 60 + kCancelGap while the button shows and 200 again
    // afterwards.
    if (cardHeight <= 0) cardHeight = rule.height.value;
    const bool cancelShown = cancelButton && cancelButton->isVisible();
    rule.height.value = cardHeight + (cancelShown ? cancelButton->getContentSize().height + kCancelGap : 0);
    card->setFrameRule(rule);
    // The new rule takes effect on the screen only when the root is laid out again.
    if (Widget* root = getUIRoot()) root->doLayout();
}

void LoadingLayer::onEnter() {
    BaseLayer::onEnter();
    if (Widget* root = getUIRoot()) {
        // A fade left from an earlier showing would otherwise go on changing the opacity set
        // below.
        root->stopAllActions();
        if (showAtOnce) {
            root->setOpacity(255);
        } else {
            // The overlay is present but invisible during the delay, so a wait that ends sooner
            // shows no flicker.
            root->setOpacity(0);
            root->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kFadeInDelay), engine::FadeIn::create(kFadeInSeconds)}));
        }
    }
    if (spinner) {
        spinner->stopAllActions();
        spinner->runAction(engine::RotateBy::create(kSpinnerTurnSeconds, kSpinnerTurnDegrees));
    }
    // The flag serves one showing only; the next one fades in again unless the hook is called
    // anew.
    showAtOnce = 0;
}

void LoadingLayer::onExit() {
    BaseLayer::onExit();
    if (spinner) spinner->stopAllActions();
}

void LoadingLayer::setLoadingText(const std::string& text) {
    if (downloadPanel) setTextHelper(findAs<engine::ui::Text>("Text_loadtext", downloadPanel.get()), text);
}

void LoadingLayer::showCancelButton() {
    if (!cancelButton) return;
    cancelButton->setVisible(true);
    // The card has to make room as soon as the button becomes visible.
    fitCard();
}

void LoadingLayer::onButtonClick(Widget* button) {
    // The region-data downloads still waiting are dropped; the overlay stays until the running
    // one answers, whose answer then finds nothing left and completes the chain.
    if (button->getCallbackName() == "onCancelDownload") PictureManager::getInstance()->clearDrawDataQueue();
}

namespace {
const ScreenRegistration registration(RegistryStep::First, 9, "g_LoadingLayer",
                                      [] { return g_LoadingLayer = LoadingLayer::create(); });
}  // namespace
