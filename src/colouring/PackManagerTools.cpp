// The developer side of the line-art preparation: repairs of saved data after
// a picture's line art changed, and the photo preparation.
#include "colouring/ImageFile.h"
#include "colouring/PackManager.h"
#include "colouring/WorkFiles.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPhotoSide = 640;
constexpr int kHueSteps = 14;
// Four bytes for each pixel of the largest allowed picture, plus the 12 bytes of header and
// trailer that readDrawBin expects around them.
constexpr std::uintmax_t kMaxOldImageBytes = 4u * regiondata::kMaxSide * regiondata::kMaxSide + 12u;
constexpr std::uintmax_t kMaxSavedFileBytes = 16u << 20;

int channel(std::uint32_t colour, int index) {
    return static_cast<int>((colour >> (8 * index)) & 0xFF);
}

// Clamping each channel to 0..255 keeps an out-of-range value from spilling into the neighbouring
// byte of the word.
std::uint32_t rgba(int r, int g, int b, int a = 255) {
    auto byte = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

// The view does not own its bytes, so the vector must outlive it. Passing a temporary is fine only
// while the view is used within the same full expression, as fixGroupFromOldImage does.
std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Lays the old index image over the prepared one and counts, for each old region, how many of its
// pixels fall in each new region. The new region with the highest count wins: 30 pixels in region
// 7 against 12 in region 9 maps the old region to 7. Old regions with no counted pixel get no
// entry, and callers drop them. Several old regions may map to the same new one.
std::optional<std::map<int, int>> PackManager::regionsFromOldImage(const std::string& pictureId) const {
    if (index.empty()) return std::nullopt;
    auto archive = engine::ZipArchive::open(engine::writablePath() + "Fix/Packed_old.zip");
    if (!archive) return std::nullopt;
    // The old image is the pack member of the picture, or a region-data zip's own image.
    const std::string packed = "Packed/Packed_" + pictureId + ".bin";
    const std::string member =
        archive.value().hasMember(packed) ? packed : std::string(regiondata::kDrawMember);
    auto bytes = archive.value().readMember(member, kMaxOldImageBytes);
    PixelImage old;
    // The prepared picture's size is used because the file stores none. An old image with another
    // pixel count is rejected here, which keeps the shared index p below valid for both pixel
    // arrays.
    if (!bytes || regiondata::readDrawBin(asBytes(bytes.value()), index.width, index.height, old) !=
                      regiondata::Error::None) {
        return std::nullopt;
    }
    std::map<int, std::map<int, int>> overlap;
    for (std::size_t p = 0; p < old.pixels.size(); ++p) {
        // A pixel takes part only when both images give it non-zero coverage; otherwise its region
        // number would be counted although one of the images does not cover that spot.
        if (regiondata::coverageOf(old.pixels[p]) == 0 || regiondata::coverageOf(index.pixels[p]) == 0)
            continue;
        ++overlap[static_cast<int>(regiondata::regionOf(old.pixels[p]))]
                 [static_cast<int>(regiondata::regionOf(index.pixels[p]))];
    }
    std::map<int, int> renumbering;
    for (const auto& [oldRegion, counts] : overlap) {
        // An inner map exists only once a pixel was counted, so there is always an element to
        // dereference. On a tie max_element keeps the first one, which is the lowest new region
        // number.
        renumbering[oldRegion] =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
    }
    return renumbering;
}

bool PackManager::fixCanvasFromOldImage(const std::string& pictureId) {
    const auto renumbering = regionsFromOldImage(pictureId);
    if (!renumbering) return false;
    auto saved = engine::readFile(engine::writablePath() + "Fix/canvas/SavedCanvas_" + pictureId + ".bin",
                                  kMaxSavedFileBytes);
    if (!saved) return false;
    CanvasMap fixed;
    for (const auto& [region, colour] : workfiles::loadCanvasFromMemory(saved.value())) {
        // The line layer is a fixed key and not a numbered region, so it is carried over without
        // consulting the renumbering.
        if (region == regiondata::kLineLayer) {
            fixed[region] = colour;
        } else if (auto found = renumbering->find(region); found != renumbering->end()) {
            // When two old regions were merged into one new region, the colour read later replaces
            // the earlier one.
            fixed[found->second] = colour;
        }
    }
    return engine::replaceFile(engine::writablePath() + "SavedCanvas_" + pictureId + ".bin",
                               workfiles::encodeCanvas(fixed))
        .ok();
}

bool PackManager::fixGroupFromOldImage(const std::string& pictureId) {
    const auto renumbering = regionsFromOldImage(pictureId);
    if (!renumbering) return false;
    auto saved = engine::readFile(engine::writablePath() + "Fix/Group/Group_" + pictureId + ".bin",
                                  kMaxSavedFileBytes);
    regiondata::Groups old;
    if (!saved || regiondata::readGroupBin(asBytes(saved.value()), old) != regiondata::Error::None)
        return false;
    regiondata::Groups fixed;
    for (const auto& [key, members] : old) {
        // Creating the entry before looking at the members keeps a group's key even when none of
        // its regions survive.
        auto& target = fixed[key];
        for (int region : members) {
            if (auto found = renumbering->find(region); found != renumbering->end())
                target.insert(found->second);
        }
    }
    if (!engine::createFolders(engine::writablePath() + "Group").ok()) return false;
    // The region count written is that of the picture prepared now; readGroupBin does not hand
    // back the count stored in the old file.
    return engine::replaceFile(engine::writablePath() + "Group/Group_" + pictureId + ".bin",
                               asText(regiondata::writeGroupBin(regions, fixed)))
        .ok();
}

// Bilinear resize that samples at pixel centres. Shrinking 4 columns to 2 gives scaleX 2, so
// output column 0 samples at 0.5 * 2 - 0.5 = 0.5, an even mix of source columns 0 and 1, and
// column 1 samples at 2.5. The two axes scale independently, so the aspect ratio is not kept. An
// empty image or a non-positive size gives an empty image.
PixelImage PackManager::ResizeImage(const PixelImage& image, int width, int height) {
    if (image.empty() || width <= 0 || height <= 0) return {};
    PixelImage out(width, height);
    const double scaleX = static_cast<double>(image.width) / width;
    const double scaleY = static_cast<double>(image.height) / height;
    for (int row = 0; row < height; ++row) {
        // Enlarging puts the outer samples beyond the border, for example at -0.25 when doubling.
        // The clamp pulls them back so that y0 is a valid row, and the minimum below does the same
        // for y1.
        const double sy = std::clamp((row + 0.5) * scaleY - 0.5, 0.0, image.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, image.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, image.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, image.width - 1);
            const double fx = sx - x0;
            int mixed[4];
            for (int c = 0; c < 4; ++c) {
                const double top =
                    channel(image.at(x0, y0), c) * (1 - fx) + channel(image.at(x1, y0), c) * fx;
                const double bottom =
                    channel(image.at(x0, y1), c) * (1 - fx) + channel(image.at(x1, y1), c) * fx;
                mixed[c] = static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
            }
            out.at(x, row) = rgba(mixed[0], mixed[1], mixed[2], mixed[3]);
        }
    }
    return out;
}

