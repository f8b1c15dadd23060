// Opening a picture: its work files, a downloaded work and the region data.
#include <filesystem>
#include <span>

#include "colouring/CanvasHistory.h"
#include "colouring/CanvasImageView.h"
#include "colouring/ColouringGenerator.h"
#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "colouring/WorkFiles.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "util/Files.h"

namespace {

constexpr const char* kArchiveFolder = "drawdata/";
constexpr int kPreviewSizes[] = {640, 480, 150};
constexpr int kLargePreview = 640;
// No member of a region archive is allowed to inflate beyond this.
constexpr std::uintmax_t kMaxMemberBytes = 4u * regiondata::kMaxSide * regiondata::kMaxSide + 12u;

// The span only points into the string, so the string must outlive every use of the result.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Turns a room action into a history step. The room's fields used here give no brightness or
// group, so brightness is 0 on both colours and the step counts as a single fill.
DrawActionInfo stepFromNet(const DrawActionInfo_net& action, int stepNumber) {
    DrawActionInfo step;
    step.user = action.userid;
    // The region number travels in the action's x position.
    step.index = action.pos_x;
    step.step = std::int16_t(stepNumber);
    step.group = kSingleStep;
    step.newcolor.colortype = std::int16_t(action.new_colortype);
    step.newcolor.bright = 0;
    step.newcolor.color = action.new_color;
    step.newcolor.color_additional = std::uint32_t(action.new_color_additional);
    step.oldcolor.colortype = std::int16_t(action.old_colortype);
    step.oldcolor.bright = 0;
    step.oldcolor.color = action.old_color;
    step.oldcolor.color_additional = std::uint32_t(action.old_color_additional);
    return step;
}

}  // namespace

std::string DrawManager::archivePathFor(const std::string& pictureId) {
    // The id becomes part of a file path, so anything but a decimal id gives an empty path, which
    // `checkDrawDataExist` takes as no archive.
    if (!WorkPaths::isDecimalId(pictureId)) return {};
    return engine::writablePath() + kArchiveFolder + pictureId + ".zip";
}

