/*
 * Turns a picture's line art into a numbered region image plus tables of region sizes, reference
 * points and colour groups. Pixels are first classified as fillable, line or coloured line in one
 * working image; its blank areas are then flood filled with number colours, tiny regions and line
 * pixels are handed to neighbours, and the survivors are renumbered. Throughout, the working
 * image's top byte holds how fillable a pixel is, 0 meaning line, and its low three bytes hold a
 * mask, a region number or a line colour. The accessors count y from the bottom, while images
 * store rows from the top.
 */
#include "colouring/PackManager.h"

#include "colouring/ImageFile.h"
#include "data/AssetManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Pixels whose line-art alpha is at or below this are fillable; above it they are line.
constexpr std::uint32_t kFillableAlphaLimit = 192;
// The masks share the low 24 bits with region numbers, which are kNumberBase plus the number. This
// mask therefore equals the colour of region 514 (0x0202), and the one for the test pictures that
// of region 61954 (0xF202). The line mask has a different top byte and matches no number.
constexpr std::uint32_t kBlankMask = 0xFF0202;
constexpr std::uint32_t kBlankMaskForTestPictures = 0xFFF202;
constexpr std::uint32_t kLineMask = 0x02FF02;
constexpr std::uint32_t kNumberBase = 0xFF0000;
constexpr std::uint32_t kColourBits = 0xFFFFFF;
// Regions of at most this many pixels are absorbed by a neighbour.
constexpr int kTinyRegion = 5;
// How far a line pixel or a tiny region's pixel looks for a region to join.
constexpr int kDonorReach = 29;
// Region numbers must stay below the no-region marker of an index pixel.
constexpr int kMaxRegionNumber = 0xFF00;
constexpr std::uint32_t kOpaque = 255;
// At least this share of a region must lie under one group colour for it to join the group.
constexpr double kGroupShare = 0.5;
constexpr int kMaxPictureIdLength = 9;
// A line-art pixel whose gradient colour is this far from grey is coloured line art, kept as drawn.
constexpr int kGreyLimit = 13;
// Coloured line art keeps at least this green, which no numbered region below 5632 reaches.
constexpr std::uint32_t kColouredLineGreen = 22;

// Index 0 is the lowest byte, which is red in these images; 1 is green, 2 is blue and 3 is alpha.
std::uint32_t channel(std::uint32_t word, int index) {
    return (word >> (8 * index)) & 0xFFu;
}

// Takes y from the bottom and flips it to a stored row. An absent image reads as 0 everywhere.
std::uint32_t wordAt(const PixelImage& image, int x, int y) {
    if (image.empty() || !image.contains(x, image.height - 1 - y)) return 0;
    return image.pixels[image.offset(x, image.height - 1 - y)];
}

// The id is put into file names, so only digits are let through, which rules out path separators
// and dots.
bool isDecimalId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxPictureIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PackManager* PackManager::getInstance() {
    static PackManager* instance = new PackManager();
    return instance;
}

// Depends on the current picture, so prepare sets that before it asks for the mask.
std::uint32_t PackManager::blankMask() const {
    return (picture == "9998" || picture == "9999") ? kBlankMaskForTestPictures : kBlankMask;
}

// Does no bounds check; callers test contains first. In an image 100 high, y = 0 is stored row 99.
std::size_t PackManager::offsetOf(int x, int y) const {
    return working.offset(x, working.height - 1 - y);
}

// Leaves the top byte alone, so a pixel's coverage survives the flood fill and is still there when
// the index image is made.
void PackManager::setColor(int x, int y, std::uint32_t color) {
    if (!working.contains(x, y)) return;
    auto& word = working.pixels[offsetOf(x, y)];
    word = (word & ~kColourBits) | (color & kColourBits);
}

// The 0 returned outside the image equals neither a mask nor a number colour, so a fill looking
// for the blank mask stops at the border.
std::uint32_t PackManager::getColor(int x, int y) const {
    return working.contains(x, y) ? working.pixels[offsetOf(x, y)] & kColourBits : 0;
}

std::uint32_t PackManager::getColorX(int x, int y) const {
    return working.contains(x, y) ? working.pixels[offsetOf(x, y)] : 0;
}

void PackManager::setAlpha(int x, int y, std::uint8_t alpha) {
    if (!working.contains(x, y)) return;
    auto& word = working.pixels[offsetOf(x, y)];
    word = (word & kColourBits) | static_cast<std::uint32_t>(alpha) << 24;
}

