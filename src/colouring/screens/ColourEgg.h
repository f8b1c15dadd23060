#pragma once
// The rules of a picture's colour egg: when a work counts as complete (every large region
// coloured), which bonus number a picture draws, and how each bonus number's show moves.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "colouring/CanvasMap.h"
#include "colouring/RegionData.h"
#include "colouring/screens/AutoColourShow.h"

namespace colouregg {

// Regions smaller than this do not count towards completion.
inline constexpr int kLargeRegionPixels = 20;
inline constexpr int kFirstBonus = 1;
inline constexpr int kLastBonus = 9;

struct Completion {
    int coloured = 0;
    int total = 0;
    bool complete() const { return total > 0 && coloured == total; }
};

// Counts the large regions of the usage table that the canvas colours; the line layer never
// counts, and always-hollow regions count as coloured.
Completion completion(const std::map<int, regiondata::RegionUsage>& usage, const CanvasMap& canvas,
                      const std::function<bool(int region)>& alwaysHollow);

// The bonus number a picture draws from its numbers: 0 for none (the notice comes without a show).
int drawBonusNumber(const std::vector<int>& numbers);

// The show of a bonus number; none outside 1 to 9.
std::optional<AutoColourShow::Moves> movesOf(int bonusNumber);

}  // namespace colouregg
