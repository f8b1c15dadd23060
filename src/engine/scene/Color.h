/*
 * Holds plain colour values that start as white and converts bytes to floats.
 */
#pragma once
// Colours as bytes (what nodes carry) and as floats (what shaders take).
#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const Color3B&) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color4F&) const = default;
};

// Color3B is incomplete inside its own body, so its constants can only be declared there and get
// their values here.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

// Bytes from 0 to 255 map to 0 to 1, so 51 becomes 0.2; alpha is not multiplied in.
inline Color4F toColor4F(Color4B color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace engine