std::uint8_t PackManager::getAlpha(int x, int y) const {
    return static_cast<std::uint8_t>(getColorX(x, y) >> 24);
}

std::uint32_t PackManager::getGroupColor(int x, int y) const {
    return wordAt(groupImage, x, y);
}

std::uint32_t PackManager::getGradientColor(int x, int y) const {
    return wordAt(gradientImage, x, y);
}

std::uint32_t PackManager::getBlurColor(int x, int y) const {
    return wordAt(blurImage, x, y);
}

// Fillable pixels have a coverage of at least 255 - 192 = 63, so a top byte of 0 already rules
// them out. Coloured line art exists only with a gradient image, since its hue is what tells it
// from plain line.
bool PackManager::isColouredLine(std::size_t p) const {
    const std::uint32_t word = working.pixels[p];
    return (word >> 24) == 0 && (word & kColourBits) != kLineMask && channel(word, 1) >= kColouredLineGreen &&
           !gradientImage.empty();
}

// Fills one vertical run at a time and keeps pending seeds in a list instead of recursing, so a
// large region cannot exhaust the call stack. Regions connect through sides only, not corners.
void PackManager::floodFillScanLineWithStack(int x, int y, std::uint32_t newColor, std::uint32_t oldColor) {
    newColor &= kColourBits;
    oldColor &= kColourBits;
    // With equal colours a filled pixel would still look unfilled and the loop would never end.
    if (newColor == oldColor || getColor(x, y) != oldColor || !working.contains(x, y)) return;
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // Another run may have filled this pixel since its seed was stored.
        if (getColor(sx, sy) != oldColor) continue;
        int bottom = sy;
        while (bottom > 0 && getColor(sx, bottom - 1) == oldColor) --bottom;
        bool leftRun = false;
        bool rightRun = false;
        for (int cy = bottom; cy < working.height && getColor(sx, cy) == oldColor; ++cy) {
            setColor(sx, cy, newColor);
            // Only the first pixel of each matching stretch beside the run becomes a seed: if the
            // left column matches from y = 3 to 7, one seed at 3 covers it. A gap resets the flag,
            // so the next stretch gets its own.
            const bool left = sx > 0 && getColor(sx - 1, cy) == oldColor;
            if (left && !leftRun) seeds.emplace_back(sx - 1, cy);
            leftRun = left;
            const bool right = sx + 1 < working.width && getColor(sx + 1, cy) == oldColor;
            if (right && !rightRun) seeds.emplace_back(sx + 1, cy);
            rightRun = right;
        }
    }
}

bool PackManager::initPicture(const std::string& pictureId, bool /*flag*/) {
    if (!isDecimalId(pictureId)) return false;
    // Only the line art is required. Missing group or gradient images are passed on as empty ones.
    auto lineArt = loadImageFile(engine::resourcePath("res/Draw/" + pictureId + ".png").string());
    if (!lineArt) return false;
    auto groups = loadImageFile(engine::resourcePath("res/Data/Group/Group_" + pictureId + ".png").string());
    auto gradient =
        loadImageFile(engine::resourcePath("res/Data/Gradient/Gradient_" + pictureId + ".png").string());
    if (!prepare(pictureId, *lineArt, groups ? *groups : PixelImage(), gradient ? *gradient : PixelImage()))
        return false;
    auto blur = loadImageFile(engine::resourcePath("res/Data/Blur/blur_" + pictureId + ".png").string());
    // Loaded after prepare because its size is checked against the working image, which prepare
    // creates. A blur image of another size is dropped.
    blurImage = blur && blur->width == working.width && blur->height == working.height ? *blur : PixelImage();
    // The regions' sizes and reference points become the picture's entry of the content store.
    AssetManager& content = *AssetManager::getInstance();
    auto& entry = content.indexUsage[pictureId];
    // Clears what an earlier preparation of the same picture left, as that may have had more
    // regions.
    entry.clear();
    for (const auto& usage : usageTable)
        entry[usage.region] = IndexData{regions, usage.pixelCount, usage.x, usage.y};
    content.regionCount[pictureId] = regions;
    // What the preparation made, for looking at it: the classified line art and the numbered image.
    const std::string folder = engine::writablePath();
    (void)saveImageFile(folder + "binaryzation_" + pictureId + ".png", binarised, ImageFormat::Png);
    (void)saveImageFile(folder + "Indexed_" + pictureId + ".png", index, ImageFormat::Png);
    // The two images above are only for inspection, so failing to write them does not make the
    // preparation fail.
    return true;
}

