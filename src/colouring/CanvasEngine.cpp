/*
 * Turns a touch on the picture into recorded colour changes. The index image maps a pixel to a
 * region number, canvasMap holds the region colours, and a fill becomes DrawActionInfo steps with
 * the old and new colour, kept in steps for undo and copied to out for the caller. A single fill
 * is applied at once, while a group fill waits in queue and is applied by playFillQueue over
 * several frames. Code that depends on the colours of a group fill therefore calls flushFillQueue
 * first, as drawOnPixel, undo and checkHistoryLimit do. batch holds the latest steps, which undo
 * inverts when online.
 */
#include "colouring/CanvasEngine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colouring/CanvasHistory.h"
#include "colouring/CanvasPalette.h"

namespace {

// A pixel of the index image keeps its region number in the low 16 bits and its coverage in the
// top 8.
constexpr std::uint32_t kRegionMask = 0xFFFF;
constexpr int kCoverageShift = 24;
// A touch on a line looks this far around for a region.
constexpr double kSearchDistance = 5.0;
// The directions of that search, in the order they are tried.
constexpr std::array<std::array<int, 2>, 8> kSearchDirections = {
    {{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}};
// A force-transparent region only opens photo mode when the touch is this far from any other region.
constexpr int kTransparentReach = 40;
constexpr int kZoomSearchLimit = 14;
constexpr int kAutoDrawRegions = 2000;
constexpr int kTapsPerAutoSave = 20;
constexpr int kSlidesPerAutoSave = 200;
constexpr float kFlashTime = 2.0f;
constexpr int kCodesPerPage = 100;

bool hasNoBase(int code) {
    return code <= 0 || code == kColorBase || code == kColorPlainWhite;
}

ColorInfo flashMarker() {
    ColorInfo marker;
    marker.color = kColorFlash;
    return marker;
}

std::int16_t clampBright(std::int16_t bright) {
    return std::int16_t(
        std::clamp<int>(bright, -CanvasEngine::kBrightnessSteps, CanvasEngine::kBrightnessSteps));
}

}  // namespace

CanvasEngine::CanvasEngine() : pixels(std::size_t(kDefaultSize) * kDefaultSize, 0) {}

// Makes the pixel count agree with the size whatever the caller passes: a short image is padded
// with 0, which means no region, a long one is cut, and a negative side counts as 0.
void CanvasEngine::setIndexImage(int width, int height, std::vector<std::uint32_t> image) {
    imageWidth = width;
    imageHeight = height;
    pixels = std::move(image);
    pixels.resize(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)), 0);
}

void CanvasEngine::clearIndexImage() {
    std::fill(pixels.begin(), pixels.end(), 0);
}

void CanvasEngine::resize(int width, int height) {
    if (width == imageWidth && height == imageHeight && !pixels.empty()) return;
    setIndexImage(width, height, {});
}

void CanvasEngine::startPicture() {
    groupTable.clear();
    steps.clear();
    batch.clear();
    canvasMap.clear();
    transparent.clear();
    queue.clear();
}

void CanvasEngine::setOnline(bool on) {
    online = on;
    // Clearing the batch keeps an online undo from inverting steps made before the switch.
    batch.clear();
    queue.setFramesPerStep(on ? FillQueue::kOnlineFramesPerStep : FillQueue::kOfflineFramesPerStep);
}

int CanvasEngine::getIndex(int x, int y) const {
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight) return -1;
    // y counts upwards while the pixel rows are stored from the top, so the row is flipped: in an
    // image 5 wide and 4 high, (2, 0) is pixel 3 * 5 + 2 = 17.
    const std::size_t at = std::size_t(imageHeight - 1 - y) * std::size_t(imageWidth) + std::size_t(x);
    if (at >= pixels.size()) return -1;
    const std::uint32_t pixel = pixels[at];
    if ((pixel >> kCoverageShift) == 0) return -1;
    return int(pixel & kRegionMask);
}

std::set<int> CanvasEngine::getGroupIndexes(int region) const {
    for (const auto& [key, members] : groupTable) {
        if (members.count(region)) return members;
    }
    return {region};
}

// The lookup adds a default entry to canvasMap when the region has none, so it can change the
// map's size.
ColorInfo CanvasEngine::getColorInfoByIndex(int region) {
    return canvasMap[region];
}

