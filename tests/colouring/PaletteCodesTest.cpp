// The palette's hidden codes on their own: which four-colour sequences hit which code, and what the
// build's setting text turns into.
#include <gtest/gtest.h>

#include "colouring/screens/PaletteCodes.h"

namespace {

// A code's number is its place plus one, so this table sets codes 1, 3, 5 and 7 and leaves the
// places between them empty.
PaletteCodes::Table sampleTable() {
    PaletteCodes::Table table;
    table[0] = PaletteCodes::Code{101, 102, 103, 104};
    table[2] = PaletteCodes::Code{201, 202, 203, 204};
    table[4] = PaletteCodes::Code{301, 302, 303, 304};
    table[6] = PaletteCodes::Code{401, 402, 403, 404};
    return table;
}

// Only the answer to the last tap is returned; a hit on an earlier tap would be overwritten.
std::optional<PaletteCodes::Hit> tapAll(PaletteCodes& codes, std::initializer_list<int> colours) {
    std::optional<PaletteCodes::Hit> hit;
    for (int colour : colours) hit = codes.tap(colour);
    return hit;
}

// Colours are compared place by place. 201, 202, 999, 204 agrees with code 3 in three places,
// which is enough there, while 101, 102, 103, 999 agrees with code 1 in three and misses.
TEST(PaletteCodes, FourColoursHitACodeAndThreeOnlyCodesThreeToSix) {
    const struct {
        std::initializer_list<int> colours;
        int code;  // 0: no hit
        int matches;
    } cases[] = {
        {{101, 102, 103, 104}, 1, 4}, {{101, 102, 103, 999}, 0, 0},  // code 1 wants all four
        {{201, 202, 203, 204}, 3, 4}, {{201, 202, 999, 204}, 3, 3}, {{301, 999, 303, 304}, 5, 3},
        {{401, 402, 403, 404}, 7, 4}, {{401, 402, 403, 999}, 0, 0},  // so does code 7
        {{102, 101, 103, 104}, 0, 0},                                // the order counts
        {{1, 2, 3, 4}, 0, 0},
    };
    for (const auto& entry : cases) {
        PaletteCodes codes(sampleTable(), 0);
        const std::optional<PaletteCodes::Hit> hit = tapAll(codes, entry.colours);
        if (entry.code == 0) {
            EXPECT_FALSE(hit) << *entry.colours.begin();
        } else {
            ASSERT_TRUE(hit) << *entry.colours.begin();
            EXPECT_EQ(hit->code, entry.code);
            EXPECT_EQ(hit->matches, entry.matches);
            // The hit reports the colour that was tapped fourth.
            EXPECT_EQ(hit->fourth, *(entry.colours.end() - 1));
        }
        EXPECT_TRUE(codes.tapped().empty()) << "four colours are always checked and forgotten";
    }
}

TEST(PaletteCodes, ColoursGatherUntilFourAndAnUnsetTableHitsNothing) {
    PaletteCodes codes(sampleTable(), 0);
    // The fourth tap checks 999, 101, 102, 103 as one block and then empties it. No sliding window
    // is kept, so a stray first colour spoils the whole block.
    EXPECT_FALSE(tapAll(codes, {999, 101, 102}));
    EXPECT_EQ(codes.tapped(), (std::vector<int>{999, 101, 102}));
    EXPECT_FALSE(codes.tap(103)) << "the sequence started with a stray colour";
    EXPECT_TRUE(tapAll(codes, {101, 102, 103, 104})) << "the fifth tap starts a new sequence";

    PaletteCodes unset;
    EXPECT_FALSE(tapAll(unset, {101, 102, 103, 104}));
    EXPECT_FALSE(tapAll(unset, {0, 0, 0, 0})) << "an unset code is no code of zeros";
    PaletteCodes fromBuild = PaletteCodes::fromBuild();
    EXPECT_FALSE(tapAll(fromBuild, {101, 102, 103, 104})) << "the default build has no codes";
}

TEST(PaletteCodes, TheFourthColourNamesTheAutoColouringVariant) {
    // With base 500 the variant is the colour minus the base, valid from 1 to 13: 501 gives 1 and
    // 513 gives 13, while 500 and 514 just miss and give 0.
    const PaletteCodes codes(sampleTable(), 500);
    EXPECT_EQ(codes.variantOf(501), 1);
    EXPECT_EQ(codes.variantOf(513), 13);
    for (int outside : {500, 514, 101, -1}) EXPECT_EQ(codes.variantOf(outside), 0) << outside;
    const auto first = PaletteCodes::variantRun(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->trails, 5);
    const auto sixth = PaletteCodes::variantRun(6);
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->path, 15);
    EXPECT_EQ(sixth->order, 2);
    EXPECT_EQ(sixth->icon, 1);
    EXPECT_EQ(PaletteCodes::variantRun(13)->path, 14);
    // The same limits hold here, so the 0 that stands for no variant leads to no run.
    EXPECT_FALSE(PaletteCodes::variantRun(0));
    EXPECT_FALSE(PaletteCodes::variantRun(14));
}

TEST(PaletteCodes, TheSettingTextKeepsEachCodeInItsPlace) {
    // A slash parts the places and a comma the colours. The double slash leaves place 1 empty but
    // still counts it, so 201 to 204 lands in place 2, which is code 3. A malformed entry only
    // leaves its own place unset.
    const PaletteCodes::Table table =
        PaletteCodes::parse("101,102,103,104//201,202,203,204/1,2,3/x,1,2,3/5,6,7,8,9");
    ASSERT_TRUE(table[0]);
    EXPECT_EQ(*table[0], (PaletteCodes::Code{101, 102, 103, 104}));
    EXPECT_FALSE(table[1]) << "an empty entry";
    ASSERT_TRUE(table[2]);
    EXPECT_EQ((*table[2])[3], 204);
    EXPECT_FALSE(table[3]) << "three colours";
    EXPECT_FALSE(table[4]) << "not a number";
    EXPECT_FALSE(table[5]) << "five colours";
    // The text has six entries, so the seventh place is never filled.
    EXPECT_FALSE(table[6]);
    for (const auto& code : PaletteCodes::parse("")) EXPECT_FALSE(code);
}

}  // namespace