// Runs the whole preparation on images in memory. The tables, the region count and the index image
// are emptied first, so a failed call does not leave an earlier picture's results behind.
bool PackManager::prepare(const std::string& pictureId, const PixelImage& lineArt, const PixelImage& groups,
                          const PixelImage& gradient) {
    groupTable.clear();
    usageTable.clear();
    regions = 0;
    index = PixelImage();
    picture = pictureId;
    if (lineArt.empty()) return false;
    working = PixelImage(lineArt.width, lineArt.height);
    // The companion images are read with the line art's pixel positions, so one of another size is
    // treated as absent.
    const bool groupsFit = groups.width == lineArt.width && groups.height == lineArt.height;
    groupImage = groupsFit ? groups : PixelImage();

    const bool gradientFits = gradient.width == lineArt.width && gradient.height == lineArt.height;
    gradientImage = gradientFits ? gradient : PixelImage();

    const std::uint32_t blank = blankMask();
    for (std::size_t p = 0; p < lineArt.pixels.size(); ++p) {
        const std::uint32_t pixel = lineArt.pixels[p];
        const std::uint32_t alpha = pixel >> 24;
        if (alpha <= kFillableAlphaLimit) {
            // Coverage is the inverse of the line's alpha: a fully clear pixel gets 255, and one
            // at the limit of 192 gets 63.
            working.pixels[p] = (kOpaque - alpha) << 24 | blank;
            continue;
        }
        // Without a gradient image the hint is 0, its spread is 0, and every line pixel becomes
        // plain line.
        const std::uint32_t hint = gradientImage.empty() ? 0 : gradientImage.pixels[p];
        const auto difference = [](std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; };
        // The three differences add up to twice the gap between the largest and smallest channel.
        // Channels 100, 104 and 106 give 12 and count as grey; a gap of 7 gives 14 and counts as
        // coloured.
        const std::uint32_t spread = difference(channel(hint, 1), channel(hint, 0)) +
                                     difference(channel(hint, 1), channel(hint, 2)) +
                                     difference(channel(hint, 2), channel(hint, 0));
        if (spread < kGreyLimit) {
            working.pixels[p] = kLineMask;
        } else {
            const std::uint32_t green = std::max(channel(pixel, 1), kColouredLineGreen);
            // The mask also drops the alpha, so the top byte is 0 and the pixel counts as line,
            // while its colour is kept.
            working.pixels[p] = (pixel & 0xFF00FFu) | green << 8;
        }
    }
    // Copied now, because numbering overwrites the blank mask with region colours.
    binarised = working;
    std::vector<int> labels;
    if (!numberRegions(labels)) return false;
    absorbTinyRegionsAndLines(labels);
    finish(labels, groupImage);
    return true;
}

// Scans columns from the left, each from the bottom up, and fills every blank area it meets with
// the next number. Afterwards labels holds each pixel's region number, or -1 for line pixels.
bool PackManager::numberRegions(std::vector<int>& labels) {
    const std::uint32_t blank = blankMask();
    int counter = 0;
    for (int x = 0; x < working.width; ++x) {
        for (int y = 0; y < working.height; ++y) {
            if (getColor(x, y) != blank) continue;
            // Checked only when another blank area turns up, so a picture that ends exactly at the
            // limit still passes.
            if (counter > kMaxRegionNumber) return false;
            floodFillScanLineWithStack(x, y, kNumberBase + static_cast<std::uint32_t>(counter), blank);
            do {
                ++counter;
                // No region may take the line layer's number, nor one whose colour is the blank mask.
            } while (counter == regiondata::kLineLayer || (kNumberBase + counter) == blank);
        }
    }
    labels.assign(working.pixels.size(), -1);
    for (std::size_t p = 0; p < working.pixels.size(); ++p) {
        const std::uint32_t colour = working.pixels[p] & kColourBits;
        if (colour != kLineMask && !isColouredLine(p)) labels[p] = static_cast<int>(colour - kNumberBase);
    }
    return true;
}

