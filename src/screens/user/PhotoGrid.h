#pragma once
// A user's avatar photos as lines of three tiles in a list, newest first, with the current avatar
// marked; on the own album the first tile adds a photo. The home page's photos tab and the album
// page both lay their photos out with it.
#include <string>

#include "records/UserRecords.h"

class BaseLayer;
namespace engine::ui {
class ImageView;
class ListView;
class Widget;
}  // namespace engine::ui

namespace photo_grid {

// The mark of the add tile's button; photo tiles carry an empty mark and their index as tag.
inline constexpr const char* kAddPhotoMark = "AddPhoto";
// An album holds at most this many photos.
inline constexpr int kMostPhotos = 60;
inline constexpr int kTilesPerLine = 3;

// Where the photo tiles start: the line counter's first value and the first free slot.
struct GridStart {
    int nextLine = 0;
    int slot = 0;
    engine::ui::Widget* line = nullptr;
};

// Lays the user's photos out from `start`; returns the index of the tile of the current avatar,
// -1 when no photo is the current avatar.
int fillPhotos(BaseLayer& screen, engine::ui::ListView* list, const UserInfo& user, bool ownAlbum,
               engine::ui::Widget* emptyNotice);

// The larger picture of an avatar photo; the same address for a default avatar, which has none.
std::string bigPhotoAddress(const std::string& address);

// Shows a picture of the game's files or of the service: from the phone's picture cache when it is
// there, else when its download arrives (keeping the current picture meanwhile when asked).
void showRemote(engine::ui::ImageView* view, const std::string& address, bool keepCurrent);

// Shows the small picture at once and the larger one when it arrives.
void showPhoto(BaseLayer& screen, engine::ui::Widget* tile, const std::string& imageName,
               const std::string& address);

}  // namespace photo_grid
