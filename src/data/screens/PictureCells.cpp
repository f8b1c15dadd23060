#include "data/screens/PictureCells.h"

#include <filesystem>

#include "colouring/screens/DrawLayer.h"
#include "data/PictureManager.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/PictureAddress.h"

namespace {

constexpr char kWhiteGround[] = "res/UI/BT_white.png";

// The colouring screen opens the picture unless something else took its place.
void openInColouringScreen(const std::string& picid) {
    if (g_DrawLayer) g_DrawLayer->openPicture(picid);
}

PictureOpener& pictureOpener() {
    static PictureOpener opener = openInColouringScreen;
    return opener;
}

void showWorkImage(engine::ui::ImageView* view, const std::string& picid) {
    PictureManager::getInstance()->removeImageView(view);
    view->loadTexture(kWhiteGround);
    view->loadTexture(workImagePath(picid));
}

}  // namespace

std::string workImagePath(const std::string& picid) {
    return engine::writablePath() + "SavedImage_" + picid + ".png";
}

std::string savedCanvasPath(const std::string& picid) {
    return engine::writablePath() + "SavedCanvas_" + picid + ".bin";
}

bool workExists(const std::string& picid) {
    std::error_code error;
    return std::filesystem::exists(workImagePath(picid), error) ||
           std::filesystem::exists(savedCanvasPath(picid), error);
}

void showPictureAddress(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    // The packaged catalogue names its pictures by their path in the resources; the service names
    // its own by a path below its file root ("files/...") or by a whole web address.
    const bool fromService = address.find("://") != std::string::npos || address.rfind("files/", 0) == 0;
    if (!fromService) {
        view->loadTexture(address);
        return;
    }
    showImageAddress(view, address);
}

void layOutList(engine::ui::ListView* list) {
    if (!list) return;
    for (const auto& row : list->getItems()) {
        for (const auto& child : row->getChildren()) {
            if (auto* inner = dynamic_cast<engine::ui::ListView*>(child.get())) layOutList(inner);
        }
    }
    list->forceDoLayout();
    list->forceDoLayout();
}

void fillPictureCell(const BaseLayer& layer, Widget* cell, const PictureServerData& picture, bool showNew,
                     std::vector<CatalogPoints>& thumbnails) {
    if (!cell) return;
    const std::string picid = std::to_string(picture.picid);
    if (auto* title = layer.findAs<engine::ui::Text>("Text_picname", cell)) title->setString(picture.zh_name);
    if (Widget* button = layer.findInUI("Button_picidetail", cell)) button->setTag(picture.picid);
    if (Widget* mark = layer.findInUI("Image_new", cell)) mark->setVisible(showNew && picture.isnew != 0);
    auto* image = layer.findAs<engine::ui::ImageView>("Image_picdetail", cell);
    thumbnails.push_back({picid, UiRef<engine::ui::ImageView>(&layer, image)});
    if (!image) return;
    image->setVisible(true);
    std::error_code error;
    if (std::filesystem::exists(workImagePath(picid), error)) {
        showWorkImage(image, picid);
    } else {
        showPictureAddress(image, picture.m_url);
    }
}

void refreshThumbnail(const std::vector<CatalogPoints>& thumbnails, const std::string& picid) {
    for (const CatalogPoints& entry : thumbnails) {
        if (entry.name != picid) continue;
        std::error_code error;
        if (entry.image && std::filesystem::exists(workImagePath(picid), error))
            showWorkImage(entry.image.get(), picid);
        return;
    }
}

void setPictureOpener(PictureOpener opener) {
    pictureOpener() = opener ? std::move(opener) : PictureOpener(openInColouringScreen);
}

void openPictureFromList(const std::string& picid) {
    if (pictureOpener()) pictureOpener()(picid);
}
