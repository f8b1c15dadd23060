/*
 * Fills a list with a user's avatar photos and decides which of a photo's two sizes to show.
 * fillPhotos takes line after line from the list and tile after tile from each line, walking the
 * photo array from its end to its start. For each photo it calls showPhoto, which derives the
 * larger picture's address with bigPhotoAddress and passes one or both addresses to showRemote.
 * showRemote then either shows the address directly or leaves it to the picture manager to
 * download. The functions keep no state of their own; the tiles come from the screen's list
 * helpers.
 */
#include "screens/user/PhotoGrid.h"

#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "ui/BaseLayer.h"
#include "ui/PictureAddress.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace photo_grid {

namespace {
constexpr int kNoPhotosMessage = 1705;
constexpr int kCurrentAvatarMessage = 200297;
constexpr const char* kDefaultAvatarMark = "default_avar";
constexpr const char* kCameraImage = "res/UI/Painting_but_photo_cam01.png";

// Takes line `index` of the list, with all of its tiles hidden.
engine::ui::Widget* takeLine(BaseLayer& screen, engine::ui::ListView* list, int index) {
    engine::ui::Widget* model = screen.findInUI("Panel_photoline");
    engine::ui::Widget* line = screen.seekListView(list, index, model);
    if (!line) return nullptr;
    auto* tiles = dynamic_cast<engine::ui::ListView*>(screen.findInUI("ListView_photoline", line));
    // A line taken again may still hold tiles of a longer row, so they are cleared here and
    // fillPhotos brings back just those it needs.
    if (tiles) screen.cleanListView(tiles, nullptr);
    return line;
}

// Takes tile `slot` of a line.
engine::ui::Widget* takeTile(BaseLayer& screen, engine::ui::Widget* line, int slot) {
    auto* tiles = dynamic_cast<engine::ui::ListView*>(screen.findInUI("ListView_photoline", line));
    engine::ui::Widget* model = tiles ? screen.findInUI("Panel_photo", tiles) : nullptr;
    return tiles ? screen.seekListView(tiles, slot, model) : nullptr;
}
}  // namespace

// For example "a/7.png" becomes "a/7_big.png". An address without ".png" comes back unchanged,
// which showPhoto reads as having no larger picture.
std::string bigPhotoAddress(const std::string& address) {
    if (address.find(kDefaultAvatarMark) != std::string::npos) return address;
    std::string big = address;
    string_replace(big, ".png", "_big.png");
    return big;
}

void showRemote(engine::ui::ImageView* view, const std::string& address, bool keepCurrent) {
    if (!view || address.empty()) return;
    // Without keepCurrent the address is shown directly even when it is not cached. With it, only
    // the game's own files and cached pictures are, and the rest waits for its download.
    if (!keepCurrent || address.rfind("res/", 0) == 0 || PictureManager::isPictureExist(address)) {
        showImageAddress(view, address);
    } else {
        PictureManager::getInstance()->addPicture(view, address, true);
    }
}

void showPhoto(BaseLayer& /*screen*/, engine::ui::Widget* tile, const std::string& imageName,
               const std::string& address) {
    auto* image = tile ? dynamic_cast<engine::ui::ImageView*>(tile->findWidget(imageName)) : nullptr;
    if (!image || address.empty()) return;
    const std::string big = bigPhotoAddress(address);
    // The larger picture at once when it is on the phone; else the small one first.
    if (big == address || !PictureManager::isPictureExist(big)) showRemote(image, address, false);
    // This comes after the small picture because it must replace it. With keepCurrent set, the
    // small one stays visible until the larger has arrived.
    if (big != address) showRemote(image, big, true);
}

int fillPhotos(BaseLayer& screen, engine::ui::ListView* list, const UserInfo& user, bool ownAlbum,
               engine::ui::Widget* emptyNotice) {
    if (!list) return -1;
    const int count = static_cast<int>(user.avarlist.size());
    int avatarIndex = -1;
    int lineIndex = 0;
    int slot = 0;
    engine::ui::Widget* line = nullptr;
    // The add tile takes slot 0 of the first line, so the loop below starts at slot 1 and that
    // line has room for two photos.
    if (ownAlbum) {
        line = takeLine(screen, list, lineIndex++);
        if (engine::ui::Widget* tile = takeTile(screen, line, slot++)) {
            if (auto* camera = dynamic_cast<engine::ui::ImageView*>(tile->findWidget("Image_take"))) {
                camera->setVisible(true);
                camera->loadTexture(kCameraImage);
            }
            if (auto* photo = tile->findWidget("Image_photo")) photo->setVisible(false);
            if (auto* button = tile->findWidget("Button_photo")) button->setTextMark(kAddPhotoMark);
            if (auto* cover = tile->findWidget("Panel_iscover")) cover->setVisible(false);
        }
    } else if (count == 0 && emptyNotice) {
        // The own album shows no notice, since its add tile is there. The notice is only switched
        // on here; hiding it again is left to the caller.
        emptyNotice->setVisible(true);
        screen.setTextHelper("nowork", getMessage(kNoPhotosMessage), false, emptyNotice);
    }
    // The newest photo is the last in the array. With four photos in an own album, indexes 3 and 2
    // follow the add tile and 1 and 0 fill the second line.
    for (int index = count - 1; index >= 0; --index) {
        if (slot % kTilesPerLine == 0) {
            line = takeLine(screen, list, lineIndex++);
            slot = 0;
        }
        engine::ui::Widget* tile = takeTile(screen, line, slot++);
        if (!tile) continue;
        const std::string& address = user.avarlist[static_cast<std::size_t>(index)].avarurl;
        showPhoto(screen, tile, "Image_photo", address);
        // This undoes what the add tile's branch sets, in case the tile served as one before.
        if (auto* camera = tile->findWidget("Image_take")) camera->setVisible(false);
        if (auto* photo = tile->findWidget("Image_photo")) photo->setVisible(true);
        if (auto* button = tile->findWidget("Button_photo")) {
            button->setTextMark("");
            button->setTag(index);
        }
        const bool current = address == user.avar;
        // When an address occurs twice both tiles are marked, and the lower index is returned
        // because the loop runs downwards.
        if (current) avatarIndex = index;
        screen.setTextHelper("iscover", getMessage(kCurrentAvatarMessage), false, tile);
        if (auto* cover = tile->findWidget("Panel_iscover")) {
            cover->setVisible(current);
            // The mark's text spans its band again after taking its words.
            cover->doLayout();
        }
    }
    list->forceDoLayout();
    return avatarIndex;
}

}  // namespace photo_grid
