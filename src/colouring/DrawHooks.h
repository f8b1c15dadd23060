#pragma once
// What the canvas engine asks of the colouring screen, the settings and the
// statistics while it fills. Every hook does nothing by default, so the engine
// runs on its own in tests and while no screen is open.
#include <string>

#include "colouring/CanvasMap.h"

// Message shown when the restore touch meets a region that is always hollow.
inline constexpr int kMessageTransparentRegion = 1641;

struct ScreenFillState {
    bool onStage = false;  // the colouring screen is showing
    bool photoFramePanelExists = false;
    bool photoFramePanelHidden = false;
    bool photoMode = false;     // background-photo (hollow-out) mode
    bool restoreTouch = false;  // in photo mode: the touch restores colours
};

class DrawHooks {
  public:
    virtual ~DrawHooks() = default;

    virtual bool isDebug() const { return false; }
    virtual void showDebugText(const std::string& /*text*/) {}
    virtual ScreenFillState screenState() const { return {}; }
    virtual void openPhotoMode() {}
    virtual void showMessage(int /*messageId*/) {}
    // The brightness panel takes this code as the base of its steps.
    virtual void setBrightnessBase(int /*code*/) {}
    // Recent colours of the settings, updated by `RecentColours::add`.
    virtual void colourUsed(const ColorInfo& /*colour*/) {}
    virtual void countFill(const ColorInfo& /*newColour*/, const ColorInfo& /*oldColour*/, int /*mode*/) {}
    virtual void countGroupFill(const ColorInfo& /*colour*/) {}
    virtual void checkFirstGroupUse(int /*region*/) {}
    virtual void checkColourEgg() {}
    virtual void flash(const CanvasMap& /*regions*/, float /*time*/) {}
    virtual bool autoSaveEnabled() const { return false; }
    // Saves the work; `syncExperience` also asks the statistics to sync with the service.
    virtual void autoSave(bool /*syncExperience*/) {}
};