std::string DrawManager::GetCacheFilePath(const std::string& url) {
    // The name is what follows the last slash: "pics/12.zip" gives "12.zip", and a URL ending in a
    // slash gives an empty name, which is refused.
    const std::size_t slash = url.find_last_of('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
    const std::string folder = engine::writablePath() + kArchiveFolder;
    // The folder is created here, so a caller can write to the returned path at once.
    if (!engine::createFolders(folder)) return {};
    return folder + name;
}

bool DrawManager::checkDrawDataExist(const std::string& pictureId) const {
    const std::string archive = archivePathFor(pictureId);
    if (archive.empty() || !engine::fileExists(archive)) return false;
    if (!downloadedTime || !pictureLookup) return true;
    const auto record = pictureLookup(pictureId);
    if (!record) return true;
    const std::string downloaded = downloadedTime(pictureId);
    // The times are compared as plain text for equality, not order, so a recorded time later than
    // the catalogue's also makes the archive count as outdated.
    return downloaded.empty() || downloaded == record->updatetime;
}

CanvasMap DrawManager::loadSampleCanvasFromZipFile(const std::string& pictureId) {
    if (!WorkPaths::isDecimalId(pictureId)) return {};
    // The sample comes from the picture's pack, a different archive from the region data that
    // `loadDrawData` opens.
    auto archive = engine::ZipArchive::open(AssetManager::getInstance()->getPackPath(pictureId));
    if (!archive) return {};
    auto member = archive.value().readMember("Packed/SampleCanvas_" + pictureId + ".bin", kMaxMemberBytes);
    if (!member) return {};
    return workfiles::loadCanvasFromMemory(member.value());
}

bool DrawManager::loadDrawData(const std::string& pictureId) {
    // Cleared before the first check, so the usage of the previous picture is gone even when this
    // one cannot be loaded.
    regionUsage.clear();
    if (!checkDrawDataExist(pictureId)) return false;
    auto archive = engine::ZipArchive::open(archivePathFor(pictureId));
    if (!archive) {
        canvasEngine.clearIndexImage();
        return false;
    }
    const engine::ZipArchive& zip = archive.value();
    // A missing or damaged index image must not leave the previous picture's regions behind.
    auto draw = zip.readMember(std::string(regiondata::kDrawMember), kMaxMemberBytes);
    PixelImage image;
    // The image is read against the engine's current size, so the engine must already have been
    // resized for this picture; `initPicture` does that before it calls here.
    if (!draw || regiondata::readDrawBin(bytesOf(draw.value()), canvasEngine.width(), canvasEngine.height(),
                                         image) != regiondata::Error::None) {
        canvasEngine.clearIndexImage();
        return false;
    }
    canvasEngine.setIndexImage(image.width, image.height, std::move(image.pixels));
    if (zip.hasMember(std::string(regiondata::kGroupMember))) {
        auto groupBytes = zip.readMember(std::string(regiondata::kGroupMember), kMaxMemberBytes);
        regiondata::Groups groups;
        // Groups are optional: a member that cannot be read or parsed is passed over, and the
        // picture still opens with its index image.
        if (groupBytes &&
            regiondata::readGroupBin(bytesOf(groupBytes.value()), groups) == regiondata::Error::None) {
            canvasEngine.groups() = CanvasEngine::GroupTable(groups.begin(), groups.end());
        }
    }
    if (zip.hasMember(std::string(regiondata::kUsageMember))) {
        auto usageBytes = zip.readMember(std::string(regiondata::kUsageMember), kMaxMemberBytes);
        std::vector<regiondata::PictureUsage> pictures;
        if (usageBytes &&
            regiondata::readIndexUsageBin(bytesOf(usageBytes.value()), pictures) == regiondata::Error::None) {
            // The records of this picture become its entry of the content store; the first
            // record of another picture ends them.
            AssetManager& content = *AssetManager::getInstance();
            for (const auto& usage : pictures) {
                // With records for pictures 12, 12, 15 and 12, opening "12" uses the first two and
                // stops at 15. If the first record belongs to another picture, nothing is stored.
                if (std::to_string(usage.pictureId) != pictureId) break;
                const int regions = int(usage.regions.size());
                auto& entry = content.indexUsage[pictureId];
                entry.clear();
                for (const auto& region : usage.regions) {
                    regionUsage[region.region] = region;
                    // The total number of regions in the record is repeated in each region's
                    // entry, next to that region's own pixel count and point.
                    entry[region.region] = IndexData{regions, region.pixelCount, region.x, region.y};
                }
                content.regionCount[pictureId] = regions;
            }
        }
    }
    // The count is read back from the content store rather than from the usage member, so a
    // picture whose archive has no usage table still gets a count the store already holds, or 0 if
    // there is none.
    const auto& counts = AssetManager::getInstance()->regionCount;
    const auto counted = counts.find(pictureId);
    canvasEngine.setRegionCount(counted == counts.end() ? 0 : counted->second);
    return true;
}

// Opens in a fixed order: reset, size and hollow regions from the catalogue, file names, the work
// itself, then the region data. The result speaks for the region data, so on false the history and
// canvas may already be loaded.
bool DrawManager::initPicture(const std::string& pictureId, bool skipCanvas,
                              const std::string& gallerySlotFolder, bool downloadedWorkFlag) {
    canvasEngine.startPicture();
    picture = pictureId;
    placement = BackgroundPlacement{};
    // Every picture opens in combine mode, and the switches that flip it start from the setting.
    SaveManager::getInstance()->setting.combineMode = true;
    canvasEngine.combineMode = true;
    // Writable by default; the gallery and downloaded branches below set the flag again, so it
    // does not carry over from the picture opened before.
    readOnly = false;
    if (!WorkPaths::isDecimalId(pictureId)) {
        workPaths = {};
        canvasEngine.clearIndexImage();
        return false;
    }
    if (pictureLookup) {
        if (auto record = pictureLookup(pictureId)) {
            // The size must be set before `loadDrawData`, which checks the index image against it.
            // A record without a positive width and height leaves the current size.
            if (record->w > 0 && record->h > 0) canvasEngine.resize(record->w, record->h);
            if (record->picid > 0 || record->id > 0) {
                const std::vector<int> hollow = getPictureTransparentIndexes(pictureId);
                canvasEngine.setTransparentIndexes(std::set<int>(hollow.begin(), hollow.end()));
            }
        }
    }
    const std::string folder = engine::writablePath();
    // A room's colouring belongs to the room: it never reaches the player's own work of the picture.
    const WorkPaths own =
        canvasEngine.isOnline() ? WorkPaths::room(folder, pictureId)
        : inActivity ? WorkPaths::activity(folder, std::to_string(currentActivity.competitionid), pictureId)
                     : WorkPaths::plain(folder, pictureId);
    if (!gallerySlotFolder.empty()) {
        workPaths = WorkPaths::slot(workPaths.image.empty() ? own : workPaths, gallerySlotFolder, pictureId);
        // A gallery slot is only ever replayed; its files are never written from here.
        readOnly = true;
    } else {
        workPaths = own;
    }

    if (downloadedWorkFlag) {
        // Someone else's work: shown, replayed and shared, never saved over the own files.
        readOnly = true;
        // The read-only flag is already set at this point, so a download without canvas data
        // leaves a manager that refuses to save.
        if (!downloadedWork || downloadedWork->canvasinfo.empty()) return false;
        const auto bytes = engine::base64Decode(downloadedWork->canvasinfo);
        // Only the history is filled for a downloaded work; no canvas file is read. Text that does
        // not decode leaves the history as the reset left it.
        if (bytes) canvasEngine.history() = workfiles::loadActionFromMemory(*bytes);
        if (cachePathForUrl && !downloadedWork->photourl.empty()) {
            workPaths.background = cachePathForUrl(downloadedWork->photourl);
            std::string infoUrl = downloadedWork->photourl;
            // The placement file sits beside the photo under the same name: "7.jpg" leads to
            // "7.bin". The search runs from the end, so only the last ".jpg" is replaced.
            const std::size_t jpg = infoUrl.rfind(".jpg");
            if (jpg != std::string::npos) infoUrl.replace(jpg, 4, ".bin");
            workPaths.info = cachePathForUrl(infoUrl);
        } else {
            // Without a photo the names chosen above must go, or the player's own background would
            // appear behind someone else's work. The empty info name then makes `loadBGInfo` fall
            // back to the default placement.
            workPaths.background.clear();
            workPaths.info.clear();
        }
        loadBGInfo();
    } else if (!canvasEngine.isOnline()) {
        loadAction();
        if (!skipCanvas) loadCanvas();
        loadBGInfo();
    }
    return loadDrawData(pictureId);
}

bool DrawManager::saveAll(bool exports) {
    if (readOnly) return false;
    // The image is rendered before `saveWorkFiles` runs, so the queue has to be flushed here for
    // the picture to match the saved canvas and history.
    canvasEngine.flushFillQueue();
    // With no screen view or no image name there is nothing to render, and the result rests on the
    // work files alone.
    bool imagesSaved = true;
    if (screenView && !workPaths.image.empty()) {
        const int side = WorkPaths::imageSizeFor(picture);
        imagesSaved = screenView->saveImageToFile(workPaths.image, side, side);
        // The cache keeps textures by path, so without this the old picture would go on showing
        // for the rewritten file.
        engine::TextureCache::getInstance()->removeTextureForKey(workPaths.image);
        if (exports)
            imagesSaved = screenView->savePreviews(engine::writablePath(), side == 640) && imagesSaved;
    }
    // The work files are written even after a failed image, because losing the colouring would
    // cost more than a stale picture.
    const bool filesSaved = saveWorkFiles();
    return imagesSaved && filesSaved;
}

bool DrawManager::saveImage(const std::function<void()>& done) {
    if (readOnly || !screenView || workPaths.image.empty()) return false;
    const int side = WorkPaths::imageSizeFor(picture);
    if (!screenView->saveImageToFile(workPaths.image, side, side)) return false;
    // The old texture is dropped before the callback runs, so a callback that loads the image
    // again gets the new file.
    engine::TextureCache::getInstance()->removeTextureForKey(workPaths.image);
    if (done) done();
    return true;
}

bool DrawManager::CopyCurrentCanVasAndActionsToJoinActivity(const std::string& pictureId) {
    const std::string folder = engine::writablePath();
    const WorkPaths from = WorkPaths::plain(folder, pictureId);
    const WorkPaths to =
        WorkPaths::activity(folder, std::to_string(currentActivity.competitionid), pictureId);
    if (from.action.empty() || to.action.empty()) return false;
    bool copied = true;
    const std::pair<const std::string*, const std::string*> files[] = {
        {&from.image, &to.image},   {&from.smallImage, &to.smallImage}, {&from.action, &to.action},
        {&from.canvas, &to.canvas}, {&from.background, &to.background}, {&from.info, &to.info}};
    // The copy stands before `&&`, so one failure does not skip the files after it, yet the result
    // is still false.
    for (const auto& [source, destination] : files) copied = copy_file(*source, *destination) && copied;
    return copied;
}

DrawActionList DrawManager::getActionFromNetAction(const DrawActionList_net& actions) {
    DrawActionList steps;
    steps.reserve(actions.list.size());
    // The list's size before the push is the step number, so three actions become steps 0, 1 and
    // 2.
    for (const auto& action : actions.list) steps.push_back(stepFromNet(action, int(steps.size())));
    return steps;
}

void DrawManager::addAction(const DrawActionInfo_net& action, int stepNumber) {
    canvasEngine.history().push_back(stepFromNet(action, stepNumber));
}

bool DrawManager::saveImageToFile(engine::RenderTexture* target, const std::string& fileName, int width,
                                  int height) {
    if (!target || width <= 0 || height <= 0) return false;
    engine::Image image = target->newImage();
    if (image.isEmpty()) return false;
    // The pixels are premultiplied: laying them on white leaves an image without alpha.
    std::uint8_t* pixels = image.data();
    for (std::size_t i = 0; i < std::size_t(image.getWidth()) * std::size_t(image.getHeight()); ++i) {
        std::uint8_t* pixel = pixels + i * 4;
        // The colour bytes are already scaled by alpha, so adding the uncovered share gives the
        // colour over white: red 100 at alpha 128 becomes 100 + 127 = 227, and a fully clear pixel
        // becomes 255. The cap at 255 keeps a sum from wrapping round in the byte.
        const int uncovered = 255 - pixel[3];
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(std::min(255, pixel[c] + uncovered));
        pixel[3] = 255;
    }
    // Scaling comes after the flattening because the resize makes alpha opaque, and the coverage
    // needed for the white would be lost.
    if (image.getWidth() != width || image.getHeight() != height) {
        engine::Image resized(width, height);
        resizeImage_Bilinear(image.data(), image.getWidth(), image.getHeight(), resized.data(), width,
                             height);
        image = std::move(resized);
    }
    // A relative name lives in the writable folder; a full path is taken as it stands.
    const std::string path =
        !fileName.empty() && fileName.front() == '/' ? fileName : engine::writablePath() + fileName;
    std::string failure;
    return image.saveToFile(path, &failure);
}

bool DrawManager::savePreviews(engine::RenderTexture* target, const std::string& folder, bool allAt640) {
    bool saved = true;
    for (int size : kPreviewSizes) {
        const std::string name = "SavedImage_" + std::to_string(size) + "x" + std::to_string(size) + ".jpg";
        // The file name keeps its own size even when all are written large: with `allAt640` the
        // file named 150x150 holds a 640 pixel image.
        const int side = allAt640 ? kLargePreview : size;
        // The folder must end in a slash, since the name is appended directly. Each size is tried
        // even after an earlier one failed.
        saved = saveImageToFile(target, folder + name, side, side) && saved;
    }
    return saved;
}

bool DrawManager::drawFromPhoto(const std::string& photoPath) {
    engine::Image photo;
    std::string failure;
    // The photo is decoded before the generator is given the engine, so an unreadable file leaves
    // canvas and history alone.
    if (!photo.loadFromFile(photoPath, &failure)) return false;
    ColouringGenerator generator(canvasEngine);
    return generator.drawFromPhoto(photo.data(), photo.getWidth(), photo.getHeight(), 4);
}

int DrawManager::calculatePicLevel() {
    // A fresh generator is built for each call, so no generator state from an earlier photo
    // colouring enters the level.
    return ColouringGenerator(canvasEngine).calculatePicLevel();
}
