/*
 * Measures a colouring against the pixel counts of its picture's regions and a sample colouring.
 * The analysis first totals the countable regions, then walks the canvas once to gather colours,
 * styles and likeness, and finally derives the averages, the hue spread and the grade from those
 * sums. The pixel counts come from the picture's archive through a separate reader whose result
 * the caller passes in, so the analysis itself opens no archive. Pixel counts serve as weights, so
 * a large region influences the averages more than a small one.
 */
#include "colouring/WorkAnalysis.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "colouring/DrawManager.h"
#include "colouring/RegionData.h"
#include "engine/io/ZipArchive.h"

namespace {

constexpr int kNoColour = -1;
// The usage table is small: a few words a region.
constexpr std::uintmax_t kMaxUsageBytes = 1u << 20;
constexpr double kHalfCircle = 180.0;
constexpr double kFullCircle = 360.0;
constexpr double kPercent = 100.0;
constexpr double kGradeWeightCompletion = 0.7;
constexpr double kGradeWeightUnity = 0.3;
constexpr double kPerfectLikeness = 0.95;

// Likeness bands, from the closest down, and the message of each.
struct Band {
    double from;
    int message;
};
constexpr Band kLikenessBands[] = {{0.95, 81}, {0.9, 83}, {0.7, 82}, {0.5, 84}, {0.4, 85}, {0.0, 86}};
// Below this likeness the screen does not mention it.
constexpr double kLikenessShown = 0.7;

// Hue spread bands in degrees, from the narrowest up.
struct SpreadBand {
    double upTo;
    int message;
};
constexpr SpreadBand kSpreadBands[] = {{45, 76}, {60, 77}, {90, 78}, {120, 79}};
constexpr int kWidestSpreadMessage = 80;

struct Grade {
    double from;
    const char* name;
};
constexpr Grade kGrades[] = {{95, "A+"}, {90, "A"}, {85, "B+"}, {80, "B"}, {75, "C+"}, {70, "C"}, {60, "D+"}};

// 1 for equal values, else the smaller over the larger (0 when the larger is 0).
double ratio(double a, double b) {
    // Two zeros are equal and count as a perfect match, which settles them before the division.
    if (a == b) return 1;
    const double larger = std::max(a, b);
    if (larger == 0) return 0;
    return std::min(a, b) / larger;
}

// An uncoloured region is compared as black, without asking the palette for code -1.
HSV hsvOf(const ColorInfo& colour) {
    return colour.color == kNoColour ? Color3B_TO_HSV(Color3B{0, 0, 0})
                                     : WorkAnalysis::hsvOfCode(colour.color);
}

// Most first, by exchange: each place in turn takes every later item that is larger than the one
// it holds. Equal items do not always keep their order, and the screen shows them as this leaves them.
template <typename T, typename Key>
void sortByLargest(std::vector<T>& items, Key key) {
    // With a and b equal and c larger, the list a, b, c becomes c, b, a: the exchange that brings
    // c forward drops a behind b.
    for (std::size_t place = 0; place < items.size(); ++place) {
        for (std::size_t later = place + 1; later < items.size(); ++later) {
            if (key(items[later]) > key(items[place])) std::swap(items[place], items[later]);
        }
    }
}

}  // namespace

// An entry with two different colours is represented by their midpoint, so hues of 40 and 80 give
// 60. Equal colours need one conversion.
HSV WorkAnalysis::hsvOfCode(int code) {
    const PaletteColor colour = DrawManager::getColorByPaletteIndex(code);
    const HSV first = Color3B_TO_HSV(colour.rgb1);
    if (colour.rgb1 == colour.rgb2) return first;
    const HSV second = Color3B_TO_HSV(colour.rgb2);
    return {(first.h + second.h) / 2, (first.s + second.s) / 2, (first.v + second.v) / 2};
}

int WorkAnalysis::likenessMessage(double likeness) {
    if (likeness < kLikenessShown) return 0;
    for (const Band& band : kLikenessBands)
        if (likeness >= band.from) return band.message;
    return 0;
}

