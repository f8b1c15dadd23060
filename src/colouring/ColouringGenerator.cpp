/*
 * Computes colourings and a rating for the engine it is given, writing straight into that engine's
 * canvas and history. A photo becomes one mean colour per region, each mean is matched to a flat
 * palette colour with a brightness step, and the finished canvas is then turned into a made-up
 * list of steps. The rating only reads the canvas. The marking helpers and the group colouring
 * clear the canvas first, while the photo path overwrites it entry by entry.
 */
#include "colouring/ColouringGenerator.h"

#include <array>
#include <cstdlib>
#include <random>

#include "util/Clock.h"

namespace {

// Above the largest possible distance of 3 x 255 = 765, so the first flat colour tried is always
// accepted.
constexpr int kFarDistance = 9999;
constexpr int kSmallBlockCode = 108;
constexpr int kHardBlockCode = 103;
constexpr double kKeepPreviousChance = 0.8;
constexpr double kPlainPreviousChance = 0.4;
constexpr double kGroupShare = 0.5;
// Score bounds of levels 0 to 9; a score at or above the last is level 10.
constexpr std::array<double, 10> kLevelBounds = {1, 1.4, 1.8, 2.2, 2.6, 3, 3.5, 4, 5, 6};
constexpr double kCodeWeight = 0.1;
constexpr double kBrushWeight = 0.3;

std::uint8_t channelAt(std::uint32_t word, int shift) {
    return std::uint8_t((word >> shift) & 0xFF);
}

ColorInfo codeOnly(int code) {
    ColorInfo colour;
    colour.color = code;
    return colour;
}

}  // namespace

// Keeps a reference to the engine, which therefore has to outlive the generator.
ColouringGenerator::ColouringGenerator(CanvasEngine& canvasEngine, RandomSource random)
    : engine(canvasEngine), source(std::move(random)) {}

double ColouringGenerator::random() const {
    if (source) return source();
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(Random::engine());
}

// Tries each flat palette colour at each brightness step and keeps the smallest sum of channel
// differences. Gradients are skipped because one mean colour cannot stand for two. An empty
// palette gives code 0.
ColorInfo ColouringGenerator::seekNearestColorIndex(std::uint32_t colour, int steps,
                                                    const CanvasPalette& palette) {
    ColorInfo best;
    if (palette.all().empty()) {
        best.color = 0;
        return best;
    }
    const int wanted[3] = {channelAt(colour, 0), channelAt(colour, 8), channelAt(colour, 16)};
    int bestDistance = kFarDistance;
    for (const auto& [code, pair] : palette.all()) {
        if (!pair.isFlat()) continue;
        const int base[3] = {pair.first.r, pair.first.g, pair.first.b};
        for (int i = -steps; i <= steps; ++i) {
            int distance = 0;
            for (int c = 0; c < 3; ++c) {
                int shifted = base[c];
                // Negative steps scale towards black and positive ones towards white. With 8
                // steps, a channel of 200 becomes 100 at step -4 and 227 at step 4; -8 is black
                // and 8 is white. With 0 steps neither division is reached.
                if (i < 0) shifted = int(base[c] * double(steps + i) / steps);
                if (i > 0) shifted = int(base[c] + (255 - base[c]) * double(i) / steps);
                distance += std::abs(std::uint8_t(shifted) - wanted[c]);
            }
            // The strict comparison keeps the first of equal matches: the lowest code, and within
            // it the darkest step.
            if (distance < bestDistance) {
                bestDistance = distance;
                best.color = code;
                best.bright = std::int16_t(i);
            }
        }
    }
    return best;
}

