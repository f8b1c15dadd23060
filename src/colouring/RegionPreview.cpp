/*
 * Turns an index image into a finished picture: each pixel's region picks a colour, its coverage
 * blends that colour with the line colour, and the result is scaled to a square. The blend runs at
 * full size before the scaling, so the averaging works on final colours and not on region numbers,
 * which have no meaningful average.
 */
#include "colouring/RegionPreview.h"

#include "colouring/RegionData.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kOpaqueAlpha = 0xFF000000;

std::uint32_t channel(std::uint32_t word, int shift) {
    return (word >> shift) & 0xFF;
}

}  // namespace

PixelImage renderRegionPreview(const PixelImage& index, const std::map<int, std::uint32_t>& colours,
                               std::uint32_t lineColour, int size) {
    PixelImage full(index.width, index.height);
    for (std::size_t p = 0; p < index.pixels.size(); ++p) {
        const std::uint32_t pixel = index.pixels[p];
        const std::uint32_t coverage = regiondata::coverageOf(pixel);
        auto found = colours.find(static_cast<int>(regiondata::regionOf(pixel)));
        const std::uint32_t fill = found == colours.end() ? kWhite : found->second;
        std::uint32_t out = kOpaqueAlpha;
        // The three colour bytes are blended by coverage: 255 gives the pure fill, 0 the pure
        // line. A fill byte of 200 over a line byte of 0 at coverage 51 becomes 200 * 51 / 255 =
        // 40. Alpha stays 255 whatever the inputs hold.
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t mixed =
                (channel(fill, shift) * coverage + channel(lineColour, shift) * (255 - coverage)) / 255;
            out |= mixed << shift;
        }
        full.pixels[p] = out;
    }
    return scaleImage(full, size);
}

PixelImage scaleImage(const PixelImage& image, int size) {
    if (image.empty() || size <= 0) return {};
    if (image.width == size && image.height == size) return image;
    PixelImage out(size, size);
    for (int row = 0; row < size; ++row) {
        const int top = row * image.height / size;
        // At least one source row is taken even when enlarging. From height 2 to size 4, row 0
        // would otherwise span 0 to 0 and leave a zero area to divide by.
        const int bottom = std::max(top + 1, (row + 1) * image.height / size);
        for (int x = 0; x < size; ++x) {
            const int left = x * image.width / size;
            const int right = std::max(left + 1, (x + 1) * image.width / size);
            std::uint32_t sums[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const std::uint32_t word = image.at(sx, sy);
                    for (int c = 0; c < 4; ++c) sums[c] += channel(word, 8 * c);
                }
            }
            const std::uint32_t area = static_cast<std::uint32_t>((bottom - top) * (right - left));
            std::uint32_t word = 0;
            for (int c = 0; c < 4; ++c) word |= (sums[c] / area) << (8 * c);
            out.at(x, row) = word;
        }
    }
    return out;
}
