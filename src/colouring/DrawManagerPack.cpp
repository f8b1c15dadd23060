// The ways to open a picture that do without its downloaded archive (straight from its line art, or a
// test grid), the members of a picture's pack archive, the debug group file, the regions that are
// always hollow and the settings that keep the recent colours.
#include <filesystem>
#include <span>

#include "colouring/CanvasHistory.h"
#include "colouring/DrawManager.h"
#include "colouring/PackManager.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"

namespace {

constexpr const char* kGridPicture = "9099";
constexpr const char* kGroupFolder = "Group/";
// The debug group file keys each colour's group apart from the keys of a picture's own groups.
constexpr int kColourGroupFactor = 15;
constexpr int kColourGroupOffset = 16777216;
constexpr std::size_t kGroupWordSize = 4;
constexpr std::size_t kGroupHeaderWords = 3;
// No member of a pack archive is allowed to inflate beyond this.
constexpr std::uintmax_t kMaxPackMemberBytes = 4u * regiondata::kMaxSide * regiondata::kMaxSide + 12u;

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The work names of a picture opened without its archive: its images are JPEG files.
WorkPaths withJpegImages(WorkPaths paths) {
    for (std::string* image : {&paths.image, &paths.smallImage}) {
        const std::size_t dot = image->rfind(".png");
        if (dot != std::string::npos) image->replace(dot, 4, ".jpg");
    }
    return paths;
}

std::optional<std::string> readPackMember(const std::string& pictureId, const std::string& member) {
    const std::string archivePath = AssetManager::getInstance()->getPackPath(pictureId);
    std::error_code error;
    if (archivePath.empty() || !std::filesystem::is_regular_file(archivePath, error)) return std::nullopt;
    auto archive = engine::ZipArchive::open(archivePath);
    if (!archive || !archive.value().hasMember(member)) return std::nullopt;
    auto bytes = archive.value().readMember(member, kMaxPackMemberBytes);
    if (!bytes) return std::nullopt;
    return bytes.value();
}

}  // namespace

std::vector<int> DrawManager::getPictureTransparentIndexes(const std::string& pictureId) const {
    if (!pictureLookup) return {};
    const auto record = pictureLookup(pictureId);
    return record ? record->TransparentIndexes : std::vector<int>{};
}

bool DrawManager::isDrawInTransparentIndexes(int region, const std::string& pictureId) const {
    const std::vector<int> regions = getPictureTransparentIndexes(pictureId);
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

bool DrawManager::checkForceTransparentIndex(int region) const {
    if (!pictureLookup) return false;
    const auto record = pictureLookup(picture);
    if (!record || record->id <= 0) return false;
    return std::find(record->TransparentIndexes.begin(), record->TransparentIndexes.end(), region) !=
           record->TransparentIndexes.end();
}

void DrawManager::saveLatestUsedColor() {
    SaveManager::getInstance()->SaveSetting();
}

void DrawManager::loadLatestUsedColor() {
    // The recent colours are part of the local settings, which are loaded as a whole at start-up.
}

void DrawManager::restoreWithSampleCanvas() {
    canvasEngine.restoreWithCanvas(sampleCanvas);
}

BackgroundPlacement DrawManager::loadBGInfoFromFile(const std::string& path) {
    return BackgroundPlacement::loadFromFile(path);
}

bool DrawManager::saveGroup() {
    if (!WorkPaths::isDecimalId(picture)) return false;
    const std::string folder = engine::writablePath() + kGroupFolder;
    if (!engine::createFolders(folder)) return false;
    regiondata::Groups byColour;
    for (const auto& [region, colour] : canvasEngine.canvas()) {
        byColour[colour.color * kColourGroupFactor - kColourGroupOffset].insert(region);
    }
    return PackManager::getInstance()->saveGroupBin(folder + "Group_" + picture + ".bin", byColour);
}

bool DrawManager::loadGroup(std::span<const std::uint8_t> bytes) {
    regiondata::Groups groups;
    canvasEngine.groups().clear();
    const auto counted = AssetManager::getInstance()->regionCount.find(picture);
    canvasEngine.setRegionCount(counted == AssetManager::getInstance()->regionCount.end() ? 0
                                                                                          : counted->second);
    if (regiondata::readGroupBin(bytes, groups) != regiondata::Error::None) return false;
    // A pack's group file must hold exactly its groups; one with anything more or less is not trusted.
    std::size_t words = kGroupHeaderWords;
    for (const auto& [key, members] : groups) words += 2 + members.size();
    if (words * kGroupWordSize != bytes.size()) return false;
    canvasEngine.groups() = CanvasEngine::GroupTable(groups.begin(), groups.end());
    return true;
}

bool DrawManager::loadGroupFromFile(const std::string& pictureId) {
    auto bytes = readPackMember(pictureId, "Packed/Group_" + pictureId + ".bin");
    if (!bytes) return false;
    return loadGroup(bytesOf(*bytes));
}

void DrawManager::startWithoutArchive(const std::string& pictureId) {
    canvasEngine.startPicture();
    sampleCanvas.clear();
    picture = pictureId;
    placement = BackgroundPlacement{};
    readOnly = false;
    const std::string folder = engine::writablePath();
    workPaths = withJpegImages(
        inActivity ? WorkPaths::activity(folder, std::to_string(currentActivity.competitionid), pictureId)
                   : WorkPaths::plain(folder, pictureId));
}

bool DrawManager::loadFromPng(const std::string& pictureId) {
    if (!WorkPaths::isDecimalId(pictureId)) return false;
    startWithoutArchive(pictureId);
    PackManager& packer = *PackManager::getInstance();
    if (!packer.initPicture(pictureId, false)) {
        canvasEngine.clearIndexImage();
        return false;
    }
    const PixelImage& index = packer.indexImage();
    canvasEngine.setIndexImage(index.width, index.height, index.pixels);
    canvasEngine.setRegionCount(packer.regionCount());
    return true;
}

bool DrawManager::makeGrid(int lineWidth, int cellWidth, int size) {
    const int cell = lineWidth + cellWidth;
    if (lineWidth < 0 || cellWidth <= 0 || size <= 0 || size > regiondata::kMaxSide) return false;
    startWithoutArchive(kGridPicture);
    const int cellsPerSide = size / cell;
    std::vector<std::uint32_t> grid(std::size_t(size) * std::size_t(size), 0);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (row % cell < lineWidth || column % cell < lineWidth) continue;
            const int region = (row / cell) * cellsPerSide + column / cell;
            grid[std::size_t(row) * std::size_t(size) + std::size_t(column)] =
                regiondata::makePixel(std::uint32_t(region), 0, 0xFF);
        }
    }
    canvasEngine.setIndexImage(size, size, std::move(grid));
    canvasEngine.setRegionCount(size * size);
    return true;
}