// Prefers the region right under the point. When searching, an uncoloured neighbour wins over a
// coloured one found earlier, and the first coloured one is the fallback; -1 means none.
int CanvasEngine::findRegion(double x, double y, bool search, const CanvasMap& coloured) const {
    const int direct = getIndex(int(x), int(y));
    if (direct >= 0 || !search) return direct;
    int firstFound = -1;
    for (const auto& direction : kSearchDirections) {
        // Dividing by the length keeps diagonal probes at the same distance: from (100, 100) the
        // direction (1, 1) moves about 3.5 each way and reads (103, 103).
        const double length = std::hypot(double(direction[0]), double(direction[1]));
        const int px = int(x + kSearchDistance * direction[0] / length);
        const int py = int(y + kSearchDistance * direction[1] / length);
        const int region = getIndex(px, py);
        if (region < 0) continue;
        if (!coloured.count(region)) return region;
        if (firstFound < 0) firstFound = region;
    }
    return firstFound;
}

ColorInfo CanvasEngine::getColorInfoByPos(double x, double y, CanvasMap copy) const {
    if (y < 0 || y > imageHeight) return ColorInfo{};
    const int region = findRegion(x, y, true, copy);
    if (region < 0) return ColorInfo{};
    return copy[region];
}

float CanvasEngine::GetScaleByLevel(int level) {
    switch (level) {
        case 4:
            return 2.5f;
        case 5:
            return 3.0f;
        case 6:
            return 4.0f;
        default:
            return 1.0f;
    }
}

float CanvasEngine::GetZoomScale(double x, double y) const {
    // The zoom grows with the smallest square around the touch that reaches off
    // the regions: fine detail zooms in more.
    auto reachesOff = [&](int i) {
        for (int px = int(x - i); px < x + i; ++px) {
            for (int py = int(y - i); py < y + i; ++py) {
                if (getIndex(px, py) < 0) return true;
            }
        }
        return false;
    };
    int reach = kZoomSearchLimit + 1;
    for (int i = 1; i <= kZoomSearchLimit; ++i) {
        if (reachesOff(i)) {
            reach = i;
            break;
        }
    }
    // A reach of 1 or 2 gives level 5 and scale 3.0, 3 to 5 gives level 4 and 2.5, and 6 or more
    // gives scale 1.0.
    return GetScaleByLevel(5 - reach / 3);
}

ColorInfo CanvasEngine::newColourFor(const ColorInfo& current, const ColorInfo& given, int region,
                                     CanvasMap& flashes) const {
    if (combineMode) {
        ColorInfo whole = given;
        whole.bright = clampBright(whole.bright);
        return whole;
    }
    ColorInfo result = current;
    switch (colorChangeMode) {
        case ColorChangeMode::Colour:
            result.color = given.color;
            result.color_additional = given.color_additional;
            result.bright = 0;
            break;
        case ColorChangeMode::Brush:
            result.colortype = given.colortype;
            break;
        case ColorChangeMode::Brightness:
            result.bright = clampBright(given.bright);
            break;
        case ColorChangeMode::Everything:
            result = given;
            result.bright = clampBright(result.bright);
            break;
        default:
            result.color = given.color;
            break;
    }
    const bool stepsOnBase =
        colorChangeMode == ColorChangeMode::Brush || colorChangeMode == ColorChangeMode::Brightness;
    // A brush or brightness step on a region without a usable colour first gives it kColorBase,
    // and the region is noted in flashes so that drawOnPixel can flash it.
    if (stepsOnBase && hasNoBase(result.color)) {
        result.color = kColorBase;
        flashes[region] = flashMarker();
    }
    return result;
}

// Scans an 80 by 80 pixel square around the point and stops at the first pixel of another region;
// pixels without a region do not block.
bool CanvasEngine::blockedByNeighbour(int region, int x, int y) const {
    for (int px = x - kTransparentReach; px < x + kTransparentReach; ++px) {
        for (int py = y - kTransparentReach; py < y + kTransparentReach; ++py) {
            const int found = getIndex(px, py);
            if (found >= 0 && found != region) return true;
        }
    }
    return false;
}

DrawActionInfo CanvasEngine::makeStep(int region, const ColorInfo& before, const ColorInfo& after,
                                      std::int16_t group) const {
    DrawActionInfo step;
    step.user = kLocalUser;
    step.index = region;
    step.step = std::int16_t(steps.size());
    step.group = group;
    step.oldcolor = before;
    step.newcolor = after;
    return step;
}

