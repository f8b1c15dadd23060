#pragma once
// The one canvas engine of the app: the open picture's regions, canvas and
// history (kept by `CanvasEngine`), the names of its work files, the
// placement of its background photo and the activity it belongs to. Screens
// for colouring, replay, sharing and the gallery all go through it.
#include <string>
#include <vector>

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasEngine.h"
#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/WorkPaths.h"

class CanvasImageView;

class DrawManager {
  public:
    static DrawManager& getInstance();

    CanvasEngine& engine() { return canvasEngine; }

    const std::string& pictureId() const { return picture; }
    const WorkPaths& paths() const { return workPaths; }
    BackgroundPlacement& background() { return placement; }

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

    void loadAction();
    void loadCanvas();
    void loadBGInfo();
    static CanvasMap loadCanvasFromFile(const std::string& path);
    static DrawActionList loadActionFromFile(const std::string& path);

    // Deletes the work's files (not the small image); memory is untouched.
    void onReset();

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

    CanvasMap sampleCanvas;
    CanvasMap photoModeCanvas;
    bool inActivity = false;
    bool activitySubmissionPending = false;

  private:
    DrawManager() = default;

    CanvasEngine canvasEngine;
    std::string picture;
    WorkPaths workPaths;
    BackgroundPlacement placement;
    bool readOnly = false;
    std::vector<CanvasImageView*> canvasViews;
};