// Returns false before touching anything when the photo is unusable. Otherwise one pass over the
// canvas sums the photo channels per region, and each region's mean picks its colour. Entries of
// regions that have no pixel stay as they were, and they too go into the new history.
bool ColouringGenerator::drawFromPhoto(const std::uint8_t* pixels, int photoWidth, int photoHeight,
                                       int channels) {
    if (!pixels || photoWidth <= 0 || photoHeight <= 0 || channels < 3) return false;
    const int width = engine.width();
    const int height = engine.height();
    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    std::map<int, Sum> sums;
    for (int row = 0; row < height; ++row) {
        // Nearest-pixel scaling, rounded down and held inside the photo: for a canvas 1000 high
        // and a photo 500 high, row 999 reads photo row 499.
        const int photoRow = std::min(photoHeight - 1, int(double(row) / height * photoHeight));
        for (int x = 0; x < width; ++x) {
            const int photoColumn = std::min(photoWidth - 1, int(double(x) / width * photoWidth));
            const std::uint8_t* pixel =
                pixels +
                (std::size_t(photoRow) * std::size_t(photoWidth) + std::size_t(photoColumn)) * channels;
            Sum& sum = sums[engine.getIndex(x, height - row)];
            sum.red += pixel[0];
            sum.green += pixel[1];
            sum.blue += pixel[2];
            ++sum.count;
        }
    }
    for (const auto& [region, sum] : sums) {
        // Pixels outside every region are gathered too, but they are no canvas entry.
        if (region < 0 || sum.count == 0) continue;
        const std::uint32_t mean = std::uint32_t(sum.red / sum.count) |
                                   std::uint32_t(sum.green / sum.count) << 8 |
                                   std::uint32_t(sum.blue / sum.count) << 16;
        engine.canvas()[region] = seekNearestColorIndex(mean, kPhotoSteps);
    }
    engine.history() = getRandomActionFromCanvas(engine.canvas());
    return true;
}

// Paints the whole group of the region once or twice. The last round uses the region's own code; a
// round before it borrows the code of a randomly numbered region, or no colour if the canvas lacks
// that number. Brush and brightness are dropped.
void ColouringGenerator::drawOnFakeGroup(DrawActionList& steps, const CanvasMap& canvas, int region) {
    const int rounds = int(random() * 2);
    for (int i = 0; i <= rounds; ++i) {
        int key = region;
        if (i != rounds) key = randomBelow(canvas.size());
        auto found = canvas.find(key);
        const ColorInfo colour = codeOnly(found == canvas.end() ? kColorNone : found->second.color);
        for (int member : engine.getGroupIndexes(region)) {
            DrawActionInfo step;
            step.user = kLocalUser;
            step.step = std::int16_t(steps.size());
            step.index = member;
            step.newcolor = colour;
            steps.push_back(step);
        }
    }
}

DrawActionList ColouringGenerator::getRandomActionFromCanvas(const CanvasMap& canvas) {
    DrawActionList steps;
    drawOnFakeGroup(steps, canvas, 0);
    // With 10 groups this gives 0 to 4 extra group passes.
    const int groups = int(random() * double(engine.groups().size()) * kGroupShare);
    for (int i = 0; i < groups; ++i) drawOnFakeGroup(steps, canvas, randomBelow(canvas.size()));

    // Works on a copy that holds the regions still waiting for their true colour. A region leaves
    // it only in the step that paints that colour, so no later step can cover it and a replay ends
    // on the given colours for every canvas entry.
    CanvasMap left = canvas;
    ColorInfo previous;
    while (!left.empty()) {
        const int skip = randomBelow(left.size());
        const int take = std::max(1, randomBelow(left.size() - std::size_t(skip)));
        // A run covers neighbouring regions in ascending order, starting at a random one. At least
        // one is taken, or a draw of 0 would make no progress.
        auto entry = std::next(left.begin(), skip);
        for (int i = 0; i < take && entry != left.end(); ++i) {
            DrawActionInfo step;
            step.user = kLocalUser;
            step.step = std::int16_t(steps.size());
            step.index = entry->first;
            // About 20% of the steps repeat the previous colour, 48% repeat it without brightness,
            // and 32% paint the true one. Only the last kind shrinks the list, so an injected
            // source has to return low numbers now and then for the loop to end.
            if (random() > kKeepPreviousChance) {
                step.newcolor = previous;
                ++entry;
            } else if (random() > kPlainPreviousChance) {
                step.newcolor = previous;
                step.newcolor.bright = 0;
                ++entry;
            } else {
                step.newcolor = entry->second;
                previous = entry->second;
                entry = left.erase(entry);
            }
            steps.push_back(step);
        }
    }
    return steps;
}

