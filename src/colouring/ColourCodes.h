#pragma once
// The colour codes with a meaning of their own, and what the canvas reads
// from a `ColorInfo` beyond its stored fields.
#include <cstdint>

#include "records/ColorInfo.h"
#include "util/Colors.h"

// Code meaning "no colour".
inline constexpr int kColorNone = -1;
// Code of a hollow region, which shows what lies behind the picture.
inline constexpr int kColorHollow = 99;
// Code that marks regions that took a brush or brightness step without a colour.
inline constexpr int kColorFlash = 124;
// Code given to such regions, and returned by the picker for uncoloured ones.
inline constexpr int kColorBase = 701;
// A code that counts as having no colour for brush and brightness steps.
inline constexpr int kColorPlainWhite = 20101;

// Values of `color_additional` that mean "use the palette colours of the code".
inline constexpr std::uint32_t kNoOwnColoursZero = 0;
inline constexpr std::uint32_t kNoOwnColours = ColorInfo::kNoOwnColours;

// Which colour `ColorInfo::getColorInt` returns.
inline constexpr int kFirstColour = 1;
inline constexpr int kSecondColour = 2;

inline bool hasOwnColours(const ColorInfo& colour) {
    return colour.color_additional != kNoOwnColoursZero && colour.color_additional != kNoOwnColours;
}

// The code a custom colour gets from the hue, saturation and value of its first colour.
int customColourCode(const Color3B& colour);
