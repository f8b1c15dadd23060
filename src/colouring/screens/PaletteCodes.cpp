/*
 * Collects tapped colour codes in groups of four and compares each group with a table of up to
 * seven sequences read from a build setting. The table is parsed once by fromBuild; tap then fills
 * the kept list, has check look at it on the fourth tap and hands any Hit to the caller, which
 * decides what to do. variantOf and variantRun do not touch that list: they turn a colour code
 * into a variant number and the number into its row of moves.
 */
#include "colouring/screens/PaletteCodes.h"

#include <charconv>

#ifndef PINTAVO_PALETTE_CODES
#define PINTAVO_PALETTE_CODES ""
#endif
#ifndef PINTAVO_PALETTE_VARIANT_OFFSET
#define PINTAVO_PALETTE_VARIANT_OFFSET 0
#endif

namespace {

constexpr int kFirstVariant = 1;
constexpr int kLastVariant = 13;
// Codes 3 to 6 also answer to three colours of four.
constexpr int kFirstNearCode = 3;
constexpr int kLastNearCode = 6;

// Variant 1 is the first row. The size is fixed by kLastVariant, so raising that without adding a
// row would leave a silent all-zero run at the end.
constexpr std::array<AutoColourShow::Moves, kLastVariant> kVariants = {{
    {0, 0, 5, 0, 0},
    {1, 0, 5, 1, 0},
    {3, 1, 5, 2, 0},
    {2, 0, 5, 2, 0},
    {0, 1, 3, 2, 0},
    {15, 2, 0, 2, 1},
    {17, 0, 5, 1, 2},
    {20, 0, 0, 1, 0},
    {21, 0, 2, 2, 0},
    {0, 0, 7, 2, 0},
    {16, 1, 0, 1, 2},
    {12, 0, 0, 1, 1},
    {14, 0, 5, 1, 0},
}};

// Needs four whole numbers: from_chars has to use up each part, so "1,2,3", "1,,3,4" and "1,
// 2,3,4" give no code.
std::optional<PaletteCodes::Code> parseCode(std::string_view text) {
    PaletteCodes::Code code{};
    std::size_t filled = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || filled == code.size())
            return std::nullopt;
        code[filled++] = value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (filled != code.size()) return std::nullopt;
    return code;
}

}  // namespace

PaletteCodes PaletteCodes::fromBuild() {
    return PaletteCodes(parse(PINTAVO_PALETTE_CODES), PINTAVO_PALETTE_VARIANT_OFFSET);
}

PaletteCodes::Table PaletteCodes::parse(std::string_view text) {
    Table result;
    for (std::size_t position = 0; position < result.size() && !text.empty(); ++position) {
        const std::size_t separator = text.find('/');
        result[position] = parseCode(text.substr(0, separator));
        if (separator == std::string_view::npos) break;
        text.remove_prefix(separator + 1);
    }
    return result;
}

// Groups do not overlap: after 9,1,2,3 the list is empty, so a following 4 does not complete
// 1,2,3,4.
std::optional<PaletteCodes::Hit> PaletteCodes::tap(int colour) {
    kept.push_back(colour);
    if (int(kept.size()) < kCodeLength) return std::nullopt;
    const std::optional<Hit> hit = check();
    kept.clear();
    return hit;
}

// Compares place by place, and the lowest fitting position wins. With code 3 set to 1,2,3,4,
// tapping 1,2,9,4 returns code 3 with three matches, even if a later position fits exactly.
std::optional<PaletteCodes::Hit> PaletteCodes::check() const {
    for (int position = 0; position < kCodeCount; ++position) {
        const std::optional<Code>& code = table[std::size_t(position)];
        if (!code) continue;
        int matches = 0;
        for (int k = 0; k < kCodeLength; ++k)
            matches += (*code)[std::size_t(k)] == kept[std::size_t(k)] ? 1 : 0;
        const int number = position + 1;
        const bool near = number >= kFirstNearCode && number <= kLastNearCode && matches == kCodeLength - 1;
        if (matches == kCodeLength || near) return Hit{number, matches, kept.back()};
    }
    return std::nullopt;
}

int PaletteCodes::variantOf(int colour) const {
    const int variant = colour - offset;
    return variant >= kFirstVariant && variant <= kLastVariant ? variant : 0;
}

std::optional<AutoColourShow::Moves> PaletteCodes::variantRun(int variant) {
    if (variant < kFirstVariant || variant > kLastVariant) return std::nullopt;
    return kVariants[std::size_t(variant - kFirstVariant)];
}