std::optional<PixelImage> PackManager::getResizeImage(const std::string& path, int width, int height) {
    // Loading gives four bytes a pixel with opaque alpha for photos without one.
    auto image = loadImageFile(path);
    if (!image) return std::nullopt;
    return ResizeImage(*image, width, height);
}

// Alpha is left out of the sum. With the default distance of 15, differences of 5, 5 and 4 match,
// while 5, 5 and 5 do not.
bool PackManager::compareColor(std::uint32_t first, std::uint32_t second) const {
    int difference = 0;
    for (int c = 0; c < 3; ++c) difference += std::abs(channel(first, c) - channel(second, c));
    return difference < colorDistance;
}

void PackManager::floodFillScanLineWithStackForPhoto(PixelImage& image, int x, int row) const {
    if (!image.contains(x, row)) return;
    // Every pixel is compared with this copy of the starting colour and not with its neighbour, so
    // the fill cannot creep along a slow gradient into colours far from the seed.
    const std::uint32_t seed = image.at(x, row);
    // Clearing alpha leaves a pixel's colour unchanged, so it would still match the seed. Without
    // this record neighbouring pixels would push each other for ever.
    std::vector<bool> visited(image.pixels.size(), false);
    std::vector<std::pair<int, int>> pending{{x, row}};
    while (!pending.empty()) {
        auto [px, py] = pending.back();
        pending.pop_back();
        // The bounds test must come first, because offset is meaningless for the out-of-range
        // neighbours pushed below. A pixel can be pending several times; the later copies are
        // dropped here.
        if (!image.contains(px, py) || visited[image.offset(px, py)]) continue;
        visited[image.offset(px, py)] = true;
        if (!compareColor(image.at(px, py), seed)) continue;
        image.at(px, py) &= 0x00FFFFFFu;
        pending.insert(pending.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
}

bool PackManager::processPhoto(const std::string& path) {
    auto photo = getResizeImage(path, kPhotoSide, kPhotoSide);
    if (!photo) return false;
    const std::string folder = engine::writablePath();
    // Saved before the fill, which changes the photo in place. If a later step fails, this file
    // stays behind.
    if (!saveImageFile(folder + "imageResize.png", *photo, ImageFormat::Png)) return false;
    floodFillScanLineWithStackForPhoto(*photo, 0, 0);
    return saveImageFile(folder + "imageIndexed.png", *photo, ImageFormat::Png);
}

std::uint32_t PackManager::getColorWithH(std::uint32_t color) {
    const double r = channel(color, 0) / 255.0, g = channel(color, 1) / 255.0, b = channel(color, 2) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    double hue = 0;
    // Greys, including black and white, have no hue and would divide by zero here; they keep hue 0
    // and come out as pure red.
    if (high > low) {
        if (high == r)
            hue = std::fmod((g - b) / (high - low), 6.0);
        else if (high == g)
            hue = (b - r) / (high - low) + 2;
        else
            hue = (r - g) / (high - low) + 4;
        hue *= 60;
        // The hue is negative when red is highest and blue exceeds green; one full turn brings it
        // into 0..360.
        if (hue < 0) hue += 360;
    }
    const double step = 360.0 / kHueSteps;
    // Rounds down to a multiple of about 25.7 degrees. Pure green at 120 falls in step 4, about
    // 102.9, which the ramp below turns into red 72, green 255, blue 0.
    hue = std::floor(hue / step) * step;
    // Full saturation and value: one channel at 255, one at 0, one on the ramp between.
    const double x = 1 - std::abs(std::fmod(hue / 60, 2.0) - 1);
    const int sextant = static_cast<int>(hue / 60) % 6;
    const double channels[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const auto& c = channels[sextant];
    return rgba(static_cast<int>(c[0] * 255), static_cast<int>(c[1] * 255), static_cast<int>(c[2] * 255),
                channel(color, 3));
}

std::uint32_t PackManager::getColorY(std::uint32_t color) {
    const double luma = 0.299 * channel(color, 0) + 0.587 * channel(color, 1) + 0.114 * channel(color, 2);
    // A mid grey of 128 gives 5.02 tenths, is floored to 5, and half of 255 truncates to 127.
    // Alpha is passed through unchanged.
    const int grey = static_cast<int>(std::floor(luma / 255.0 * 10) / 10 * 255);
    return rgba(grey, grey, grey, channel(color, 3));
}
