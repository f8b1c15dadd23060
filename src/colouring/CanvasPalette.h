#pragma once
// The colours behind the palette codes that canvases store: each code names two
// RGB colours (equal for a flat colour). The content tables fill the shared
// instance once they are loaded; the canvas records and engine read it.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "colouring/ColourCodes.h"
#include "data/ContentRows.h"
#include "util/Colors.h"

inline std::uint32_t colourWord(Color3B c, std::uint8_t alpha) {
    return std::uint32_t(c.r) | (std::uint32_t(c.g) << 8) | (std::uint32_t(c.b) << 16) |
           (std::uint32_t(alpha) << 24);
}

// The result of looking up a colour code: two colour words and their RGB colours.
struct PaletteColor {
    std::uint32_t word1 = 0;
    std::uint32_t word2 = 0;
    Color3B rgb1;
    Color3B rgb2;
};

class CanvasPalette {
  public:
    struct Pair {
        Color3B first;
        Color3B second;
        bool isFlat() const { return first == second; }
    };

    static CanvasPalette& shared();

    void clear() { entries.clear(); }
    // Takes the colours of the content tables' palette (keyed by colour code).
    void loadFrom(const std::map<int, PaletteData>& palette);
    void set(int code, Color3B first, Color3B second) { entries[code] = Pair{first, second}; }
    std::optional<Pair> find(int code) const;
    const std::map<int, Pair>& all() const { return entries; }
    // Number of colours of the palette page with this id (codes id x 100 + 1 up).
    int colourCount(int paletteId) const;

    // The colour words of a code: -1 is all zero, 99 the hollow marker, a code the
    // table lacks reads as opaque black.
    PaletteColor colorOf(int code) const;

  private:
    std::map<int, Pair> entries;
};
