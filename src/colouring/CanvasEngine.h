#pragma once
// The colouring rules of one open picture, without any drawing: which region
// a touch hits, what colour a fill gives it, the history of steps, group
// fills played through the fill queue, undo and the auto-save rhythm.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "colouring/CanvasMap.h"
#include "colouring/DrawActionInfo.h"
#include "colouring/DrawHooks.h"
#include "colouring/FillQueue.h"

enum class DrawMode { Single = 0, Group = 1, Slide = 2 };

// Which aspect of a region a fill changes while combine mode is off.
enum class ColorChangeMode { Colour = 0, Brush = 1, Brightness = 2, Everything = 3 };

// What the history's size means for the next fill.
enum class HistoryLimit { Fine, Compacted };

class CanvasEngine {
  public:
    static constexpr int kDefaultSize = 850;
    // A group table key to the regions coloured together by a group fill.
    using GroupTable = std::map<int, std::set<int>>;

    static constexpr std::size_t kHistoryWarning = 8999;  // passing it shows a warning once
    static constexpr std::size_t kHistoryLimit = 10000;   // reaching it compacts the history
    static constexpr int kBrightnessSteps = 8;

    CanvasEngine();

    void setHooks(DrawHooks* hooks) { drawHooks = hooks ? hooks : &noHooks; }

    // Picture.
    int width() const { return imageWidth; }
    int height() const { return imageHeight; }
    // Replaces the index image; `pixels` runs row by row from the top row.
    void setIndexImage(int width, int height, std::vector<std::uint32_t> pixels);
    std::vector<std::uint32_t>& indexImage() { return pixels; }
    const std::vector<std::uint32_t>& indexImage() const { return pixels; }
    // Clears the index image so that no pixel belongs to a region.
    void clearIndexImage();
    void resize(int width, int height);
    int regionCount() const { return regions; }
    void setRegionCount(int count) { regions = count; }
    GroupTable& groups() { return groupTable; }
    const GroupTable& groups() const { return groupTable; }
    void setTransparentIndexes(std::set<int> regions) { transparent = std::move(regions); }
    bool isTransparentIndex(int region) const { return transparent.count(region) > 0; }
    // Forgets the canvas, the history and the queue of the previous picture.
    void startPicture();

    // Region at a picture pixel, origin bottom-left; -1 for none.
    int getIndex(int x, int y) const;
    std::set<int> getGroupIndexes(int region) const;

    // Modes.
    bool combineMode = true;
    ColorChangeMode colorChangeMode = ColorChangeMode::Colour;
    bool isOnline() const { return online; }
    void setOnline(bool on);

    // State.
    CanvasMap& canvas() { return canvasMap; }
    const CanvasMap& canvas() const { return canvasMap; }
    DrawActionList& history() { return steps; }
    const DrawActionList& history() const { return steps; }
    const DrawActionList& lastBatch() const { return batch; }
    FillQueue& fillQueue() { return queue; }

    // Reading.
    ColorInfo getColorInfoByIndex(int region);
    ColorInfo getColorInfoByPos(double x, double y, CanvasMap canvas) const;
    float GetZoomScale(double x, double y) const;
    static float GetScaleByLevel(int level);

    // Colouring.
    int drawOnPixel(double x, double y, const ColorInfo& colour, DrawMode mode, DrawActionList& out);
    void runDrawAction(const DrawActionInfo& step) { canvasMap[step.index] = step.newcolor; }
    void reverseDrawAction(const DrawActionInfo& step) { canvasMap[step.index] = step.oldcolor; }
    int undo(DrawActionList& out);
    void setLineColor(int code);
    void applyFullscreenBrush(int brush);
    void revertFullscreenBrush();
    // Colours every region from a palette page (or gives each its own colour for
    // page 0), with the brush; false when the page has no colours.
    bool autoDraw(int paletteId, int brush);
    void restoreFromCanvas(const CanvasMap& source);
    void restoreWithCanvas(const CanvasMap& source);

    // Applies the queued group steps at once (before saving, leaving or undoing).
    void flushFillQueue();
    // One frame of the queue's playback; `sent` sees each step before it applies.
    bool playFillQueue(const FillQueue::Apply& sent = {});

    // Before a fill: compacts a history that reached the limit (the fill is then
    // dropped by the caller).
    HistoryLimit checkHistoryLimit();
    // Whether a fill took the history past the warning size.
    static bool passedHistoryWarning(std::size_t before, std::size_t after) {
        return before <= kHistoryWarning && after > kHistoryWarning;
    }

  private:
    int findRegion(double x, double y, bool search, const CanvasMap& coloured) const;
    ColorInfo newColourFor(const ColorInfo& current, const ColorInfo& given, int region,
                           CanvasMap& flashes) const;
    bool blockedByNeighbour(int region, int x, int y) const;
    void countAutoSave(DrawMode mode);
    DrawActionInfo makeStep(int region, const ColorInfo& before, const ColorInfo& after,
                            std::int16_t group) const;
    std::size_t lastGroupLength() const;

    DrawHooks noHooks;
    DrawHooks* drawHooks = &noHooks;
    bool online = false;
    int imageWidth = kDefaultSize;
    int imageHeight = kDefaultSize;
    std::vector<std::uint32_t> pixels;
    int regions = 0;
    DrawActionList steps;
    DrawActionList batch;
    CanvasMap canvasMap;
    GroupTable groupTable;
    std::set<int> transparent;
    FillQueue queue;
    // Counts fills across pictures for the auto-save rhythm.
    int fillCounter = 0;
};