// Weighs coverage by difficulty, then adds 0.1 per distinct code and 0.3 per distinct brush. For
// 10 regions with 4 plain flat and 2 brushed gradient entries, 3 codes and 1 brush, that is (4 +
// 6) / 10 + 0.3 + 0.3 = 1.6, which is level 2. An empty canvas scores 0.
int ColouringGenerator::calculatePicLevel() const {
    const CanvasMap& canvas = engine.canvas();
    const int regions = engine.regionCount();
    if (int(canvas.size()) > regions) return 1;
    std::set<int> codes;
    std::set<int> brushes;
    int plainFlat = 0, brushedFlat = 0, plainGradient = 0, brushedGradient = 0;
    for (const auto& [region, colour] : canvas) {
        codes.insert(colour.color);
        const bool brushed = colour.colortype > 0;
        if (brushed) brushes.insert(colour.colortype);
        const PaletteColor pair = CanvasPalette::shared().colorOf(colour.color);
        const bool flat = pair.rgb1 == pair.rgb2;
        if (flat) {
            brushed ? ++brushedFlat : ++plainFlat;
        } else {
            brushed ? ++brushedGradient : ++plainGradient;
        }
    }
    const double weighted = plainFlat + 2.0 * plainGradient + 2.0 * brushedFlat + 3.0 * brushedGradient;
    // A picture without regions has nothing to cover: that share of the score is 0.
    const double coverage = regions > 0 ? weighted / regions : 0.0;
    const double score =
        coverage + kCodeWeight * double(codes.size()) + kBrushWeight * double(brushes.size());
    for (std::size_t level = 0; level < kLevelBounds.size(); ++level) {
        if (score < kLevelBounds[level]) return int(level);
    }
    return kHighestLevel;
}

// Counts the pixels of each region; a region of exactly the limit is marked too. History is not
// touched.
void ColouringGenerator::markSmallBlock(int limit) {
    engine.canvas().clear();
    std::map<int, int> sizes;
    for (int y = 0; y < engine.height(); ++y) {
        for (int x = 0; x < engine.width(); ++x) {
            const int region = engine.getIndex(x, y);
            if (region >= 0) ++sizes[region];
        }
    }
    for (const auto& [region, size] : sizes) {
        if (size <= limit) engine.canvas()[region] = codeOnly(kSmallBlockCode);
    }
}

// Finds, for each region, the pixel with the most room around it, measured as the half width k of
// a square free of negative indexes. Pixels of other regions do not limit the square. With a reach
// of 5, a region stays unmarked if one of its pixels has a clear 8 x 8 square around it; a reach
// of 1 marks nothing.
void ColouringGenerator::markHardBlock(int reach) {
    engine.canvas().clear();
    auto openWithin = [&](int x, int y, int k) {
        for (int px = x - k; px < x + k; ++px) {
            for (int py = y - k; py < y + k; ++py) {
                if (engine.getIndex(px, py) < 0) return true;
            }
        }
        return false;
    };
    std::map<int, int> widest;
    for (int y = 0; y < engine.height(); ++y) {
        for (int x = 0; x < engine.width(); ++x) {
            const int region = engine.getIndex(x, y);
            if (region < 0) continue;
            int k = 1;
            while (k < reach && !openWithin(x, y, k)) ++k;
            int& kept = widest[region];
            kept = std::max(kept, k);
        }
    }
    for (const auto& [region, k] : widest) {
        if (k < reach) engine.canvas()[region] = codeOnly(kHardBlockCode);
    }
}

// Gives each group the next palette code, starting over when the codes run out. The steps are
// appended to the history and numbered on from its current size.
void ColouringGenerator::groupDraw() {
    engine.canvas().clear();
    const auto& entries = CanvasPalette::shared().all();
    if (entries.empty()) return;
    auto next = entries.begin();
    for (const auto& [key, members] : engine.groups()) {
        const int code = next->first;
        if (++next == entries.end()) next = entries.begin();
        for (int member : members) {
            DrawActionInfo step;
            step.user = kLocalUser;
            step.index = member;
            step.step = std::int16_t(engine.history().size());
            // Has to be read before the step runs, since running it changes the canvas.
            step.oldcolor = engine.canvas()[member];
            step.newcolor = codeOnly(code);
            engine.history().push_back(step);
            engine.runDrawAction(step);
        }
    }
}
