/*
 * Looks up a colour by a number counted from 1 in one of two fixed tables of 16, and answers
 * opaque red for a number outside them.
 */
#include "ui/ThemeColours.h"

#include <array>

namespace {

constexpr engine::Color4B kUnknown4B{255, 0, 0, 255};
constexpr engine::Color3B kUnknown3B{255, 0, 0};

constexpr std::array<engine::Color4B, 16> kThemeRGBA = {{
    {102, 102, 102, 102},
    {86, 86, 86, 255},
    {145, 145, 145, 255},
    {255, 255, 255, 255},
    {0, 0, 0, 255},
    {85, 85, 85, 255},
    {233, 149, 41, 255},
    {76, 116, 177, 255},
    {223, 48, 49, 255},
    {200, 200, 200, 255},
    {98, 98, 98, 255},
    {77, 77, 77, 255},
    {153, 153, 153, 255},
    {128, 128, 128, 255},
    {98, 98, 98, 255},
    {51, 51, 51, 255},
}};

// The same number can give different colours: 2 is 86, 86, 86 in the table above and 98, 98, 98
// here. Several entries equal the fallback red, so red alone does not tell that a number was out
// of range.
constexpr std::array<engine::Color3B, 16> kThemeRGB = {{
    {102, 102, 102},
    {98, 98, 98},
    {255, 0, 0},
    {255, 255, 255},
    {255, 0, 0},
    {255, 0, 0},
    {233, 149, 41},
    {238, 238, 238},
    {255, 255, 255},
    {98, 98, 98},
    {51, 51, 51},
    {255, 0, 0},
    {255, 0, 0},
    {255, 0, 0},
    {255, 0, 0},
    {255, 0, 0},
}};

}  // namespace

engine::Color4B getGameLevelColor(int index) {
    // The check comes before the subtraction: 1 reads entry 0, 16 reads entry 15, and 0 or 17 gets
    // red.
    if (index < 1 || index > static_cast<int>(kThemeRGBA.size())) return kUnknown4B;
    return kThemeRGBA[static_cast<std::size_t>(index - 1)];
}

engine::Color3B getGameLevelColor3B(int index) {
    if (index < 1 || index > static_cast<int>(kThemeRGB.size())) return kUnknown3B;
    return kThemeRGB[static_cast<std::size_t>(index - 1)];
}
