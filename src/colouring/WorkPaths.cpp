/*
 * Builds the file names of a work and tells whether its background photo exists. The plain,
 * activity and room builders put their ids through the decimal check first and then share one
 * naming helper, so a refused id yields a struct of empty strings. The slot builder starts from
 * the paths it is given and replaces the four that live in the slot's folder. Only the photo check
 * looks at the disk.
 */
#include "colouring/WorkPaths.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {
constexpr int kLargeImageSize = 640;
constexpr int kImageSize = 320;
constexpr std::array<std::string_view, 5> kLargeImageIds = {"9998", "9999", "2905", "9996", "9997"};
// Ids are 32-bit numbers in every record; longer digit strings are not ids.
constexpr std::size_t kLongestId = 10;

std::string withSeparator(const std::string& folder) {
    // An empty folder stays empty, since adding a slash would turn a relative name into one at the
    // file system's root.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}
}  // namespace

bool WorkPaths::isDecimalId(std::string_view id) {
    if (id.empty() || id.size() > kLongestId) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool WorkPaths::hasPhoto(const std::string& path) {
    std::error_code error;
    // The error_code overloads report a missing or unreadable path without throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

namespace {
// Plain and activity works differ only by a word after "Saved" and by the id part.
WorkPaths named(const std::string& folder, const std::string& kind, const std::string& suffix) {
    // Folder "data" with suffix 1504 gives data/SavedImage_1504.png; kind Activity with suffix
    // 7_1504 gives data/SavedActivityImage_7_1504.png.
    const std::string base = withSeparator(folder) + "Saved" + kind;
    WorkPaths paths;
    paths.image = base + "Image_" + suffix + ".png";
    paths.smallImage = base + "SmallImage_" + suffix + ".png";
    paths.action = base + "Action_" + suffix + ".bin";
    paths.canvas = base + "Canvas_" + suffix + ".bin";
    paths.background = base + "BG_" + suffix + ".png";
    paths.info = base + "Info_" + suffix + ".bin";
    return paths;
}
}  // namespace

WorkPaths WorkPaths::plain(const std::string& folder, const std::string& pictureId) {
    if (!isDecimalId(pictureId)) return {};
    return named(folder, "", pictureId);
}

WorkPaths WorkPaths::activity(const std::string& folder, const std::string& activityId,
                              const std::string& pictureId) {
    if (!isDecimalId(pictureId) || !isDecimalId(activityId)) return {};
    return named(folder, "Activity", activityId + "_" + pictureId);
}

WorkPaths WorkPaths::room(const std::string& folder, const std::string& pictureId) {
    if (!isDecimalId(pictureId)) return {};
    return named(folder, "Room", pictureId);
}

WorkPaths WorkPaths::slot(const WorkPaths& current, const std::string& slotFolder,
                          const std::string& pictureId) {
    WorkPaths paths = current;
    if (!isDecimalId(pictureId) || slotFolder.empty()) {
        // With a refused id or no slot folder the four paths are blanked, so the current work's
        // own files are not taken for the slot's.
        paths.action = paths.canvas = paths.background = paths.info = "";
        return paths;
    }
    const std::string base = withSeparator(slotFolder);
    paths.action = base + "SavedAction_" + pictureId + ".bin";
    paths.canvas = base + "SavedCanvas_" + pictureId + ".bin";
    paths.background = base + "SavedBG_" + pictureId + ".png";
    paths.info = base + "SavedInfo_" + pictureId + ".bin";
    return paths;
}

int WorkPaths::imageSizeFor(std::string_view pictureId) {
    for (auto marker : kLargeImageIds) {
        // The marker may stand anywhere in the id, so 2905 and 12905 both give 640.
        if (pictureId.find(marker) != std::string_view::npos) return kLargeImageSize;
    }
    return kImageSize;
}
