#pragma once
// The one canvas engine of the app: the open picture's regions, canvas and
// history (kept by `CanvasEngine`), the names of its work files, the
// placement of its background photo and the activity it belongs to. Screens
// for colouring, replay, sharing and the gallery all go through it.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasEngine.h"
#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/RegionData.h"
#include "colouring/WorkPaths.h"
#include "records/ActivityRecords.h"
#include "records/LoginRecords.h"
#include "records/RoomRecords.h"
#include "records/WorkRecords.h"

class CanvasImageView;
namespace engine {
class RenderTexture;
}

class DrawManager {
  public:
    static DrawManager& getInstance();

    CanvasEngine& engine() { return canvasEngine; }

    const std::string& pictureId() const { return picture; }
    const WorkPaths& paths() const { return workPaths; }
    BackgroundPlacement& background() { return placement; }

    // What the engine needs from the catalogue and the picture cache. They
    // answer from the content store, the save-file manager and the picture cache
    // from the start (`useCatalogue`); tests may replace them. Without them a
    // picture keeps the current size, has no always-hollow regions and its
    // archive counts as current when it exists.
    void useCatalogue();
    std::function<std::optional<PictureServerData>(const std::string& pictureId)> pictureLookup;
    std::function<std::string(const std::string& pictureId)> downloadedTime;
    std::function<std::string(const std::string& url)> cachePathForUrl;

    // Opens a picture for colouring (or, with `downloadedWork`, someone else's
    // work for replay): forgets the previous picture, builds the file names and
    // loads the work and the region data. False when the region data is not there.
    bool initPicture(const std::string& pictureId, bool skipCanvas, const std::string& gallerySlotFolder,
                     bool downloadedWork);
    // The archive of region data for the picture is present and current: the
    // catalogue does not know the picture, the archive came with the app (no
    // download was ever recorded), or its recorded download is the catalogue's version.
    bool checkDrawDataExist(const std::string& pictureId) const;
    // Reads the index image, groups and region count; a missing or wrong-sized
    // index image clears the regions and gives false.
    bool loadDrawData(const std::string& pictureId);
    static std::string archivePathFor(const std::string& pictureId);
    // The cache file for a downloaded region archive: "drawdata/" and the URL's
    // last path part. Empty for a URL without a usable file name.
    static std::string GetCacheFilePath(const std::string& url);

    // Regions of a picture that are always hollow: the catalogue's list for a named picture, whether
    // a region is on it, and whether the open picture (when the catalogue knows it) forces the region.
    std::vector<int> getPictureTransparentIndexes(const std::string& pictureId) const;
    bool isDrawInTransparentIndexes(int region, const std::string& pictureId) const;
    bool checkForceTransparentIndex(int region) const;

    // A picture's pack archive's groups: kept only when the member is exactly its groups; the
    // region count comes from the content store.
    bool loadGroupFromFile(const std::string& pictureId);
    bool loadGroup(std::span<const std::uint8_t> bytes);
    // Opens a picture from its line art, prepared here instead of read from its archive; the work's
    // images are then JPEG files. False when the line art cannot be prepared.
    bool loadFromPng(const std::string& pictureId);
    // Opens the test picture "9099": a size x size grid of square cells with lines of lineWidth.
    bool makeGrid(int lineWidth, int cellWidth, int size);
    // In debug mode: "Group/Group_<id>.bin" with one group per colour of the canvas.
    bool saveGroup();

    // The recent colours live in the local settings: saving them saves the settings, and they are
    // loaded with the settings.
    void saveLatestUsedColor();
    void loadLatestUsedColor();
    // Puts the sample colouring on the canvas and makes it the work's whole history.
    void restoreWithSampleCanvas();

    const WorkDetaile* downloadedWork = nullptr;
    ActivityData currentActivity;
    // Online-room drawing: the work is the room's, not loaded from files.
    void setOnline(bool on) { canvasEngine.setOnline(on); }
    bool isOnline() const { return canvasEngine.isOnline(); }

    // Opens a work under the given file names: forgets the previous picture and
    // loads history, canvas (unless skipped) and placement from the files.
    void openWork(const std::string& pictureId, const WorkPaths& paths, bool skipCanvas);

    // A work opened to replay or share someone else's colouring must never
    // reach the own files; every save refuses while this is set.
    void setReadOnly(bool on) { readOnly = on; }
    bool isReadOnly() const { return readOnly; }

