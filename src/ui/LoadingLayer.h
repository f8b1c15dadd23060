#pragma once
// The loading overlay: shown over everything while service requests or picture downloads are
// pending. It blocks taps at once but fades in only after a second, so a quick load never shows;
// picture downloads show it at once with a cancel button.
#include "ui/BaseLayer.h"

class LoadingLayer : public BaseLayer {
  public:
    static LoadingLayer* create() { return engine::create<LoadingLayer>(); }

    std::string getLayerName() const override { return "LoadingLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onExit() override;
    // The overlay comes and goes all run long with the widgets it built once: leaving the scene
    // keeps their touch listeners, so that its cancel button still answers the next time.
    void cleanup() override {}
    void onButtonClick(Widget* button) override;
    bool holdsClicksWhileShown() const override { return getParent() != nullptr; }
    bool takesClicksWhenBusy() const override { return true; }

    void setLoadingText(const std::string& text);
    void showCancelButton();
    // What a region-data download shows: the text, the cancel button and, asked for, the text panel.
    void showDownloadProgress(const std::string& text, bool showPanel);

    // The next appearance is at full opacity at once.
    int showAtOnce = 0;

    static constexpr float kFadeInDelay = 1.0f;
    static constexpr float kFadeInSeconds = 0.5f;

  private:
    void fitCard();
    static constexpr float kCancelGap = 24.0f;
    // The card's height as the layout gives it, without the cancel button.
    float cardHeight = 0;
    UiRef<engine::ui::Text> titleText, detailText;
    UiRef<Widget> loadingImage, spinner, downloadPanel, cancelButton;
};

extern LoadingLayer* g_LoadingLayer;
