#pragma once
// The colour lookup texture of a canvas view as plain data: 256 x 256 RGBA
// texels holding, per region, its first colour, its second colour and its
// brush number, at the offsets the canvas shaders read.
#include <array>
#include <cstdint>
#include <set>

#include "colouring/CanvasMap.h"

class LookupTable {
  public:
    static constexpr int kSide = 256;
    static constexpr int kTexels = kSide * kSide;
    static constexpr int kSecondColourOffset = 16384;
    static constexpr int kBrushOffset = 32768;
    static constexpr int kLastRegion = 8192;
    static constexpr int kLastFlashRegion = 10000;
    // What a hollow region shows when there is no background photo.
    static constexpr std::uint32_t kHollowGrey = 0xFFEEEEEE;

    struct Input {
        const CanvasMap* canvas = nullptr;
        const CanvasMap* flashes = nullptr;
        float flashTime = 0;
        bool hasBackground = false;
        // Regions of the picture that are always hollow.
        const std::set<int>* transparent = nullptr;
    };

    // Rebuilds every texel. Returns the canvas with the always-hollow regions
    // marked, which the view keeps.
    CanvasMap build(const Input& input);

    std::uint32_t texel(int number) const { return texels[std::size_t(number)]; }
    const std::uint32_t* data() const { return texels.data(); }
    std::size_t byteSize() const { return sizeof(texels); }

    // Darkens towards black for negative steps, lightens towards white for positive ones.
    static std::uint32_t applyBrightness(std::uint32_t word, int bright);

  private:
    std::array<std::uint32_t, kTexels> texels{};
};
