#pragma once
// The palette's hidden codes: seven sequences of four colour codes that, tapped one after another
// on the palette, run debugging actions. The codes are a setting of the build and stay unset by
// default, so an ordinary build reacts to no sequence at all.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "colouring/screens/AutoColourShow.h"

class PaletteCodes {
  public:
    static constexpr int kCodeCount = 7;
    static constexpr int kCodeLength = 4;
    using Code = std::array<int, kCodeLength>;
    // Positions 1 to 7; an unset position never matches.
    using Table = std::array<std::optional<Code>, kCodeCount>;

    // What a tap completed: the code's position (1 to 7), how many of its colours matched, and the
    // fourth colour tapped.
    struct Hit {
        int code = 0;
        int matches = 0;
        int fourth = 0;
    };
    PaletteCodes() = default;
    PaletteCodes(const Table& table, int variantOffset) : table(table), offset(variantOffset) {}
    // The codes and the variant offset this build was configured with.
    static PaletteCodes fromBuild();
    // "a,b,c,d/e,f,g,h/..." in code order; an empty or malformed entry leaves its position unset.
    static Table parse(std::string_view text);

    // Keeps the colour; once four are kept they are checked and the list starts again.
    std::optional<Hit> tap(int colour);
    void clear() { kept.clear(); }
    const std::vector<int>& tapped() const { return kept; }

    // The auto-colouring variant (1 to 13) that a colour code stands for, or 0.
    int variantOf(int colour) const;
    static std::optional<AutoColourShow::Moves> variantRun(int variant);

  private:
    std::optional<Hit> check() const;

    Table table;
    int offset = 0;
    std::vector<int> kept;
};
