#pragma once
// A whole colouring: region index to colour, iterated in ascending region
// order (files and the compact history depend on that order).
#include <map>

#include "colouring/ColourCodes.h"

using CanvasMap = std::map<int, ColorInfo>;

// The canvas entry that holds the colour of the line art itself; no pixel has it.
inline constexpr int kLineLayerIndex = 2048;
