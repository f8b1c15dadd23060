#pragma once
// The colour of one region as the work files and the local settings keep it: a colour type, a
// brightness step, a palette colour code and two packed RGB565 colours. The colouring code adds
// what the colours mean; this is the value and its JSON form.
#include <cstdint>

#include "records/RecordFields.h"
#include "util/Colors.h"

struct ColorInfo : records::RecordReader<ColorInfo>, records::RecordWriter<ColorInfo> {
    // Code -1 with both packed halves set means "no colour".
    static constexpr int32_t kNoColour = -1;
    static constexpr uint32_t kNoOwnColours = 0xFFFFFFFFu;

    int16_t colortype = 0;
    int16_t bright = 0;  // not part of the JSON form: the reader leaves it as it is
    int32_t color = kNoColour;
    uint32_t color_additional = kNoOwnColours;

    bool operator==(const ColorInfo& other) const {
        return color == other.color && colortype == other.colortype &&
               color_additional == other.color_additional && bright == other.bright;
    }

    // Colours are told apart by kind and code only: brightness and own colours take no part.
    bool operator<(const ColorInfo& other) const { return orderKey() < other.orderKey(); }
    std::int32_t orderKey() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(colortype) * 65535u +
                                         static_cast<std::uint32_t>(color));
    }

    static const records::RecordFields<ColorInfo>& fields();

    // What the colours mean is the colouring code's (src/colouring/ColorInfoColours.cpp), as only it
    // knows the palette behind the codes. `which` 2 is the second colour, anything else the first.
    std::uint32_t getColorInt(int which) const;
    void setColor3B(const Color3B& first, const Color3B& second);
    void setColorInt(std::uint32_t first, std::uint32_t second);
};
