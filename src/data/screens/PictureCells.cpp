/*
 * Fills the picture cells of the lists and decides, from the files in the writable folder, whether
 * a cell shows the user's work or the preview address. fillPictureCell records the cell in the
 * caller's thumbnail vector, and refreshThumbnail later finds it there by picture id, so the
 * caller has to empty that vector before building its cells anew. openPictureFromList hands a
 * chosen picture to the opener that was set, or else to the colouring screen or the preview.
 */
#include "data/screens/PictureCells.h"

#include <filesystem>

#include "colouring/DrawManager.h"
#include "colouring/SavedWorkView.h"
#include "colouring/screens/DrawLayer.h"
#include "data/PictureManager.h"
#include "engine/io/Paths.h"
#include "engine/scene/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/works/SampleLayer.h"
#include "ui/AdvanceListView.h"
#include "ui/PictureAddress.h"

namespace {

constexpr char kWhiteGround[] = "res/UI/BT_white.png";

constexpr int kCellCanvasSide = 280;

// Built on first use, so an opener can be set even while other static objects are still being
// initialised.
PictureOpener& pictureOpener() {
    static PictureOpener opener;
    return opener;
}

// The view is taken off the picture manager before its texture changes, and the white ground
// replaces the former picture before the work's file is loaded.
void showWorkImage(engine::ui::ImageView* view, const std::string& picid) {
    PictureManager::getInstance()->removeImageView(view);
    view->loadTexture(kWhiteGround);
    view->loadTexture(workImagePath(picid));
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

// The work drawn from its saved colours in the cell's canvas holder, in place of its image.
void showSavedColours(engine::ui::ImageView* image, Widget* holder, const std::string& picid) {
    // Without a holder the image must stay as it is: hiding it first would leave the cell blank.
    if (!holder) return;
    if (Widget* old = holder->findWidget("Image_canvas")) old->removeFromParent();
    show(image, false);
    show(holder, true);
    showSavedWork(holder, picid, WorkPaths::plain(engine::writablePath(), picid), kCellCanvasSide);
}

// The error_code overload makes a failed lookup count as a missing file instead of throwing.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

// No separator is added, so writablePath() has to end with one. Picture "1024" gives
// "SavedImage_1024.png" in that folder.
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

// Inner lists are laid out before the list that holds them. Only lists that are direct children of
// a row are found, at each level of the recursion.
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

AdvanceListView* replaceWithAdvanceList(engine::ui::ListView* designed) {
    if (!designed || !designed->getParent()) return nullptr;
    AdvanceListView* list = AdvanceListView::createFromListView(designed);
    if (!list) return nullptr;
    // Holds the designer list through its removal, which could otherwise drop the last reference
    // to it. Parent and draw order are read before the removal too, since a detached node has no
    // parent.
    engine::RefPtr<engine::ui::ListView> keep(designed);
    engine::Node* parent = designed->getParent();
    const int order = designed->getLocalZOrder();
    designed->removeFromParent();
    parent->addChild(list, order);
    return list;
}

void fillPictureCell(const BaseLayer& layer, Widget* cell, const PictureServerData& picture, bool showNew,
                     std::vector<CatalogPoints>& thumbnails, CellRules rules) {
    if (!cell) return;
    const std::string picid = std::to_string(picture.picid);
    const bool catalogue = rules == CellRules::Catalogue;
    if (auto* title = layer.findAs<engine::ui::Text>("Text_picname", cell)) {
        const bool withId = catalogue && engine::UserDefault::getInstance()->getBoolForKey("Debug", false);
        title->setString(withId ? picture.zh_name + "(" + picid + ")" : picture.zh_name);
    }
    if (Widget* button = layer.findInUI("Button_picidetail", cell)) button->setTag(picture.picid);
    if (Widget* mark = layer.findInUI("Image_new", cell)) mark->setVisible(showNew && picture.isnew != 0);
    auto* image = layer.findAs<engine::ui::ImageView>("Image_picdetail", cell);
    Widget* canvas = layer.findInUI("Image_piccanvas", cell);
    // Recorded even when the cell has no image view, so readers of the vector have to check both
    // references.
    thumbnails.push_back({picid, UiRef<engine::ui::ImageView>(&layer, image), UiRef<Widget>(&layer, canvas)});
    show(canvas, false);
    // A cell that is filled again may still hold the canvas of its former picture.
    if (canvas)
        if (Widget* old = canvas->findWidget("Image_canvas")) old->removeFromParent();
    if (!image) return;
    image->setVisible(true);
    const bool drawData = DrawManager::getInstance().checkDrawDataExist(picid);
    // With a work image but no region data, the picture list shows the work and the catalogue the
    // preview. With region data and only a saved canvas, the catalogue draws the colours while the
    // picture list stays with the preview.
    if ((drawData || !catalogue) && fileExists(workImagePath(picid))) {
        showWorkImage(image, picid);
    } else if (drawData && catalogue && fileExists(savedCanvasPath(picid))) {
        showSavedColours(image, canvas, picid);
    } else {
        showPictureAddress(image, picture.m_url);
    }
}

// Stops at the first entry with this id. With neither a work image nor region data, the cell keeps
// what it shows.
void refreshThumbnail(const std::vector<CatalogPoints>& thumbnails, const std::string& picid) {
    for (const CatalogPoints& entry : thumbnails) {
        if (entry.name != picid) continue;
        if (entry.image && fileExists(workImagePath(picid))) {
            show(entry.canvas.get(), false);
            show(entry.image.get(), true);
            showWorkImage(entry.image.get(), picid);
        } else if (DrawManager::getInstance().checkDrawDataExist(picid)) {
            showSavedColours(entry.image.get(), entry.canvas.get(), picid);
        }
        return;
    }
}

void setPictureOpener(PictureOpener opener) {
    pictureOpener() = std::move(opener);
}

void openPictureFromList(const std::string& picid, bool colourAtOnce) {
    // An opener that is set takes the call whatever colourAtOnce says. Without one, a request to
    // colour at once does nothing while there is no draw layer.
    if (pictureOpener()) {
        pictureOpener()(picid, colourAtOnce);
    } else if (colourAtOnce) {
        if (g_DrawLayer) g_DrawLayer->openPicture(picid);
    } else {
        openPicturePreview(picid);
    }
}