int WorkAnalysis::unityMessage(double spread) {
    // The upper limits are inclusive and the first band that fits wins: a spread of 60 gives
    // message 77, and 130 falls through to the widest.
    for (const SpreadBand& band : kSpreadBands)
        if (spread <= band.upTo) return band.message;
    return kWidestSpreadMessage;
}

// A likeness of 0.95 or more earns "S" whatever the other two values are. Otherwise completion
// arrives as a percentage and unity as a fraction, hence the extra factor: completion 100 with
// unity 0.8 scores 70 + 24 = 94, an "A".
std::string WorkAnalysis::gradeFor(double completion, double unity, double likeness) {
    if (likeness >= kPerfectLikeness) return "S";
    const double score = completion * kGradeWeightCompletion + unity * kPercent * kGradeWeightUnity;
    for (const Grade& grade : kGrades)
        if (score >= grade.from) return grade.name;
    return "D";
}

WorkAnalysis::Result WorkAnalysis::analyse(const Inputs& inputs) {
    Result result;
    int total = 0;
    // This pass must finish before the canvas is walked, because the colour shares below divide by
    // the full total. A region of 19 pixels is left out, one of 20 counts.
    for (const auto& [region, pixels] : inputs.regionPixels) {
        if (pixels < kSmallestRegion) continue;
        total += pixels;
        ++result.regionTotal;
    }
    int leaningFull = 0;
    int leaningHalf = 0;
    std::set<int> flat;
    std::set<int> gradient;
    std::set<int> brushes;
    std::map<int, std::size_t> colourAt;
    double likenessSum = 0;
    long long counted = 0;
    for (const auto& [region, colour] : inputs.canvas) {
        if (colour.color == kNoColour) continue;
        const auto found = inputs.regionPixels.find(region);
        // The same size limit as in the first pass keeps the coloured count within the region
        // total. Regions the table does not list are skipped too.
        if (found == inputs.regionPixels.end() || found->second < kSmallestRegion) continue;
        const int pixels = found->second;
        ++result.coloured;
        const PaletteData entry = inputs.palette ? inputs.palette(colour.color) : PaletteData{};
        // A code the palette table lacks (a custom colour) has the default entry: one flat colour.
        (entry.isGradient() ? gradient : flat).insert(colour.color);
        // A code without a palette entry adds nothing to tendency or styles, but still counts
        // below as a colour, a brush and a part of the likeness.
        if (entry.index >= 0) {
            if (!inputs.fullTendency.empty() && entry.desc == inputs.fullTendency) ++leaningFull;
            if (!inputs.halfTendency.empty() && entry.desc == inputs.halfTendency) ++leaningHalf;
            for (const std::string& tag : entry.tags) {
                auto style = std::find_if(result.styles.begin(), result.styles.end(),
                                          [&](const auto& pair) { return pair.first == tag; });
                if (style == result.styles.end()) {
                    result.styles.emplace_back(tag, 1);
                } else {
                    ++style->second;
                }
            }
        }
        brushes.insert(colour.colortype);
        // The map holds positions in the colours list, not pointers, since the list may reallocate
        // as it grows. A new code gets the current size, which is exactly where the next line
        // appends it.
        auto [use, added] = colourAt.try_emplace(colour.color, result.colours.size());
        if (added) result.colours.push_back({colour.color, 0, 0, 0, hsvOfCode(colour.color)});
        ColourUse& colourUse = result.colours[use->second];
        colourUse.pixels += pixels;
        colourUse.regions += 1;
        colourUse.percent = total > 0 ? float(colourUse.pixels * kPercent / total) : 0.0f;

        const auto sample = inputs.sample.find(region);
        const HSV own = hsvOf(colour);
        const HSV wanted = hsvOf(sample == inputs.sample.end() ? ColorInfo{} : sample->second);
        // Three ratios are summed per region, which is why the likeness is later divided by 3. A
        // lone region of 100 pixels with ratios 1, 0.5 and 0.5 adds 200 and ends at 200 / 100 / 3,
        // about 0.67.
        likenessSum += (ratio(own.h, wanted.h) + ratio(own.s, wanted.s) + ratio(own.v, wanted.v)) * pixels;
        counted += pixels;
    }
    // A picture without countable regions is not coloured at all, rather than a division by zero.
    result.completion = result.regionTotal > 0 ? result.coloured * kPercent / result.regionTotal : 0;
    // The divisor is the whole canvas, including entries the loop skipped. With 10 entries, 3 full
    // and 4 half matches give (6 + 4) / 10 * 0.5 = 0.5. The cap matters when both descriptions are
    // the same text, as a match then counts three times.
    const std::size_t entries = inputs.canvas.size();
    result.tendency =
        entries > 0 ? std::min(1.0, (2.0 * leaningFull + leaningHalf) / double(entries) * 0.5) : 0.0;
    sortByLargest(result.styles, [](const auto& pair) { return pair.second; });
    result.likeness = counted > 0 ? likenessSum / double(counted) / 3.0 : 0.0;

    if (counted > 0) {
        for (const ColourUse& use : result.colours) {
            result.brightness += use.hsv.v * use.pixels;
            result.hue += use.hsv.h * use.pixels;
            result.saturation += use.hsv.s * use.pixels;
        }
        result.brightness = result.brightness / double(counted) * kPercent;
        result.hue /= double(counted);
        result.saturation = result.saturation / double(counted) * kPercent;
    }
    // A lone colour is its own mean, so its spread is zero apart from rounding.
    if (result.colours.size() == 1) {
        result.spread = std::fabs(result.colours.front().hsv.h - result.hue);
    } else if (result.colours.size() > 1 && counted > 1) {
        double weights = 0;
        for (const ColourUse& use : result.colours) {
            const double apart = std::fabs(use.hsv.h - result.hue);
            // Hue is a circle, so the shorter way round is taken: 350 against a mean of 20 is 330
            // apart directly, but 30 around.
            const double around = apart <= kHalfCircle ? apart : kFullCircle - apart;
            weights += around * around * use.pixels;
        }
        result.spread = std::sqrt(weights / double(counted - 1));
    }
    // With nothing counted the spread stays 0 and unity is 1, so an empty canvas scores 30 and
    // gets "D".
    result.unity = 1.0 - result.spread / kHalfCircle;
    result.flatColours = int(flat.size());
    result.gradientColours = int(gradient.size());
    result.brushes = int(brushes.size());
    // Sorting moves the entries, so the positions kept in colourAt no longer hold after this.
    sortByLargest(result.colours, [](const ColourUse& use) { return use.percent; });
    result.grade = gradeFor(result.completion, result.unity, result.likeness);
    return result;
}

// A missing archive, an unreadable member or a damaged table gives an empty map, for which the
// analysis reports a completion of 0.
std::map<int, int> WorkAnalysis::regionPixelsOf(const std::string& pictureId) {
    std::map<int, int> pixels;
    const std::string path = DrawManager::archivePathFor(pictureId);
    if (path.empty()) return pixels;
    auto archive = engine::ZipArchive::open(path);
    if (!archive) return pixels;
    auto bytes = archive.value().readMember(std::string(regiondata::kUsageMember), kMaxUsageBytes);
    if (!bytes) return pixels;
    const std::string& data = bytes.value();
    std::vector<regiondata::PictureUsage> pictures;
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    if (regiondata::readIndexUsageBin(view, pictures) != regiondata::Error::None) return pixels;
    for (const auto& picture : pictures) {
        // The ids are compared as text, so "007" does not match picture 7.
        if (std::to_string(picture.pictureId) != pictureId) continue;
        for (const auto& region : picture.regions) pixels[region.region] = region.pixelCount;
    }
    return pixels;
}
