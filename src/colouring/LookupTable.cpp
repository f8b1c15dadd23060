/*
 * Turns a canvas map into the texels the shaders look up, in two layers. First each region's two
 * colours, shifted by its brightness, and its brush number are written; then running flashes are
 * blended over the colours already there, so the order of the two loops matters. The input canvas
 * is copied, and the copy goes back to the caller with the always-hollow regions marked.
 */
#include "colouring/LookupTable.h"

#include <bit>

#include "colouring/CanvasPalette.h"
#include "util/Colors.h"

static_assert(std::endian::native == std::endian::little, "texels are uploaded as little-endian words");

namespace {
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr float kDarkenSteps = 10.0f;
constexpr float kLightenSteps = 9.0f;

// The step count becomes the share handed to mergeColor: -5 gives 5 / 10 = 0.5 towards black, and
// +9 gives 9 / 9 = 1.0 towards white.
std::uint32_t shiftBrightness(std::uint32_t word, int bright) {
    if (bright < 0) return mergeColor(kOpaqueBlack, word, float(-bright) / kDarkenSteps);
    if (bright > 0) return mergeColor(kOpaqueWhite, word, float(bright) / kLightenSteps);
    return word;
}

std::uint32_t orWhite(std::uint32_t word) {
    return word == 0 ? kOpaqueWhite : word;
}
}  // namespace

std::uint32_t LookupTable::applyBrightness(std::uint32_t word, int bright) {
    // An uncoloured word darkens from white but lightens from transparent black.
    return shiftBrightness(bright < 0 ? orWhite(word) : word, bright);
}

CanvasMap LookupTable::build(const Input& input) {
    CanvasMap canvas = input.canvas ? *input.canvas : CanvasMap{};
    texels.fill(0);
    if (input.transparent) {
        for (int region : *input.transparent) {
            // Indexing the map adds an entry for a region that has none, so an always-hollow
            // region is marked even on an empty canvas.
            ColorInfo& entry = canvas[region];
            entry.color = kColorHollow;
            entry.color_additional = kNoOwnColoursZero;
        }
    }
    for (const auto& [region, colour] : canvas) {
        // Numbers outside the range get no texels but stay in the returned canvas.
        if (region < 0 || region > kLastRegion) continue;
        std::uint32_t first = colour.getColorInt(1);
        std::uint32_t second = colour.getColorInt(kSecondColour);
        if (colour.color == kColorHollow && !input.hasBackground && region != kLineLayerIndex) {
            first = second = kHollowGrey;
        }
        texels[std::size_t(region)] = applyBrightness(first, colour.bright);
        // Region 5, for example, fills texels 5, 16389 and 32773.
        texels[std::size_t(kSecondColourOffset) + std::size_t(region)] =
            applyBrightness(second, colour.bright);
        texels[std::size_t(kBrushOffset) + std::size_t(region)] =
            std::uint32_t(std::int32_t(colour.colortype));
    }
    if (input.flashes && input.flashTime > 0) {
        const float time = input.flashTime;
        for (const auto& [region, colour] : *input.flashes) {
            if (region < 0 || region > kLastFlashRegion) continue;
            // Unlike applyBrightness, this does not turn an uncoloured word white before darkening
            // it.
            const std::uint32_t flashFirst = shiftBrightness(colour.getColorInt(1), colour.bright);
            const std::uint32_t flashSecond =
                shiftBrightness(colour.getColorInt(kSecondColour), colour.bright);
            std::uint32_t& first = texels[std::size_t(region)];
            std::uint32_t& second = texels[std::size_t(kSecondColourOffset) + std::size_t(region)];
            // As flashTime counts down, a flash goes from white to its own colour above 1, then
            // from that colour to the region's below 1. At 1.4 the share of white is 0.4; at 0.4
            // the share of the flash colour is 0.4.
            if (time > 1) {
                first = mergeColor(kOpaqueWhite, flashFirst, time - 1);
                second = mergeColor(kOpaqueWhite, flashSecond, time - 1);
            } else {
                first = mergeColor(flashFirst, orWhite(first), time);
                second = mergeColor(flashSecond, orWhite(second), time);
            }
        }
    }
    return canvas;
}