// Colours the region at the point and returns 1 when the touch was accepted, even if no colour
// changed, or 0 when no region was hit or a rule refused it. A slide looks only at the exact
// pixel, while a tap also searches nearby.
int CanvasEngine::drawOnPixel(double x, double y, const ColorInfo& colour, DrawMode mode,
                              DrawActionList& out) {
    if (y < 0 || y > imageHeight) return 0;
    const bool slide = mode == DrawMode::Slide;
    const int region = findRegion(x, y, !slide, canvasMap);
    if (region < 0) return 0;
    // A fill must see the colours of the group fills before it.
    flushFillQueue();
    // A slide can meet the same region many times; ending here avoids a new batch and an auto-save
    // count for a region already in that colour.
    if (slide && colour == canvasMap[region]) return 1;

    if (drawHooks->isDebug() && !slide) {
        drawHooks->showDebugText("Index:" + std::to_string(region) + " (" + std::to_string(int(x)) + "," +
                                 std::to_string(int(y)) + ") Color: " + std::to_string(colour.color) +
                                 " Brush: " + std::to_string(colour.colortype) +
                                 " Bright: " + std::to_string(colour.bright));
    }
    if (!slide && isTransparentIndex(region)) {
        if (blockedByNeighbour(region, int(x), int(y))) return 0;
        drawHooks->openPhotoMode();
    }
    batch.clear();
    if (!slide) drawHooks->colourUsed(colour);
    if (!combineMode && colorChangeMode == ColorChangeMode::Brightness && !slide) {
        auto found = canvasMap.find(region);
        drawHooks->setBrightnessBase(found == canvasMap.end() ? kColorBase : found->second.color);
    }

    CanvasMap flashes;
    if (mode == DrawMode::Group) {
        DrawActionList groupSteps;
        for (int member : getGroupIndexes(region)) {
            const ColorInfo before = canvasMap[member];
            if (before.color == kColorHollow) continue;
            const ColorInfo after = newColourFor(before, colour, member, flashes);
            if (after == before) continue;
            const DrawActionInfo step = makeStep(member, before, after, kGroupStep);
            batch.push_back(step);
            steps.push_back(step);
            out.push_back(step);
            groupSteps.push_back(step);
        }
        // The steps reach the canvas through the queue, frame by frame.
        queue.push(groupSteps);
        drawHooks->countGroupFill(colour);
    } else {
        const ColorInfo before = canvasMap[region];
        const ScreenFillState screen = drawHooks->screenState();
        // On stage, a hollow region can be filled only in photo mode, and not while an existing
        // photo-frame panel is hidden; off stage none of these checks apply.
        if (screen.onStage) {
            if (before.color == kColorHollow && screen.photoFramePanelExists &&
                screen.photoFramePanelHidden) {
                return 0;
            }
            if (screen.photoMode && screen.restoreTouch && isTransparentIndex(region)) {
                drawHooks->showMessage(kMessageTransparentRegion);
                return 0;
            }
            if (before.color == kColorHollow && !screen.photoMode) return 0;
        }
        const ColorInfo after = newColourFor(before, colour, region, flashes);
        if (!(after == before)) {
            const DrawActionInfo step = makeStep(region, before, after, kSingleStep);
            steps.push_back(step);
            batch.push_back(step);
            out.push_back(step);
            runDrawAction(step);
            if (!slide) {
                drawHooks->countFill(after, before, int(DrawMode::Single));
                drawHooks->checkColourEgg();
            }
        }
        if (!slide && colour.color != kColorHollow) drawHooks->checkFirstGroupUse(region);
    }
    if (!slide && !flashes.empty()) drawHooks->flash(flashes, kFlashTime);
    countAutoSave(mode);
    return 1;
}

// Slides and taps share fillCounter but save at different multiples: a slide when the count
// reaches a multiple of 200, a tap at a multiple of 20. Online, taps are not counted while slides
// still are.
void CanvasEngine::countAutoSave(DrawMode mode) {
    if (!drawHooks->autoSaveEnabled()) return;
    if (mode == DrawMode::Slide) {
        if (++fillCounter % kSlidesPerAutoSave == 0) drawHooks->autoSave(false);
        return;
    }
    if (online) return;
    if (++fillCounter % kTapsPerAutoSave == 0) drawHooks->autoSave(true);
}

// steps must not be empty. With group steps on regions 4, 9, 2 and 7 of one group, the walk back
// from 7 accepts 2 and stops at 9, so the length is 2.
std::size_t CanvasEngine::lastGroupLength() const {
    // A group fill appends one step per changed member, in ascending region
    // order and all from one group. The fill before it ends where the order
    // breaks, a member of another group appears or a single step comes.
    const DrawActionInfo& last = steps.back();
    const std::set<int> members = getGroupIndexes(last.index);
    std::size_t length = 1;
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        const DrawActionInfo& previous = steps[i - 1];
        if (previous.group != kGroupStep || previous.index >= steps[i].index ||
            !members.count(previous.index))
            break;
        ++length;
    }
    return length;
}

