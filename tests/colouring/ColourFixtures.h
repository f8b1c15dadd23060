#pragma once
// Small colour values for the canvas tests.
#include "colouring/ColourCodes.h"

namespace colourfixtures {

// A palette or special code with a brush and a brightness step.
inline ColorInfo code(int value, int brush = 0, int bright = 0) {
    ColorInfo colour;
    colour.color = value;
    colour.colortype = static_cast<std::int16_t>(brush);
    colour.bright = static_cast<std::int16_t>(bright);
    return colour;
}

}  // namespace colourfixtures
