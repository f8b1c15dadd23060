/*
 * Maps colour codes to pairs of RGB colours and packs them into colour words. The first call of
 * shared() fills the table, and lookups then work on that copy. Two codes are answered without the
 * table: no colour and hollow.
 */
#include "colouring/CanvasPalette.h"

#include "data/AssetManager.h"

namespace {
constexpr int kCodesPerPage = 100;
constexpr std::uint8_t kOpaqueAlpha = 255;
// The hollow marker is an almost black green that the shaders recognise by its alpha.
constexpr Color3B kHollowRgb{0, 1, 0};
constexpr std::uint8_t kHollowAlpha = 8;
}  // namespace

CanvasPalette& CanvasPalette::shared() {
    // The content tables are loaded before anything colours, so the first use finds them.
    static CanvasPalette* instance = [] {
        auto* palette = new CanvasPalette();
        palette->loadFrom(AssetManager::getInstance()->paletteByCode());
        return palette;
    }();
    return *instance;
}

// Clearing first drops codes that the new palette no longer has.
void CanvasPalette::loadFrom(const std::map<int, PaletteData>& palette) {
    entries.clear();
    for (const auto& [code, entry] : palette) entries[code] = Pair{entry.color1, entry.color2};
}

std::optional<CanvasPalette::Pair> CanvasPalette::find(int code) const {
    auto found = entries.find(code);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

// Counts the codes present, so gaps are left out. Page 7 covers 701 to 799; 700 itself belongs to
// no page.
int CanvasPalette::colourCount(int paletteId) const {
    const int first = paletteId * kCodesPerPage + 1;
    const int last = paletteId * kCodesPerPage + kCodesPerPage - 1;
    int count = 0;
    for (auto it = entries.lower_bound(first); it != entries.end() && it->first <= last; ++it) ++count;
    return count;
}

PaletteColor CanvasPalette::colorOf(int code) const {
    PaletteColor result;
    if (code == kColorNone) return result;
    if (code == kColorHollow) {
        result.rgb1 = result.rgb2 = kHollowRgb;
        // Green 1 and alpha 8 give the word 0x08000100.
        result.word1 = result.word2 = colourWord(kHollowRgb, kHollowAlpha);
        return result;
    }
    // A missing code is no error: the RGB fields keep their defaults and still get opaque words
    // below.
    if (auto pair = find(code)) {
        result.rgb1 = pair->first;
        result.rgb2 = pair->second;
    }
    result.word1 = colourWord(result.rgb1, kOpaqueAlpha);
    result.word2 = colourWord(result.rgb2, kOpaqueAlpha);
    return result;
}