// Offline, the last fill is reversed on the canvas and removed from steps. Online, nothing is
// removed or painted here: the inverse of batch is appended to steps and out.
int CanvasEngine::undo(DrawActionList& out) {
    if (steps.empty()) return 0;
    if (!online) {
        // Group steps still waiting for the screen must land first, or they would
        // paint over the colours the undo puts back.
        flushFillQueue();
        const std::size_t count = steps.back().group == kGroupStep ? lastGroupLength() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            reverseDrawAction(steps.back());
            steps.pop_back();
        }
        return 1;
    }
    if (batch.empty()) return 0;
    DrawActionList inverse;
    for (const auto& done : batch) {
        DrawActionInfo step = done;
        step.step = std::int16_t(steps.size());
        std::swap(step.oldcolor, step.newcolor);
        inverse.push_back(step);
        steps.push_back(step);
        out.push_back(step);
    }
    // Undo becomes its own redo: after a change from A to B, one call sends B to A and the next
    // sends A to B.
    batch = inverse;
    return 1;
}

void CanvasEngine::setLineColor(int code) {
    const ColorInfo before = canvasMap[kLineLayerIndex];
    ColorInfo after;
    after.color = code;
    if (after == before) return;
    const DrawActionInfo step = makeStep(kLineLayerIndex, before, after, kSingleStep);
    steps.push_back(step);
    batch.push_back(step);
    runDrawAction(step);
}

void CanvasEngine::applyFullscreenBrush(int brush) {
    const CanvasMap current = canvasMap;
    for (const auto& [region, colour] : current) {
        ColorInfo after = colour;
        after.colortype = std::int16_t(brush);
        const DrawActionInfo step = makeStep(region, colour, after, kSingleStep);
        steps.push_back(step);
        runDrawAction(step);
    }
}

void CanvasEngine::revertFullscreenBrush() {
    // applyFullscreenBrush adds one step per canvas entry, so undoing that many steps reverts it,
    // provided that no step or entry was added in between.
    const std::size_t entries = canvasMap.size();
    for (std::size_t i = 0; i < entries && !steps.empty(); ++i) {
        reverseDrawAction(steps.back());
        steps.pop_back();
    }
}

bool CanvasEngine::autoDraw(int paletteId, int brush) {
    const int colours = CanvasPalette::shared().colourCount(paletteId);
    // Palette 0 keeps the colours and changes the brush alone, so an empty palette matters only
    // for other ids, where i % colours would divide by zero.
    if (paletteId != 0 && colours == 0) return false;
    const int count = regions == 0 ? kAutoDrawRegions : regions;
    for (int i = 0; i < count; ++i) {
        const ColorInfo before = canvasMap[i];
        ColorInfo after = before;
        if (paletteId != 0) {
            after = ColorInfo{};
            // With palette 3 of 12 colours, region 14 gets 3 * 100 + 2 + 1 = 303.
            after.color = paletteId * kCodesPerPage + (i % colours) + 1;
        }
        after.colortype = std::int16_t(brush);
        const DrawActionInfo step = makeStep(i, before, after, kSingleStep);
        steps.push_back(step);
        runDrawAction(step);
    }
    return true;
}

// Merges: regions missing from source keep their present colour.
void CanvasEngine::restoreFromCanvas(const CanvasMap& source) {
    for (const auto& [region, colour] : source) canvasMap[region] = colour;
}

void CanvasEngine::restoreWithCanvas(const CanvasMap& source) {
    restoreFromCanvas(source);
    steps = getActionFromCanvas(source);
}

void CanvasEngine::flushFillQueue() {
    queue.applyAll([this](const DrawActionInfo& step) { runDrawAction(step); });
}

bool CanvasEngine::playFillQueue(const FillQueue::Apply& sent) {
    return queue.playFrame([this, &sent](const DrawActionInfo& step) {
        // The callback gets the step before it is applied to the canvas.
        if (sent) sent(step);
        runDrawAction(step);
    });
}

HistoryLimit CanvasEngine::checkHistoryLimit() {
    if (steps.size() < kHistoryLimit) return HistoryLimit::Fine;
    // Waiting group steps must be applied first, since steps is rebuilt from canvasMap and would
    // otherwise lack their colours. The older history is dropped, and steps then describes the
    // present canvas.
    flushFillQueue();
    steps = getActionFromCanvas(canvasMap);
    return HistoryLimit::Compacted;
}