    // Writers: each replaces its file as a whole and reports whether it did.
    bool saveAction();
    bool saveCanvas();
    bool saveBGInfo();
    // Lands the queued group steps, then writes canvas, history and placement.
    bool saveWorkFiles();
    // The colouring screen's canvas view, whose picture `saveAll` renders.
    void setScreenCanvasView(CanvasImageView* view) { screenView = view; }
    // Renders the work's image (and with `exports` the upload previews) from the
    // screen's canvas view, then writes the work files. True only when all was written.
    bool saveAll(bool exports);
    // Writes what a render target holds, flattened onto white and resized to
    // width x height, under a name in the writable folder (a leading writable
    // folder in the name is taken off first).
    static bool saveImageToFile(engine::RenderTexture* target, const std::string& fileName, int width,
                                int height);
    // The three upload previews "SavedImage_640x640.jpg", "_480x480" and
    // "_150x150" in the folder, or all three at 640 pixels.
    static bool savePreviews(engine::RenderTexture* target, const std::string& folder, bool allAt640);

    // Bilinear resize of 4-byte pixels for the saved images: destination pixel i samples the source
    // at i (w - 1) / (W - 1), its colour bytes truncated, its alpha opaque.
    static void resizeImage_Bilinear(const std::uint8_t* source, int width, int height, std::uint8_t* target,
                                     int targetWidth, int targetHeight);
    // Bicubic resize of 4-byte pixels: each destination pixel blends the 4 x 4 source block around
    // its source point, rows first; the sample sits between points on high-density screens.
    static void resizeImage_Bicubic(const std::uint8_t* source, int width, int height, std::uint8_t* target,
                                    int targetWidth, int targetHeight);
    // One byte of a source pixel; 0 outside the image.
    static std::uint8_t getpixel(const std::uint8_t* image, int width, int height, int x, int y, int byte);
    static double cubicInterpolate(const double points[4], double t);
    // The same cubic over a 4^n block of points, one fraction per axis.
    static double nCubicInterpolate(int dimensions, const double* points, const double* fractions);

    // Colours the open picture from a photo file and invents its history; false
    // (nothing changed) when the photo cannot be loaded.
    bool drawFromPhoto(const std::string& photoPath);
    // The level 0 to 10 of the current canvas.
    int calculatePicLevel();

    // Saves the screen's canvas view as the work's image, then runs the callback
    // (only after a successful write).
    bool saveImage(const std::function<void()>& done);

    // Copies the plain work of a picture to the names of the current activity.
    bool CopyCurrentCanVasAndActionsToJoinActivity(const std::string& pictureId);

    // Steps from an online room's action list, and one appended without being applied.
    static DrawActionList getActionFromNetAction(const DrawActionList_net& actions);
    void addAction(const DrawActionInfo_net& action, int stepNumber);

    void loadAction();
    void loadCanvas();
    void loadBGInfo();
    static CanvasMap loadCanvasFromFile(const std::string& path);
    // The sample colouring kept in a picture's pack archive; empty when it cannot be read.
    static CanvasMap loadSampleCanvasFromZipFile(const std::string& pictureId);
    // A work's background placement; the default when the file is missing or empty.
    static BackgroundPlacement loadBGInfoFromFile(const std::string& path);
    static DrawActionList loadActionFromFile(const std::string& path);

    // Deletes the work's files (not the small image); memory is untouched.
    void onReset();

    // Copies the palette of the content tables again (after they were reloaded).
    void loadPalette();
    static PaletteColor getColorByPaletteIndex(int code) { return CanvasPalette::shared().colorOf(code); }

    // Canvas views with canvas rendering on, rebuilt when the app returns to the foreground.
    void addCanvasImageView(CanvasImageView* view);
    void removeCanvasImageView(CanvasImageView* view);
    void initLayerForeground();

    bool initCustomShaders() { return CanvasShaders::shared().initCustomShaders(); }
    engine::GLProgram* getCustomShader(CustomShader which) {
        return CanvasShaders::shared().getCustomShader(which);
    }
    bool initBrushes() { return CanvasShaders::shared().initBrushes(); }

    // The open picture's regions from its usage table: pixel count and reference point.
    std::map<int, regiondata::RegionUsage> regionUsage;

    CanvasMap sampleCanvas;
    CanvasMap photoModeCanvas;
    bool inActivity = false;
    // Set when an unsubmitted activity entry is resumed from the own entries, so that the pause menu
    // opens the activity page anew after the submission instead of refreshing it.
    bool activitySubmissionPending = false;

  private:
    DrawManager();
    void startWithoutArchive(const std::string& pictureId);

    CanvasEngine canvasEngine;
    std::string picture;
    WorkPaths workPaths;
    BackgroundPlacement placement;
    bool readOnly = false;
    std::vector<CanvasImageView*> canvasViews;
    CanvasImageView* screenView = nullptr;
};
