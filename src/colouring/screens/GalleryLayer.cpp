/*
 * Fills a list with one card per gallery slot, and opens the detail screen for the card tapped.
 * fillSlotList does the work for any screen that hands it a list and a card pattern, for browsing
 * or for saving. A picture whose region data is absent gets a waiting text and joins the download
 * queue; the callback then rebuilds the list, so its preview can appear. The button's tag and text
 * mark carry the slot and its emptiness from the filling to the tap.
 */
#include "colouring/screens/GalleryLayer.h"

#include "colouring/DrawManager.h"
#include "colouring/GallerySlots.h"
#include "colouring/SavedWorkView.h"
#include "colouring/screens/GalleryDetailLayer.h"
#include "data/AssetManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ListView.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

GalleryLayer* g_GalleryLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 13, "g_GalleryLayer", [] {
    g_GalleryLayer = GalleryLayer::create();
    // The menu behind MoreLayer receives the screen here, as soon as it is created.
    MoreLayer::setGalleryScreen(g_GalleryLayer);
    return g_GalleryLayer;
});

constexpr int kMsgNoticeTitle = 31;
constexpr int kMsgSlotEmpty = 32;
constexpr int kMsgSlotLabel = 820092;
constexpr int kMsgEmpty = 820093;
constexpr int kMsgDownloading = 820098;
constexpr int kPreviewSide = 480;

}  // namespace

void GalleryLayer::onEnter() {
    // A picture whose region data failed to come last time is asked for again.
    PictureManager::getInstance()->forgetFailures();
    BaseLayer::onEnter();
    moveIn();
}

std::string GalleryLayer::slotLabel(int slot) {
    std::string label = getMessage(kMsgSlotLabel);
    // Slots count from 0 but are shown from 1: slot 0 with a text "Work %d" gives "Work 1". A text
    // without the placeholder is returned unchanged.
    const std::size_t at = label.find("%d");
    if (at == std::string::npos) return label;
    return label.substr(0, at) + std::to_string(slot + 1) + label.substr(at + 2);
}

void GalleryLayer::fillSlotList(BaseLayer& screen, engine::ui::ListView* list, Widget* row, bool forSaving,
                                std::function<void()> rebuild) {
    if (!list || !row) return;
    PictureManager& pictures = *PictureManager::getInstance();
    // Starts from an empty queue, so that it holds just the pictures found absent in this pass.
    pictures.clearDrawDataQueue();
    list->removeAllItems();
    for (int slot = 0; slot < GallerySlots::kSlotCount; ++slot) {
        Widget* card = row->clone();
        // Every card and its button carry their slot, whatever the slot holds.
        card->setTag(slot);
        Widget* button = screen.findInUI("Button_pic", card);
        if (button) button->setTag(slot);
        screen.setTextHelper("slot", slotLabel(slot), false, card);
        const std::string picture = GallerySlots::getGalleryPicByIndex(slot);
        Widget* empty = screen.findInUI("Image_empty", card);
        if (picture.empty()) {
            // onButtonClick compares against this mark to tell an empty slot from a kept work.
            if (button) button->setTextMark(kEmptyMark);
            if (empty) empty->setVisible(true);
            screen.setTextHelper("state", getMessage(kMsgEmpty), false, card);
        } else {
            // The picture's name goes on the button only when the list isn't built for saving.
            if (button) button->setTextMark(forSaving ? "" : picture);
            const bool present = DrawManager::getInstance().checkDrawDataExist(picture);
            if (empty) empty->setVisible(!present);
            // The preview is built only once the region data is there; until then the empty image
            // stays visible.
            if (present) {
                showSavedWork(button, picture, GallerySlots::filesOf(slot), kPreviewSide);
                screen.setTextHelper("state", AssetManager::getInstance()->getPictureData(picture).zh_name,
                                     true, card);
            } else {
                screen.setTextHelper("state", getMessage(kMsgDownloading), true, card);
                pictures.addDrawData(picture);
            }
        }
        list->pushBackCustomItem(card);
    }
    if (!pictures.drawDataQueue().empty()) {
        // The callback is set before the download starts, so an early finish still finds it.
        // whileOpen ties the rebuild to the screen being open.
        pictures.setCallback(screen.whileOpen(std::move(rebuild)));
        pictures.doDownload();
    }
}

void GalleryLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    Widget* found = findInUI("Panel_pic");
    // Taken into the member before it leaves the tree, since every rebuild clones its cards from
    // it.
    row = found;
    if (found) found->removeFromParent();
}

void GalleryLayer::initFromLocalData() {
    fillSlotList(*this, list.get(), row.get(), false, [this] { initFromLocalData(); });
}

void GalleryLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onSelect") {
        if (button->getTextMark() == kEmptyMark) {
            ShowMessageBox(getMessage(kMsgSlotEmpty), getMessage(kMsgNoticeTitle), kBoxTapAnywhere);
            return;
        }
        if (!g_GalleryDetailLayer) return;
        // Set before attaching, because the detail screen reads its slot when it loads its data.
        g_GalleryDetailLayer->slot = button->getTag();
        g_GalleryDetailLayer->attachUnlessAttached();
    }
}
