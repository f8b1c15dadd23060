/*
 * Shows the work kept in one gallery slot and offers to colour on, replay, share or delete it. The
 * caller sets the slot before the screen loads its data, since initFromLocalData derives the
 * picture, title and preview from it. Colouring on closes an open colouring screen, loads the slot
 * and starts the screen again with that picture. Questions go through the shared message box,
 * whose callbacks are wrapped by whileOpen. After a deletion or on the way back, the gallery list
 * is rebuilt if its UI is loaded.
 */
#include "colouring/screens/GalleryDetailLayer.h"

#include <algorithm>

#include "colouring/CanvasImageView.h"
#include "colouring/GallerySlots.h"
#include "colouring/SavedWorkView.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/GalleryLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/ReplayLayer.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

GalleryDetailLayer* g_GalleryDetailLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 14, "g_GalleryDetailLayer",
                                      [] { return g_GalleryDetailLayer = GalleryDetailLayer::create(); });

constexpr int kMsgNoticeTitle = 31;
constexpr int kMsgLoadOver = 69;
constexpr int kMsgDelete = 72;
constexpr int kViewSide = 640;

// The player has a current work of the picture: it is among the pictures coloured lately.
bool beingColoured(const std::string& picture) {
    const auto& recent = SaveManager::getInstance()->setting.recentDraw;
    return std::any_of(recent.begin(), recent.end(),
                       [&](const auto& entry) { return entry.image == picture; });
}

}  // namespace

void GalleryDetailLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void GalleryDetailLayer::initUIData() {
    BaseLayer::initUIData();
    // The pointer doesn't own the view, so it is reset when the UI is loaded anew.
    canvas = nullptr;
}

void GalleryDetailLayer::initFromLocalData() {
    slotPicture = GallerySlots::recordOf(slot);
    setTextHelper("title", GalleryLayer::slotLabel(slot));
    // Loading the data again on an open screen would otherwise stack a second preview on the
    // first.
    if (canvas) canvas->removeFromParent();
    canvas = showSavedWork(findInUI("Image_pic"), slotPicture, GallerySlots::filesOf(slot), kViewSide);
}

void GalleryDetailLayer::onExit() {
    // The view is disabled while the pointer is still valid, then the pointer is dropped so that
    // canvasView gives null after the screen has left.
    if (canvas) canvas->disableCanvas();
    canvas = nullptr;
    BaseLayer::onExit();
}

void GalleryDetailLayer::colourOn() {
    if (!g_DrawLayer) return;
    // An open colouring screen saves its work as it leaves: it goes first, so that it neither keeps
    // showing the old colours nor writes them over the copy loaded from the slot.
    if (g_DrawLayer->getParent()) g_DrawLayer->removeFromParent();
    // When the slot cannot be loaded, the colouring screen is not started.
    if (!GallerySlots::LoadPic(slot)) return;
    // The picture must be named before onStart, which opens the screen for it.
    g_DrawLayer->setImageName(slotPicture);
    g_DrawLayer->onStart();
}

void GalleryDetailLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onDraw") {
        // Loading replaces the picture's current work, so the player is asked first only when
        // there is one to lose.
        if (!beingColoured(slotPicture)) {
            colourOn();
            return;
        }
        ShowMessageBox(getMessage(kMsgLoadOver), getMessage(kMsgNoticeTitle), kBoxConfirm);
        g_MessageBoxLayer->setCallback(whileOpen([this] {
                                           // Counted only when the player confirms replacing a
                                           // current work; colouring on without the question
                                           // leaves this number alone.
                                           ++UserStatManager::getInstance()->stat_data.history.load_gallery;
                                           colourOn();
                                       }),
                                       nullptr);
    } else if (name == "onReplay") {
        if (g_ReplayLayer && !g_ReplayLayer->getParent() && !slotPicture.empty())
            g_ReplayLayer->openGallerySlot(slotPicture, GallerySlots::getGalleryFolderByIndex(slot));
    } else if (name == "onShare") {
        if (g_PauseLayer && !g_PauseLayer->getParent()) {
            // Set before attaching, so the share screen already knows it was opened from the
            // gallery when it loads.
            g_PauseLayer->entryMode = PauseEntry::Gallery;
            g_PauseLayer->attachUnlessAttached();
        }
    } else if (name == "onDelete") {
        ShowMessageBox(getMessage(kMsgDelete), getMessage(kMsgNoticeTitle), kBoxConfirm);
        g_MessageBoxLayer->setCallback(whileOpen([this] {
                                           // Copied first, because the screen leaves before the
                                           // slot is forgotten and the rest of the callback
                                           // shouldn't depend on its member.
                                           const int forgotten = slot;
                                           if (getParent()) removeFromParent();
                                           GallerySlots::forget(forgotten);
                                           if (g_GalleryLayer && g_GalleryLayer->getUIRoot())
                                               g_GalleryLayer->initFromLocalData();
                                       }),
                                       nullptr);
    }
}

void GalleryDetailLayer::onBackButtonClick(Widget* button) {
    if (g_GalleryLayer && g_GalleryLayer->getUIRoot()) g_GalleryLayer->initFromLocalData();
    BaseLayer::onBackButtonClick(button);
}
