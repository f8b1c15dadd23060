#pragma once
// What a phone would supply, on the desktop: the clipboard, the browser, the picture album, the
// birthday and place pickers, a photo choice and the voice recorder. The game calls them through the phone
// bridge by the same class, method and signature as on a phone, and hears back through the same answer
// functions. A computer has no camera: taking a photo chooses one from the pictures folder as well.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::java {
class DesktopBridge;
}

namespace desktop {

struct PhoneFolders {
    // Photos are chosen from here, and saved pictures go into its "Pintavo" folder.
    std::filesystem::path pictures;
    // The chosen photos, made ready for the game.
    std::filesystem::path photos;
};

// Starts a program with these arguments, the first naming it, without a shell; false when it could
// not be started.
using ProgramStarter = std::function<bool(const std::vector<std::string>& arguments)>;

std::unique_ptr<engine::java::DesktopBridge> makeDesktopPhone(const PhoneFolders& folders,
                                                              ProgramStarter start);
// Installs the desktop phone for the game, with the system's own way of opening web addresses.
void installDesktopPhone(const PhoneFolders& folders);

// The user's pictures folder: $XDG_PICTURES_DIR, else the one named in the user-dirs file of the
// configuration folder, else ~/Pictures.
std::filesystem::path picturesFolder();
// The most recently changed PNG or JPEG file directly in the folder.
std::optional<std::filesystem::path> newestPicture(const std::filesystem::path& folder);
// Writes NAME.png, at most kSmallPhotoSide on its longer side, and NAME_big.png, at most
// kBigPhotoSide, into the folder, and returns the first; pictures are made smaller, never larger.
inline constexpr int kSmallPhotoSide = 256;
inline constexpr int kBigPhotoSide = 1024;
std::optional<std::filesystem::path> preparePhoto(const std::filesystem::path& source,
                                                  const std::filesystem::path& folder, std::string* error);
// A copy of the file in the album folder (made when missing) under a name not taken yet.
std::optional<std::filesystem::path> copyIntoAlbum(const std::filesystem::path& file,
                                                   const std::filesystem::path& album);
// "1990-05-17": a real date, month counted from 1.
bool parseDate(const std::string& text, int& year, int& month, int& day);
// "Zhejiang Hangzhou": exactly two words.
bool parsePlace(const std::string& text, std::string& province, std::string& city);
// Only http and https addresses go to the browser.
bool isWebAddress(const std::string& address);

}  // namespace desktop
