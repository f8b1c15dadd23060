/*
 * Copies the work being coloured into the gallery slot the player taps. The tap stores the slot
 * number in `chosen`, which both the direct save and the confirmed replacement read, so it is set
 * before either can start. After a successful copy the open gallery screens are rebuilt from the
 * files, and the save is counted in the statistics.
 */
#include "colouring/screens/GallerySaveLayer.h"

#include "colouring/GallerySlots.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/GalleryDetailLayer.h"
#include "colouring/screens/GalleryLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ListView.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

GallerySaveLayer* g_GallerySaveLayer = nullptr;

namespace {

// Creating the chooser also connects it to the pause menu, so g_PauseLayer has to exist by then;
// without it the hook stays unset.
const ScreenRegistration registration(RegistryStep::First, 15, "g_GallerySaveLayer", [] {
    g_GallerySaveLayer = GallerySaveLayer::create();
    // The pause menu offers its gallery row once there is a slot chooser to open.
    if (g_PauseLayer) g_PauseLayer->openGallerySave = [] { g_GallerySaveLayer->attachUnlessAttached(); };
    return g_GallerySaveLayer;
});

constexpr int kMsgFailureTitle = 18;
constexpr int kMsgReplace = 23;
constexpr int kMsgSaved = 33;
constexpr int kMsgNotSaved = 820099;

}  // namespace

void GallerySaveLayer::onEnter() {
    // A picture whose region data failed to come last time is asked for again.
    PictureManager::getInstance()->forgetFailures();
    BaseLayer::onEnter();
    moveIn();
}

void GallerySaveLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    Widget* found = findInUI("Panel_pic");
    row = found;
    // `row` already holds a reference here, so the template outlives its removal and can be cloned
    // for each slot.
    if (found) found->removeFromParent();
}

// Hands itself over as the rebuild step, so the list is filled again once a slot's region data has
// arrived.
void GallerySaveLayer::initFromLocalData() {
    GalleryLayer::fillSlotList(*this, list.get(), row.get(), true, [this] { initFromLocalData(); });
}

void GallerySaveLayer::onButtonClick(Widget* button) {
    if (!button || button->getCallbackName() != "onSelect") return;
    chosen = button->getTag();
    // The button's text mark alone tells an empty slot, which is saved into at once, from a kept
    // one, which needs the player's consent.
    if (button->getTextMark() == GalleryLayer::kEmptyMark) {
        saveIntoChosen();
        return;
    }
    ShowMessageBox(getMessage(kMsgReplace), getMessage(kMsgFailureTitle), kBoxConfirm);
    g_MessageBoxLayer->setCallback(whileOpen([this] { saveIntoChosen(); }), nullptr);
}

void GallerySaveLayer::saveIntoChosen() {
    if (!g_DrawLayer) return;
    // A copy that failed leaves the slot as it was, and the player is told.
    if (!GallerySlots::SavePic(g_DrawLayer->imageName(), chosen)) {
        ShowMessageBox(getMessage(kMsgNotSaved), getMessage(kMsgFailureTitle), kBoxNotice);
        return;
    }
    ShowMessageBox(getMessage(kMsgSaved), "", kBoxTapAnywhere);
    refreshGalleryLayers();
    UserStatManager::getInstance()->StatPaintSaveGallery();
}

void GallerySaveLayer::refreshGalleryLayers() {
    if (getUIRoot()) initFromLocalData();
    if (g_GalleryLayer && g_GalleryLayer->getUIRoot()) g_GalleryLayer->initFromLocalData();
    if (g_GalleryDetailLayer && g_GalleryDetailLayer->getUIRoot()) g_GalleryDetailLayer->initFromLocalData();
}
