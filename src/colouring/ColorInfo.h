#pragma once
// The colour of one region of a picture: a brush number, a brightness step, a
// palette code and optionally two own RGB565 colours. Canvases, histories and
// settings all store colours in this form.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "util/Colors.h"

// Values of `color_additional` that mean "use the palette colours of the code".
inline constexpr std::uint32_t kNoOwnColoursZero = 0;
inline constexpr std::uint32_t kNoOwnColours = 0xFFFFFFFFu;

// Which colour `getColorInt` returns.
inline constexpr int kSecondColour = 2;

struct ColorInfo {
    std::int16_t colortype = 0;  // 0 flat, 1 and up a brush of the atlas
    std::int16_t bright = 0;     // -8 to 8
    std::int32_t color = -1;     // palette or custom code
    std::uint32_t color_additional = kNoOwnColours;

    bool operator==(const ColorInfo& other) const {
        return color == other.color && colortype == other.colortype &&
               color_additional == other.color_additional && bright == other.bright;
    }

    bool hasOwnColours() const {
        return color_additional != kNoOwnColoursZero && color_additional != kNoOwnColours;
    }

    // The colour word (red in the lowest byte) of the first colour, or of the
    // second for `which` == 2.
    std::uint32_t getColorInt(int which) const;
    // Stores both colours as own colours and derives the custom code from the first.
    void setColor3B(Color3B first, Color3B second);
    // The same with colours as integers, red in bits 0-7.
    void setColorInt(std::uint32_t first, std::uint32_t second);

    // Reads "colortype", "color" and "color_additional"; a missing key reads as 0
    // and `bright` is left as it is.
    void createFromJson(const rapidjson::Value& value);
    std::string saveToJson() const;
    void writeJson(rapidjson::Value& out, rapidjson::Document::AllocatorType& allocator) const;

    // The code a custom colour gets from its hue, saturation and value.
    static int customCodeOf(Color3B colour);
};
