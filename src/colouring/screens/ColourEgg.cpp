/*
 * Measures how far a work is coloured by comparing the region table with the canvas, draws a bonus
 * number at random from a picture's list, and turns such a number into its show's moves through a
 * table.
 */
#include "colouring/screens/ColourEgg.h"

#include <array>

#include "colouring/ColourCodes.h"
#include "util/Clock.h"

namespace colouregg {

namespace {

// Path, order, trails, speed and icon of bonus numbers 1 to 9.
constexpr std::array<AutoColourShow::Moves, 9> kMoves = {{
    {1, 0, 5, 1, 0},
    {3, 1, 5, 2, 0},
    {2, 0, 5, 2, 0},
    {15, 2, 0, 2, 1},
    {17, 0, 5, 1, 2},
    {20, 0, 0, 1, 0},
    {21, 0, 2, 2, 0},
    {16, 1, 0, 1, 2},
    {14, 0, 5, 1, 0},
}};

}  // namespace

Completion completion(const std::map<int, regiondata::RegionUsage>& usage, const CanvasMap& canvas,
                      const std::function<bool(int region)>& alwaysHollow) {
    Completion result;
    for (const auto& [region, entry] : usage) {
        // The lines are no region to colour: counted, they would keep every work from completing.
        if (entry.pixelCount < kLargeRegionPixels || region == kLineLayerIndex) continue;
        ++result.total;
        // The predicate may be empty, so it is tested before the call; a region it accepts counts
        // without a look at the canvas.
        if (alwaysHollow && alwaysHollow(region)) {
            ++result.coloured;
            continue;
        }
        auto found = canvas.find(region);
        if (found != canvas.end() && found->second.color != kColorNone) ++result.coloured;
    }
    return result;
}

int drawBonusNumber(const std::vector<int>& numbers) {
    if (numbers.empty()) return 0;
    // The list is not empty here, so size() - 1 is at least 0.
    return numbers[std::size_t(Random::between(0, int(numbers.size()) - 1))];
}

std::optional<AutoColourShow::Moves> movesOf(int bonusNumber) {
    if (bonusNumber < kFirstBonus || bonusNumber > kLastBonus) return std::nullopt;
    // Bonus 4 reads entry 3, {15, 2, 0, 2, 1}.
    return kMoves[std::size_t(bonusNumber - kFirstBonus)];
}

}  // namespace colouregg
