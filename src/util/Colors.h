#pragma once
// Colour conversions shared by the canvas, the palettes and the tables.
// A colour word is 32-bit RGBA with red in the low byte.
#include <cstdint>

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Color3B&) const = default;
};

struct HSV {
    double h = 0;  // degrees, 0 to 360
    double s = 0;  // 0 to 1
    double v = 0;  // 0 to 1
};

// The 5-6-5 value widened to 8 bits a channel, opaque.
std::uint32_t rgb565_2_rgb24(std::uint16_t color);
// Never 0 or 0xFFFF: the canvas reserves those two values for "no colour".
std::uint16_t rgb_24_2_565(int r, int g, int b);

HSV Color3B_TO_HSV(const Color3B& color);
Color3B HSV_TO_Color3B(const HSV& hsv);

// Weight 1 gives a, weight 0 gives b; bytes are truncated, not rounded.
std::uint32_t mergeColor(std::uint32_t a, std::uint32_t b, float weight);
Color3B mergeColor3B(const Color3B& a, const Color3B& b, float weight);
