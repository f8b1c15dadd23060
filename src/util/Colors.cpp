/*
 * Converts colours between packed 16-bit and 32-bit words, byte triples and HSV, and blends two
 * colours by weight. The functions keep no state. Fractions are cut off on the way to bytes, so a
 * conversion there and back may come out slightly darker.
 */
#include "util/Colors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t kNoColourLow = 0;
constexpr std::uint16_t kNoColourHigh = 0xFFFF;

std::uint8_t mergeByte(int a, int b, float weight) {
    return static_cast<std::uint8_t>(b * (1.0f - weight) + a * weight);
}

}  // namespace

// The low bits freed by widening stay zero, so 0xFFFF gives red 248, green 252 and blue 248 rather
// than full white.
std::uint32_t rgb565_2_rgb24(std::uint16_t color) {
    const std::uint32_t red = ((color >> 11) & 0x1F) << 3;
    const std::uint32_t green = ((color >> 5) & 0x3F) << 2;
    const std::uint32_t blue = (color & 0x1F) << 3;
    return red | green << 8 | blue << 16 | 0xFF000000u;
}

std::uint16_t rgb_24_2_565(int r, int g, int b) {
    const auto packed =
        static_cast<std::uint16_t>(((r & 0xFF) >> 3) << 11 | ((g & 0xFF) >> 2) << 5 | ((b & 0xFF) >> 3));
    // Both reserved values move by one step of blue, the lowest bits: black becomes 1 and white
    // 0xFFFE. Near-black such as (7, 3, 7) also packs to 0 and is moved.
    if (packed == kNoColourLow) return 1;
    if (packed == kNoColourHigh) return 0xFFFE;
    return packed;
}

HSV Color3B_TO_HSV(const Color3B& color) {
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double delta = high - low;
    HSV out;
    out.v = high;
    // Greys and black have no hue; leaving here also avoids dividing by a zero delta or a zero
    // maximum.
    if (delta < 0.00001 || high <= 0.0) {
        out.s = 0.0;
        out.h = 0.0;
        return out;
    }
    out.s = delta / high;
    if (r >= high) {
        out.h = (g - b) / delta;
    } else if (g >= high) {
        out.h = 2.0 + (b - r) / delta;
    } else {
        out.h = 4.0 + (r - g) / delta;
    }
    out.h *= 60.0;
    // Hues between magenta and red come out negative: (255, 0, 255) gives -1, then -60, and
    // becomes 300.
    if (out.h < 0.0) out.h += 360.0;
    return out;
}

Color3B HSV_TO_Color3B(const HSV& hsv) {
    double r = hsv.v;
    double g = hsv.v;
    double b = hsv.v;
    if (hsv.s > 0.0) {
        // A hue of 360 is the same red as 0 and would otherwise fall into a seventh sector. Hue
        // 300 gives sector 5 with fraction 0, so full saturation and value return (255, 0, 255).
        double hue = hsv.h >= 360.0 ? 0.0 : hsv.h / 60.0;
        const int sector = static_cast<int>(hue);
        const double fraction = hue - sector;
        const double p = hsv.v * (1.0 - hsv.s);
        const double q = hsv.v * (1.0 - hsv.s * fraction);
        const double t = hsv.v * (1.0 - hsv.s * (1.0 - fraction));
        switch (sector) {
            case 0:
                r = hsv.v, g = t, b = p;
                break;
            case 1:
                r = q, g = hsv.v, b = p;
                break;
            case 2:
                r = p, g = hsv.v, b = t;
                break;
            case 3:
                r = p, g = q, b = hsv.v;
                break;
            case 4:
                r = t, g = p, b = hsv.v;
                break;
            default:
                r = hsv.v, g = p, b = q;
                break;
        }
    }
    return Color3B{static_cast<std::uint8_t>(r * 255), static_cast<std::uint8_t>(g * 255),
                   static_cast<std::uint8_t>(b * 255)};
}

// Blends the four bytes separately, alpha included: bytes 200 and 100 at weight 0.25 give 125. The
// early returns keep the weight between 0 and 1, so each blended byte stays within 0 to 255.
std::uint32_t mergeColor(std::uint32_t a, std::uint32_t b, float weight) {
    if (weight >= 1.0f) return a;
    if (weight <= 0.0f) return b;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int byteA = static_cast<int>((a >> shift) & 0xFF);
        const int byteB = static_cast<int>((b >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(mergeByte(byteA, byteB, weight)) << shift;
    }
    return result;
}

Color3B mergeColor3B(const Color3B& a, const Color3B& b, float weight) {
    if (weight >= 1.0f) return a;
    if (weight <= 0.0f) return b;
    return Color3B{mergeByte(a.r, b.r, weight), mergeByte(a.g, b.g, weight), mergeByte(a.b, b.b, weight)};
}