// Gives plain line pixels and the pixels of tiny regions to a nearby larger region, so that colour
// reaches under the lines. Each pixel chooses for itself, so one tiny region may be split between
// neighbours.
void PackManager::absorbTinyRegionsAndLines(std::vector<int>& labels) const {
    std::vector<int> sizes;
    for (int label : labels) {
        if (label < 0) continue;
        // Numbers skipped during numbering leave entries of size 0, which no pixel refers to.
        if (static_cast<std::size_t>(label) >= sizes.size()) sizes.resize(label + 1, 0);
        ++sizes[label];
    }
    auto isDonor = [&](int x, int y) -> int {
        if (!working.contains(x, y)) return -1;
        const std::size_t p = offsetOf(x, y);
        const int label = labels[p];
        if (label < 0 || (working.pixels[p] >> 24) == 0 || sizes[label] <= kTinyRegion) return -1;
        return label;
    };
    static constexpr int kDirections[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                              {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<std::pair<std::size_t, int>> changes;
    for (int x = 0; x < working.width; ++x) {
        for (int y = 0; y < working.height; ++y) {
            const std::size_t p = offsetOf(x, y);
            const int own = labels[p];
            if (own >= 0 && sizes[own] > kTinyRegion) continue;
            // Coloured line art is drawn as it is, never handed to a region.
            if (own < 0 && isColouredLine(p)) continue;
            int donor = -1;
            // Looks outwards along eight rays, one step further each round, so the closest hit in
            // steps wins. Within a round the order of kDirections decides, starting with the
            // right. Regions lying between the rays are not seen.
            for (int k = 1; k <= kDonorReach && donor < 0; ++k) {
                for (const auto& d : kDirections) {
                    donor = isDonor(x + k * d[0], y + k * d[1]);
                    if (donor >= 0) break;
                }
            }
            // With no donor in reach, a line pixel stays without a region and a tiny region keeps
            // its pixel.
            if (donor >= 0) changes.emplace_back(p, donor);
        }
    }
    // Applied only after the scan, so a pixel that has just joined a region cannot act as a donor
    // and the result does not depend on scan order.
    for (auto [p, donor] : changes) labels[p] = donor;
}

// Builds the index image, the usage table and the groups from the final labels. Sizes, boxes,
// reference points and votes count fillable pixels only; line pixels that joined a region get its
// number but do not affect its measurements.
void PackManager::finish(const std::vector<int>& labels, const PixelImage& groups) {
    const int w = working.width;
    const int h = working.height;
    // Renumber the regions that still own a fillable pixel, in the order they were found, so that
    // numbers run without gaps (the line layer's number excepted).
    int highest = -1;
    for (int label : labels) highest = std::max(highest, label);
    // Entries start at -1 for gone; the loop below sets those still in use to 0, and the next one
    // replaces the 0 with the final number. If regions 0, 1 and 2 were found and 1 was absorbed, 0
    // stays 0 and 2 becomes 1.
    std::vector<int> renumbered(static_cast<std::size_t>(highest + 1), -1);
    for (std::size_t p = 0; p < labels.size(); ++p) {
        if (labels[p] >= 0 && (working.pixels[p] >> 24) != 0) renumbered[labels[p]] = 0;
    }
    int next = 0;
    for (int& number : renumbered) {
        if (number < 0) continue;
        if (next == regiondata::kLineLayer) ++next;
        number = next++;
    }
    std::vector<int> finalLabels(labels.size(), -1);
    for (std::size_t p = 0; p < labels.size(); ++p) {
        if (labels[p] >= 0) finalLabels[p] = renumbered[labels[p]];
    }
    // One more than the highest number, so it includes the line layer's gap when that was passed
    // over. The gap's box keeps a count of 0.
    const int slots = next;

    struct Box {
        int count = 0, minX = std::numeric_limits<int>::max(), maxX = -1;
        int minRow = std::numeric_limits<int>::max(), maxRow = -1;
        int bestX = 0, bestRow = 0;
        long long bestDistance = std::numeric_limits<long long>::max();
    };
    std::vector<Box> boxes(static_cast<std::size_t>(slots));
    // Visits every fillable pixel that belongs to a region, rows from the top.
    auto forEachRegionPixel = [&](auto&& visit) {
        for (int row = 0; row < h; ++row) {
            for (int x = 0; x < w; ++x) {
                const std::size_t p = working.offset(x, row);
                const int region = finalLabels[p];
                if (region >= 0 && (working.pixels[p] >> 24) != 0) visit(boxes[region], x, row);
            }
        }
    };
    // This pass must finish before the next one, which needs the complete box to find its middle.
    forEachRegionPixel([](Box& box, int x, int row) {
        ++box.count;
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minRow = std::min(box.minRow, row);
        box.maxRow = std::max(box.maxRow, row);
    });
    // The reference point is the middle of the region's box, or the region's pixel nearest to it
    // when the middle lies outside the region (rings, crescents).
    forEachRegionPixel([](Box& box, int x, int row) {
        // Coordinates are doubled to keep a middle between two pixels in whole numbers: columns 3
        // to 6 have their middle at 4.5, held as 9. On equal distances the strict comparison keeps
        // the first pixel visited, the upper one, then the left one.
        const long long dx = 2LL * x - (box.minX + box.maxX);
        const long long dy = 2LL * row - (box.minRow + box.maxRow);
        const long long distance = dx * dx + dy * dy;
        if (distance < box.bestDistance) {
            box.bestDistance = distance;
            box.bestX = x;
            box.bestRow = row;
        }
    });

    index = PixelImage(w, h);
    const bool testRamp8 = picture == "9998";
    const bool testRamp16 = picture == "9999";
    for (int row = 0; row < h; ++row) {
        const int fromBottom = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const std::size_t p = working.offset(x, row);
            const int region = finalLabels[p];
            const std::uint8_t coverage = static_cast<std::uint8_t>(working.pixels[p] >> 24);
            if (region < 0 && isColouredLine(p)) {
                // Copied unchanged with its top byte of 0, so the index image shows the line's own
                // colour here instead of a region number.
                index.pixels[p] = working.pixels[p];
                continue;
            }
            const std::uint8_t gradientShade =
                static_cast<std::uint8_t>(gradientImage.empty() ? 0 : channel(gradientImage.pixels[p], 0));
            if (region < 0) {
                index.pixels[p] = regiondata::makePixel(regiondata::kNoRegion, gradientShade, 0);
                continue;
            }
            int shading = 0;
            if (!gradientImage.empty()) {
                shading = gradientShade;
            } else if (testRamp8) {
                // Repeats every 32 rows from the bottom, rising from 0 to 31 * 255 / 32 = 247.
                shading = (fromBottom % 32) * 255 / 32;
            } else if (testRamp16) {
                shading = (fromBottom % 16) * 255 / 16;
            } else {
                const Box& box = boxes[region];
                const int span = box.maxRow - box.minRow;
                // Runs from 0 at the bottom of the region's box to 255 at its top: in a box of
                // rows 10 to 20, row 15 gets 255 * 5 / 10 = 127. A region one row high has no span
                // to divide by and gets 255.
                shading = span <= 0 ? 255 : 255 * (box.maxRow - row) / span;
            }
            // Joined line pixels can lie outside the box, which is why the shade is clamped: row
            // 22 of that same box would give -51.
            index.pixels[p] =
                regiondata::makePixel(static_cast<std::uint32_t>(region),
                                      static_cast<std::uint8_t>(std::clamp(shading, 0, 255)), coverage);
        }
    }

    for (int region = 0; region < slots; ++region) {
        const Box& box = boxes[region];
        if (box.count == 0) continue;
        usageTable.push_back({region, box.count, box.bestX, box.bestRow + 1});
    }
    // Counts regions that own pixels, so it is one less than slots when the line layer's number
    // was passed over.
    regions = static_cast<int>(usageTable.size());

    if (groups.empty()) return;
    std::vector<std::map<std::uint32_t, int>> votes(static_cast<std::size_t>(slots));
    for (std::size_t p = 0; p < finalLabels.size(); ++p) {
        const int region = finalLabels[p];
        if (region < 0 || (working.pixels[p] >> 24) == 0) continue;
        const std::uint32_t word = groups.pixels[p];
        // Only fully opaque group pixels vote, which leaves out soft edges with blended colours.
        if ((word >> 24) == kOpaque) ++votes[region][word];
    }
    for (int region = 0; region < slots; ++region) {
        if (votes[region].empty()) continue;
        auto best = std::max_element(votes[region].begin(), votes[region].end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        // The share is taken of all the region's fillable pixels, not just those that voted: a
        // region of 200 needs 100 votes for one colour, and with 99 it joins no group. If two
        // colours tie, the lower word wins, being first in the map.
        if (best->second >= kGroupShare * boxes[region].count) {
            groupTable[static_cast<std::int32_t>(best->first)].insert(region);
        }
    }
}

// Writes the groups passed in, not groupTable, together with the region count of the last
// preparation, so prepare has to run first.
bool PackManager::saveGroupBin(const std::string& path, const regiondata::Groups& groups) const {
    const auto bytes = regiondata::writeGroupBin(regions, groups);
    return engine::replaceFile(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        .ok();
}
