/*
 * Builds a colour lookup table from a canvas of region codes and checks single texels of it. The
 * table is read as layers of 16384 texels: the first colour of region n at n, its second at 16384
 * + n, its brush at 32768 + n. Texels are words with alpha in the top byte and red in the lowest.
 * The palette is shared by the whole process, so the fixture fills it before a test and empties it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "colouring/ColourFixtures.h"

#include "colouring/CanvasPalette.h"
#include "colouring/LookupTable.h"

namespace {

using colourfixtures::code;

class LookupTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CanvasPalette::shared().clear();
        CanvasPalette::shared().set(101, {200, 100, 50}, {200, 100, 50});
        // The two colours of 102 differ, so a mix-up of the first and second layer would show; 101
        // has the same colour in both.
        CanvasPalette::shared().set(102, {10, 20, 30}, {250, 240, 230});
    }
    void TearDown() override { CanvasPalette::shared().clear(); }

    LookupTable table;
    CanvasMap canvas;
    LookupTable::Input input() { return LookupTable::Input{&canvas}; }
};

TEST_F(LookupTableTest, WritesBothColoursAndTheBrushPerRegion) {
    canvas[3] = code(102, 5);
    canvas[8192] = code(101);
    canvas[8193] = code(101);  // beyond what the shaders can see
    table.build(input());
    // (10, 20, 30) is 0A, 14, 1E in hex and reads backwards in the word, below the alpha FF.
    EXPECT_EQ(table.texel(3), 0xFF1E140Au);
    EXPECT_EQ(table.texel(16384 + 3), 0xFFE6F0FAu);
    EXPECT_EQ(table.texel(32768 + 3), 5u);
    EXPECT_EQ(table.texel(8192), 0xFF3264C8u);
    EXPECT_EQ(table.texel(8193), 0u);
    EXPECT_EQ(table.texel(4), 0u);  // no entry: transparent
    EXPECT_EQ(table.byteSize(), 262144u);
    // A rebuild starts from zero.
    canvas.erase(3);
    table.build(input());
    EXPECT_EQ(table.texel(3), 0u);
}

TEST_F(LookupTableTest, BrightnessMixesTowardsBlackOrWhite) {
    canvas[1] = code(101, 0, -8);
    canvas[2] = code(101, 0, 8);
    canvas[3] = code(-1, 0, -5);  // no colour darkens from white
    canvas[4] = code(-1, 0, 9);   // and lightens from transparent black
    table.build(input());
    // About 20 % of (200, 100, 50), alpha 255; single-precision weights truncate to 39, 19, 9.
    EXPECT_EQ(table.texel(1), 0xFF091327u);
    // One ninth of the colour and eight ninths white: 248, 237, 232.
    EXPECT_EQ(table.texel(2), 0xFFE8EDF8u);
    // Half of white: 255 / 2 truncates to 127, which is 7F.
    EXPECT_EQ(table.texel(3), 0xFF7F7F7Fu);
    EXPECT_EQ(table.texel(4), 0xFFFFFFFFu);
}

TEST_F(LookupTableTest, HollowRegionsShowGreyOrThePhoto) {
    canvas[1] = code(99);
    canvas[2048] = code(99);
    table.build(input());
    EXPECT_EQ(table.texel(1), LookupTable::kHollowGrey);
    EXPECT_EQ(table.texel(16384 + 1), LookupTable::kHollowGrey);
    EXPECT_EQ(table.texel(2048), 0x08000100u);  // the line layer never turns grey

    LookupTable::Input withPhoto = input();
    withPhoto.hasBackground = true;
    table.build(withPhoto);
    EXPECT_EQ(table.texel(1), 0x08000100u);

    // An always-hollow region is hollow whatever the canvas says.
    const std::set<int> transparent{5};
    canvas[5] = code(101);
    LookupTable::Input forced = input();
    forced.transparent = &transparent;
    const CanvasMap shown = table.build(forced);
    EXPECT_EQ(table.texel(5), LookupTable::kHollowGrey);
    // build returns the canvas as drawn, with 99 put in for the forced region, and leaves the
    // caller's map alone.
    EXPECT_EQ(shown.at(5).color, 99);
    EXPECT_EQ(canvas.at(5).color, 101);
}

TEST_F(LookupTableTest, FlashFadesFromWhiteThroughTheMarker) {
    CanvasPalette::shared().set(124, {0, 0, 0}, {0, 0, 0});
    canvas[1] = code(101);
    CanvasMap flashes;
    flashes[1] = code(124);
    LookupTable::Input flashing = input();
    flashing.flashes = &flashes;

    flashing.flashTime = 2.0f;
    table.build(flashing);
    EXPECT_EQ(table.texel(1), 0xFFFFFFFFu);
    flashing.flashTime = 1.5f;
    table.build(flashing);
    // Above 1 the flash mixes white with the marker, below 1 the marker with the region's own
    // colour. Halfway from white to the black marker is 127; at 0.5, half of (200, 100, 50) is
    // (100, 50, 25).
    EXPECT_EQ(table.texel(1), 0xFF7F7F7Fu);
    flashing.flashTime = 0.5f;
    table.build(flashing);
    EXPECT_EQ(table.texel(1), 0xFF193264u);
    flashing.flashTime = 0;
    table.build(flashing);
    EXPECT_EQ(table.texel(1), 0xFF3264C8u);
}

}  // namespace
