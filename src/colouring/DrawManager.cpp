/*
 * Moves the open work between the engine's memory and its files, and keeps the list of canvas
 * views to rebuild when the app returns to the foreground. Opening a work sets the file names
 * first, because the loaders and writers take them from the shared work paths. A loader replaces
 * its part of the state as a whole, and an unreadable action or canvas file leaves that part
 * empty. The writers of the work files refuse while the manager is read-only or the name is empty.
 */
#include "colouring/DrawManager.h"

#include <algorithm>
#include "colouring/CanvasImageView.h"
#include "colouring/WorkFiles.h"

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "util/Files.h"

DrawManager::DrawManager() {
    useCatalogue();
}

void DrawManager::useCatalogue() {
    pictureLookup = [](const std::string& pictureId) -> std::optional<PictureServerData> {
        PictureServerData record = AssetManager::getInstance()->getPictureData(pictureId);
        // The catalogue answers every id; a record without a picture id is its default.
        if (record.picid == 0) return std::nullopt;
        return record;
    };
    downloadedTime = [](const std::string& pictureId) {
        return SaveManager::getInstance()->getDownloadedTime(pictureId);
    };
    cachePathForUrl = [](const std::string& url) { return PictureManager::GetCacheFilePath(url); };
}

void DrawManager::loadPalette() {
    CanvasPalette::shared().loadFrom(AssetManager::getInstance()->paletteByCode());
}

DrawManager& DrawManager::getInstance() {
    // Created on the first call and never deleted, so the reference stays valid even for code that
    // runs while the app shuts down.
    static DrawManager* instance = new DrawManager();
    return *instance;
}

void DrawManager::openWork(const std::string& pictureId, const WorkPaths& paths, bool skipCanvas) {
    // The reset has to come before the loads, which put the new work into the engine it has just
    // emptied.
    canvasEngine.startPicture();
    picture = pictureId;
    workPaths = paths;
    placement = BackgroundPlacement{};
    loadAction();
    if (!skipCanvas) loadCanvas();
    loadBGInfo();
}

bool DrawManager::saveAction() {
    if (readOnly || workPaths.action.empty()) return false;
    return engine::replaceFile(workPaths.action, workfiles::encodeActions(canvasEngine.history())).ok();
}

bool DrawManager::saveCanvas() {
    if (readOnly || workPaths.canvas.empty()) return false;
    const bool saved =
        engine::replaceFile(workPaths.canvas, workfiles::encodeCanvas(canvasEngine.canvas())).ok();
    // The debug group file is an extra: its result is dropped, so a failure there does not make
    // the canvas count as unsaved.
    if (saved && DataManager::getInstance()->debug) (void)saveGroup();
    return saved;
}

bool DrawManager::saveBGInfo() {
    if (readOnly || workPaths.info.empty()) return false;
    return engine::replaceFile(workPaths.info, placement.saveToJson()).ok();
}

bool DrawManager::saveWorkFiles() {
    if (readOnly) return false;
    // Queued fills must land before anything is encoded, or the canvas and history files would
    // lack them.
    canvasEngine.flushFillQueue();
    // All three are tried, so that one failing file does not leave the others stale.
    const bool canvasSaved = saveCanvas();
    const bool actionSaved = saveAction();
    const bool infoSaved = saveBGInfo();
    return canvasSaved && actionSaved && infoSaved;
}

DrawActionList DrawManager::loadActionFromFile(const std::string& path) {
    if (path.empty()) return {};
    auto bytes = readWholeFile(path);
    if (!bytes) return {};
    return workfiles::loadActionFromMemory(*bytes);
}

CanvasMap DrawManager::loadCanvasFromFile(const std::string& path) {
    if (path.empty()) return {};
    auto bytes = readWholeFile(path);
    if (!bytes) return {};
    return workfiles::loadCanvasFromMemory(*bytes);
}

void DrawManager::loadAction() {
    canvasEngine.history() = loadActionFromFile(workPaths.action);
}

void DrawManager::loadCanvas() {
    canvasEngine.canvas() = loadCanvasFromFile(workPaths.canvas);
}

void DrawManager::loadBGInfo() {
    placement = workPaths.info.empty() ? BackgroundPlacement{} : loadBGInfoFromFile(workPaths.info);
}

void DrawManager::onReset() {
    if (readOnly) return;
    // A fill still waiting in the queue would otherwise land later and could be saved into a work
    // whose files were just deleted.
    canvasEngine.fillQueue().clear();
    for (const std::string* path :
         {&workPaths.action, &workPaths.canvas, &workPaths.background, &workPaths.info, &workPaths.image}) {
        // A file that is absent or cannot be removed does not stop the loop, so the remaining ones
        // are still deleted.
        if (!path->empty() && engine::fileExists(*path)) (void)engine::removeFile(*path);
    }
}

void DrawManager::addCanvasImageView(CanvasImageView* view) {
    // The list holds plain pointers and does not own the views, so a view must be taken off before
    // it is destroyed. Duplicates are not filtered here; removal erases every entry of the view.
    if (view) canvasViews.push_back(view);
}

void DrawManager::removeCanvasImageView(CanvasImageView* view) {
    canvasViews.erase(std::remove(canvasViews.begin(), canvasViews.end(), view), canvasViews.end());
}

void DrawManager::initLayerForeground() {
    // A view may drop itself while it rebuilds, so work on a copy.
    const std::vector<CanvasImageView*> views = canvasViews;
    for (CanvasImageView* view : views) {
        // Only the pointer is compared, so a view that was dropped by an earlier rebuild in this
        // loop is skipped without being touched.
        if (std::find(canvasViews.begin(), canvasViews.end(), view) != canvasViews.end())
            view->onForeground();
    }
}
