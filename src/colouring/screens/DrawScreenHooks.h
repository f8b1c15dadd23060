#pragma once
// What the canvas engine asks while the colouring screen is there: the screen's state for hollow
// regions, its messages, flashes and debug text, and the settings and statistics that fills touch.
#include "colouring/DrawHooks.h"

class DrawLayer;

class DrawScreenHooks : public DrawHooks {
  public:
    explicit DrawScreenHooks(DrawLayer& screen) : screen(screen) {}

    bool isDebug() const override;
    void showDebugText(const std::string& text) override;
    ScreenFillState screenState() const override;
    void openPhotoMode() override;
    void showMessage(int messageId) override;
    void setBrightnessBase(int code) override;
    void colourUsed(const ColorInfo& colour) override;
    void countFill(const ColorInfo& newColour, const ColorInfo& oldColour, int mode) override;
    void countGroupFill(const ColorInfo& colour) override;
    void checkFirstGroupUse(int region) override;
    void checkColourEgg() override;
    void flash(const CanvasMap& regions, float time) override;
    bool autoSaveEnabled() const override;
    void autoSave(bool syncExperience) override;

  private:
    DrawLayer& screen;
};
