/*
 * Tests the code that makes colourings by itself: matching a colour to the palette, colouring
 * regions from a photo, inventing a step history for a finished canvas, rating a work's variety
 * and marking regions for preparation. The generator works on a canvas engine set up by the
 * fixture and draws its random numbers from a function passed in. Invented histories are checked
 * by replaying them, since only their outcome is fixed.
 */
#include <gtest/gtest.h>

#include <random>

#include "colouring/CanvasHistory.h"
#include "colouring/ColouringGenerator.h"

namespace {

class ColouringGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CanvasPalette::shared().clear();
        CanvasPalette::shared().set(101, {200, 0, 0}, {200, 0, 0});
        CanvasPalette::shared().set(102, {0, 0, 200}, {0, 0, 200});
        CanvasPalette::shared().set(103, {0, 200, 0}, {255, 255, 0});  // a gradient
        // Four regions in the four quadrants of an 8 x 8 picture.
        std::vector<std::uint32_t> pixels(64);
        for (int row = 0; row < 8; ++row) {
            // Regions number 0 and 1 on top, 2 and 3 below: row 5, x 6 gives 1 x 2 + 1 = 3.
            for (int x = 0; x < 8; ++x)
                pixels[row * 8 + x] = 0xFF000000u | std::uint32_t((row / 4) * 2 + x / 4);
        }
        engine.setIndexImage(8, 8, pixels);
        engine.setRegionCount(4);
        // Group 1 joins the opposite corners 0 and 3; groupDraw relies on it in the last test.
        engine.groups()[1] = {0, 3};
    }
    void TearDown() override { CanvasPalette::shared().clear(); }

    CanvasEngine engine;
    // Seeded and rebuilt for each test, so the random choices repeat. Engine and generator are
    // declared before the maker because members are constructed in that order and the maker uses
    // both.
    std::mt19937 generator{7};
    ColouringGenerator maker{engine,
                             [this] { return std::uniform_real_distribution<double>(0, 1)(generator); }};
};

TEST_F(ColouringGeneratorTest, NearestColourTakesPaletteAndBrightnessStep) {
    struct Case {
        std::uint32_t colour;
        int code;
        int bright;
    };
    // Red sits in the lowest byte, so 0x0000C8 is red 200 and 0xC80000 blue 200. If gradients took
    // part, 0x00C800 would match 103 exactly.
    const Case cases[] = {
        {0x0000C8, 101, 0},                       // exact red
        {0x000064, 101, -4},                      // half as bright
        {0xC80000, 102, 0},  {0xFFFFFF, 101, 8},  // every colour lightens to white; the first wins the tie
        {0x00C800, 101, -8},                      // not the gradient (green 200): black is nearest
    };
    for (const auto& c : cases) {
        const ColorInfo found = ColouringGenerator::seekNearestColorIndex(c.colour, 8);
        EXPECT_EQ(found.color, c.code) << std::hex << c.colour;
        EXPECT_EQ(found.bright, c.bright) << std::hex << c.colour;
    }
    CanvasPalette none;
    // An empty palette yields code 0, not the -1 of a default entry.
    EXPECT_EQ(ColouringGenerator::seekNearestColorIndex(0x123456, 8, none).color, 0);
}

TEST_F(ColouringGeneratorTest, PhotoColoursEachRegionAndInventsAHistoryEndingInIt) {
    // A 2 x 2 photo: red, blue on top; dark red, blue below.
    const std::uint8_t photo[] = {200, 0, 0, 0, 0, 200, 100, 0, 0, 0, 0, 200};
    ASSERT_TRUE(maker.drawFromPhoto(photo, 2, 2, 3));
    ASSERT_EQ(engine.canvas().size(), 4u);
    EXPECT_EQ(engine.canvas()[0].color, 101);
    EXPECT_EQ(engine.canvas()[1].color, 102);
    EXPECT_EQ(engine.canvas()[2].color, 101);
    EXPECT_EQ(engine.canvas()[2].bright, -4);
    const CanvasMap replayed = getCanvasByActions(engine.history());
    // Only the canvas's own regions are compared, and at() throws if the history missed one.
    for (const auto& [region, colour] : engine.canvas()) EXPECT_EQ(replayed.at(region), colour) << region;
    EXPECT_GT(engine.history().size(), engine.canvas().size());
    EXPECT_FALSE(maker.drawFromPhoto(nullptr, 2, 2, 3));
}

TEST_F(ColouringGeneratorTest, GeneratedHistoriesAlwaysEndInTheCanvas) {
    for (int round = 0; round < 50; ++round) {
        CanvasMap canvas;
        // Sizes cycle from 1 to 9, with gaps of three between region numbers, so the generator
        // cannot count on consecutive regions.
        const int entries = 1 + round % 9;
        for (int i = 0; i < entries; ++i) canvas[i * 3].color = 101 + i % 3;
        const CanvasMap replayed = getCanvasByActions(maker.getRandomActionFromCanvas(canvas));
        for (const auto& [region, colour] : canvas) EXPECT_EQ(replayed.at(region), colour) << round;
    }
}

TEST_F(ColouringGeneratorTest, LevelRatesVariety) {
    EXPECT_EQ(maker.calculatePicLevel(), 0);
    for (int region = 0; region < 4; ++region) engine.canvas()[region].color = 101;
    EXPECT_EQ(maker.calculatePicLevel(), 1);  // 1.0 + 0.1
    engine.canvas()[1].color = 103;
    // The gradient and the brush each raise their region's share from 1 to 2.
    engine.canvas()[2].colortype = 2;
    // (1 + 2 + 2 + 1) / 4 + 0.2 + 0.3 = 2.0
    EXPECT_EQ(maker.calculatePicLevel(), 3);
    // Five entries against a region count of 4 bring the level back to 1 despite the gradient and
    // brush.
    engine.canvas()[9].color = 101;  // more entries than regions
    EXPECT_EQ(maker.calculatePicLevel(), 1);
    engine.setRegionCount(0);
    engine.canvas().clear();
    EXPECT_EQ(maker.calculatePicLevel(), 0);
}

TEST_F(ColouringGeneratorTest, PreparationAidsMarkRegions) {
    std::vector<std::uint32_t> pixels(64, 0xFF000000u);
    pixels[0] = 0xFF000005u;  // one pixel of region 5
    engine.setIndexImage(8, 8, pixels);
    // Region 5 covers one pixel and region 0 the other 63, so a limit of 1 marks region 5 alone
    // and includes the limit itself.
    maker.markSmallBlock(1);
    ASSERT_EQ(engine.canvas().size(), 1u);
    EXPECT_EQ(engine.canvas()[5].color, 108);

    maker.groupDraw();
    EXPECT_EQ(engine.canvas()[0].color, 101);
    EXPECT_EQ(engine.canvas()[3].color, 101);
    // Two steps, as many as group 1 has regions.
    EXPECT_EQ(engine.history().size(), 2u);
}

}  // namespace
