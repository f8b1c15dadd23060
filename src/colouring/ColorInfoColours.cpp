/*
 * Reads a region's stored colour as colour words and packs custom colours into it. Own colours are
 * two RGB565 halves of color_additional, the first in the high 16 bits; without them the palette
 * answers for the code. The setters fill both halves but derive the code from the first colour
 * alone.
 */
#include "colouring/ColourCodes.h"

#include <array>

#include "colouring/CanvasPalette.h"

namespace {

constexpr int kCustomBase = 20000;
constexpr int kBucketStride = 100;
constexpr int kGreyBucket = 17;
constexpr int kLastHueBucket = 16;
// Upper hue bounds (degrees) of buckets 1 to 15.
constexpr std::array<double, 15> kHueBounds = {10,  20,  30,  40,  50,  65,  90, 145,
                                               180, 200, 220, 250, 280, 330, 345};
constexpr float kGreySaturation = 0.13f;

Color3B rgbOfInt(std::uint32_t value) {
    return Color3B{std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF),
                   std::uint8_t((value >> 16) & 0xFF)};
}

}  // namespace

std::uint32_t ColorInfo::getColorInt(int which) const {
    if (!hasOwnColours(*this)) {
        const PaletteColor pair = CanvasPalette::shared().colorOf(color);
        return which == kSecondColour ? pair.word2 : pair.word1;
    }
    const auto half = which == kSecondColour ? std::uint16_t(color_additional & 0xFFFF)
                                             : std::uint16_t(color_additional >> 16);
    return rgb565_2_rgb24(half);
}

// The code is 20000 + 100 x bucket + shade. Pure red has hue 0, so bucket 1, and shade 8, giving
// 20108. White falls in the grey bucket with shade 1, giving 21701. Hues from 345 up stay in
// bucket 16.
int customColourCode(const Color3B& colour) {
    const HSV hsv = Color3B_TO_HSV(colour);
    int bucket = kLastHueBucket;
    for (std::size_t i = 0; i < kHueBounds.size(); ++i) {
        if (hsv.h < kHueBounds[i]) {
            bucket = int(i) + 1;
            break;
        }
    }
    int shade = 0;
    if (hsv.s < double(kGreySaturation)) {
        bucket = kGreyBucket;
        shade = int(1 + (1 - hsv.v) * 15);
    } else if (hsv.v < hsv.s) {
        // Shades above 8 are darker, those below 8 paler: full saturation at value 0.5 gives 12,
        // saturation 0.5 at full value gives 4.
        shade = int(8 + (1 - hsv.v) * 8);
    } else {
        shade = int(8 - (1 - hsv.s) * 8);
    }
    return kCustomBase + kBucketStride * bucket + shade;
}

void ColorInfo::setColor3B(const Color3B& first, const Color3B& second) {
    const std::uint32_t high = rgb_24_2_565(first.r, first.g, first.b);
    const std::uint32_t low = rgb_24_2_565(second.r, second.g, second.b);
    color_additional = (high << 16) | low;
    color = customColourCode(first);
}

void ColorInfo::setColorInt(std::uint32_t first, std::uint32_t second) {
    setColor3B(rgbOfInt(first), rgbOfInt(second));
}
