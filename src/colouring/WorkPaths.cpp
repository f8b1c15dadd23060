#include "colouring/WorkPaths.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kLargeImageSize = 640;
constexpr int kImageSize = 320;
constexpr std::array<std::string_view, 5> kLargeImageIds = {"9998", "9999", "2905", "9996", "9997"};
// Ids are 32-bit numbers in every record; longer digit strings are not ids.
constexpr std::size_t kLongestId = 10;

std::string withSeparator(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}
}  // namespace

bool WorkPaths::isDecimalId(std::string_view id) {
    if (id.empty() || id.size() > kLongestId) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

WorkPaths WorkPaths::plain(const std::string& folder, const std::string& pictureId) {
    if (!isDecimalId(pictureId)) return {};
    const std::string base = withSeparator(folder);
    WorkPaths paths;
    paths.image = base + "SavedImage_" + pictureId + ".png";
    paths.smallImage = base + "SavedSmallImage_" + pictureId + ".png";
    paths.action = base + "SavedAction_" + pictureId + ".bin";
    paths.canvas = base + "SavedCanvas_" + pictureId + ".bin";
    paths.background = base + "SavedBG_" + pictureId + ".png";
    paths.info = base + "SavedInfo_" + pictureId + ".bin";
    return paths;
}

WorkPaths WorkPaths::activity(const std::string& folder, const std::string& activityId,
                              const std::string& pictureId) {
    if (!isDecimalId(pictureId) || !isDecimalId(activityId)) return {};
    const std::string base = withSeparator(folder);
    const std::string suffix = activityId + "_" + pictureId;
    WorkPaths paths;
    paths.image = base + "SavedActivityImage_" + suffix + ".png";
    paths.smallImage = base + "SavedActivitySmallImage_" + suffix + ".png";
    paths.action = base + "SavedActivityAction_" + suffix + ".bin";
    paths.canvas = base + "SavedActivityCanvas_" + suffix + ".bin";
    paths.background = base + "SavedActivityBG_" + suffix + ".png";
    paths.info = base + "SavedActivityInfo_" + suffix + ".bin";
    return paths;
}

WorkPaths WorkPaths::slot(const WorkPaths& current, const std::string& slotFolder,
                          const std::string& pictureId) {
    WorkPaths paths = current;
    if (!isDecimalId(pictureId) || slotFolder.empty()) {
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
        if (pictureId.find(marker) != std::string_view::npos) return kLargeImageSize;
    }
    return kImageSize;
}
