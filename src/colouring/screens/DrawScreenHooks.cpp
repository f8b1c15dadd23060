/*
 * Answers the canvas engine's questions and requests by passing each one on to the colouring
 * screen or to one of the shared managers. The class keeps nothing but a reference to the screen,
 * so the screen must outlive it and every answer is read afresh at the call. Screen state, flashes
 * and debug text go through the screen, while settings and statistics go through the managers. The
 * brightness and bonus panels are reached through globals that may be null, in which case the
 * request is dropped.
 */
#include "colouring/screens/DrawScreenHooks.h"

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/RecentColours.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/BrightnessLayer.h"
#include "colouring/screens/DrawLayer.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

constexpr int kGroupFill = 1;

}  // namespace

bool DrawScreenHooks::isDebug() const {
    return DataManager::getInstance()->debug;
}

void DrawScreenHooks::showDebugText(const std::string& text) {
    screen.setTextHelper("debug", text);
}

ScreenFillState DrawScreenHooks::screenState() const {
    ScreenFillState state;
    state.onStage = screen.getParent() != nullptr;
    // Without a UI root or a photo frame panel, both panel fields keep the defaults of
    // ScreenFillState.
    if (Widget* frame =
            screen.getUIRoot() ? screen.getUIRoot()->findWidget("Panel_head_photoframe") : nullptr) {
        state.photoFramePanelExists = true;
        state.photoFramePanelHidden = !frame->isVisible();
    }
    state.photoMode = screen.backgroundPhotoMode;
    state.restoreTouch = screen.restoreTouch;
    return state;
}

void DrawScreenHooks::openPhotoMode() {
    // The background photo belongs to its own screen, which takes the button's name.
    screen.runButtonHandler("onDrawBG", nullptr);
}

void DrawScreenHooks::showMessage(int messageId) {
    ShowMessageBox(getMessage(messageId), " ", kBoxNotice);
}

void DrawScreenHooks::setBrightnessBase(int code) {
    if (!g_BrightnessLayer) return;
    // The base is set first because the swatch is then filled from what the brightness panel
    // reports back, not from the code passed in.
    g_BrightnessLayer->setBaseCode(code);
    // The colour being stepped is the tapped region's, and the swatch shows it.
    screen.setColor(g_BrightnessLayer->baseCode(), g_BrightnessLayer->baseAdditionalColours());
}

void DrawScreenHooks::colourUsed(const ColorInfo& colour) {
    RecentColours::add(SaveManager::getInstance()->setting.recentColor, colour);
    DrawManager::getInstance().saveLatestUsedColor();
}

void DrawScreenHooks::countFill(const ColorInfo& newColour, const ColorInfo& oldColour, int mode) {
    UserStatManager::getInstance()->StatPaintInfo(newColour, oldColour, mode);
}

void DrawScreenHooks::countGroupFill(const ColorInfo& colour) {
    // A group fill goes into the same statistic as a single fill, told apart by its mode and with
    // a default ColorInfo in place of the old colour.
    UserStatManager::getInstance()->StatPaintInfo(colour, ColorInfo{}, kGroupFill);
}

void DrawScreenHooks::checkFirstGroupUse(int region) {
    UserStatManager::getInstance()->calculateFirstGroupDrawFlag(region);
}

void DrawScreenHooks::flash(const CanvasMap& regions, float time) {
    if (CanvasImageView* view = screen.canvasView()) view->setFlashCanvas(regions, time);
}

bool DrawScreenHooks::autoSaveEnabled() const {
    return SaveManager::getInstance()->setting.bAutoSave;
}

void DrawScreenHooks::autoSave(bool syncExperience) {
    // The work is saved first; the experience sync follows only when the caller asks for it.
    DrawManager::getInstance().saveAll(false);
    if (syncExperience) UserStatManager::getInstance()->localExpSyncServerExp();
}

void DrawScreenHooks::checkColourEgg() {
    if (g_BonusLayer) g_BonusLayer->showBonusByImageName(screen.imageName());
}
