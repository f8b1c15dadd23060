#pragma once
// What the catalogue and the picture list share: the cell of one picture (title, preview or the
// user's own work, "new" mark), the thumbnails kept per laid-out cell so that a closed colouring
// can refresh its cell, the work files that decide how a picture opens, and the opener itself.
#include <functional>
#include <string>
#include <vector>

#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ImageView;
class ListView;
}  // namespace engine::ui

// One laid-out picture cell: the picture id in decimal and the cell's image view.
struct CatalogPoints {
    std::string name;
    UiRef<engine::ui::ImageView> image;
};

std::string workImagePath(const std::string& picid);
std::string savedCanvasPath(const std::string& picid);
// A work exists when its image or its saved canvas is in the writable folder.
bool workExists(const std::string& picid);

// Shows a picture address in an image view: a web address through the picture cache, a name
// relative to the res folder at once.
void showPictureAddress(engine::ui::ImageView* view, const std::string& address);

// Lays a list out, its rows of rows included. A second pass is needed because resizing the list's
// content places its rows again by their edge rules.
void layOutList(engine::ui::ListView* list);

// Fills one picture cell and appends its thumbnail entry.
void fillPictureCell(const BaseLayer& layer, Widget* cell, const PictureServerData& picture, bool showNew,
                     std::vector<CatalogPoints>& thumbnails);
// Shows the saved work of a picture in its cell once the colouring screen closed.
void refreshThumbnail(const std::vector<CatalogPoints>& thumbnails, const std::string& picid);

// Opens a picture from a list: in the colouring screen, unless an opener was set in its place
// (an empty one puts the colouring screen back).
using PictureOpener = std::function<void(const std::string& picid)>;
void setPictureOpener(PictureOpener opener);
void openPictureFromList(const std::string& picid);
