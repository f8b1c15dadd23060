#pragma once
// What the catalogue and the picture list share: the cell of one picture (title, preview or the
// user's own work, "new" mark), the thumbnails kept per laid-out cell so that a closed colouring
// can refresh its cell, the work files that decide how a picture opens, and the opener itself.
#include <functional>
#include <string>
#include <vector>

#include "records/LoginRecords.h"
#include "ui/BaseLayer.h"

class AdvanceListView;
namespace engine::ui {
class ImageView;
class ListView;
}  // namespace engine::ui

// One laid-out picture cell: the picture id in decimal, the cell's image view and the view that
// holds the work drawn from its saved colours.
struct CatalogPoints {
    std::string name;
    UiRef<engine::ui::ImageView> image;
    UiRef<Widget> canvas;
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

// The two lists' rules for a cell. The catalogue shows the user's work only once the picture's
// region data is on the phone, drawn from its saved colours when it has no image, and in debug
// mode the picture id after the title; the picture list shows the work image whenever there is one.
enum class CellRules { PictureList, Catalogue };

// Puts a list that sizes its items by their scroll position in the place of a designer list, with
// the same properties and rows; null (nothing changed) without a designer list.
AdvanceListView* replaceWithAdvanceList(engine::ui::ListView* designed);

// Fills one picture cell and appends its thumbnail entry. The cell shows the user's work as the
// rules say, else the service's preview.
void fillPictureCell(const BaseLayer& layer, Widget* cell, const PictureServerData& picture, bool showNew,
                     std::vector<CatalogPoints>& thumbnails, CellRules rules);
// Shows the saved work of a picture in its cell once the colouring screen closed: its image, or
// when there is none and the region data is there, the work drawn from its saved colours.
void refreshThumbnail(const std::vector<CatalogPoints>& thumbnails, const std::string& picid);

// Opens a picture from a list: in the colouring screen when `colourAtOnce` (the user has a work
// of it, or picked it from the recent pictures), else first its preview with the samples of
// other painters. An opener set in their place takes both (an empty one puts them back).
using PictureOpener = std::function<void(const std::string& picid, bool colourAtOnce)>;
void setPictureOpener(PictureOpener opener);
void openPictureFromList(const std::string& picid, bool colourAtOnce);
