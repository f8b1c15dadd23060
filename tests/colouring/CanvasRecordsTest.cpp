/*
 * Checks the value records of the colouring code: how a colour entry turns into pixel words, how
 * custom colours get their codes, and how entries travel through JSON, step lists and canvases.
 * The fixture fills the process-wide palette that code lookups read and empties it again, so its
 * tests do not depend on one another. The last test stands outside the fixture and fills a palette
 * of its own from the real resource table.
 */
#include <gtest/gtest.h>

#include "colouring/CanvasHistory.h"
#include "colouring/CanvasPalette.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawActionInfo.h"
#include "data/AssetManager.h"
#include "engine/io/Paths.h"
#include "util/Json.h"

namespace {

class CanvasRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        CanvasPalette::shared().clear();
        // Code 101 has two equal ends and 102 two different ones, so a mix-up of first and second
        // colour shows up only with 102.
        CanvasPalette::shared().set(101, {200, 10, 20}, {200, 10, 20});
        CanvasPalette::shared().set(102, {0, 0, 255}, {255, 255, 0});
    }
    void TearDown() override { CanvasPalette::shared().clear(); }
};

TEST_F(CanvasRecords, DefaultsMeanNoColour) {
    ColorInfo colour;
    EXPECT_EQ(colour.colortype, 0);
    EXPECT_EQ(colour.bright, 0);
    EXPECT_EQ(colour.color, -1);
    EXPECT_EQ(colour.color_additional, 0xFFFFFFFFu);
    EXPECT_EQ(colour.getColorInt(1), 0u);
    EXPECT_EQ(colour.getColorInt(2), 0u);
    DrawActionInfo step;
    EXPECT_EQ(step.user, -1);
    EXPECT_EQ(step.index, -1);
    EXPECT_EQ(step.newcolor, ColorInfo{});

    // Equality takes brightness into account, which matters wherever canvases or steps are
    // compared whole.
    ColorInfo brighter = colour;
    brighter.bright = 1;
    EXPECT_FALSE(brighter == colour);
}

TEST_F(CanvasRecords, ColourWordsComeFromPaletteOrOwnColours) {
    struct Case {
        int code;
        std::uint32_t additional;
        std::uint32_t first;
        std::uint32_t second;
    };
    // The expected words hold alpha in the top byte, then blue, green and red: {200, 10, 20} reads
    // 0xFF140AC8. Own colours keep the first colour in the upper 16 bits, so 0xF800 there gives
    // red 31 x 8 = 0xF8.
    const Case cases[] = {
        {101, kNoOwnColours, 0xFF140AC8u, 0xFF140AC8u},
        {102, kNoOwnColoursZero, 0xFFFF0000u, 0xFF00FFFFu},
        {99, kNoOwnColours, 0x08000100u, 0x08000100u},   // hollow marker: green 1, alpha 8
        {555, kNoOwnColours, 0xFF000000u, 0xFF000000u},  // unknown code reads as black
        // Own colours: pure red and pure blue in 5-6-5, expanded without replication.
        {21001, (0xF800u << 16) | 0x001Fu, 0xFF0000F8u, 0xFFF80000u},
    };
    for (const auto& c : cases) {
        ColorInfo colour;
        colour.color = c.code;
        colour.color_additional = c.additional;
        EXPECT_EQ(colour.getColorInt(1), c.first) << c.code;
        EXPECT_EQ(colour.getColorInt(2), c.second) << c.code;
    }
}

TEST_F(CanvasRecords, CustomCodesFollowHueAndShade) {
    struct Case {
        Color3B colour;
        int code;
    };
    // A code is 20000 + 100 x bucket + shade, the shade cut to a whole number: {0, 0, 128} gives
    // bucket 12 and shade 11.98, hence 21211. Greys share bucket 17, running from shade 1 for
    // white to 16 for black.
    const Case cases[] = {
        {{255, 255, 255}, 21701}, {{0, 0, 0}, 21716},
        {{255, 0, 0}, 20108},      // hue 0, saturation and value 1: shade 8
        {{0, 0, 128}, 21211},      // hue 240: bucket 12; value 0.5 below saturation: 8 + 3.98
        {{255, 128, 0}, 20408},    // hue 30.1: bucket 4
        {{255, 0, 100}, 21508},    // hue 336.5: bucket 15
        {{255, 0, 30}, 21608},     // hue 352.9: bucket 16
        {{128, 128, 120}, 21708},  // saturation 0.06: grey, shade 1 + 0.498 x 15
    };
    for (const auto& c : cases) {
        ColorInfo colour;
        colour.colortype = 3;
        colour.setColor3B(c.colour, c.colour);
        EXPECT_EQ(colour.color, c.code)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
        EXPECT_EQ(colour.colortype, 3);
    }
}

TEST_F(CanvasRecords, PackedColoursNeverLookLikeNoOwnColours) {
    ColorInfo colour;
    // Each value moves by one in its lowest blue bit, black to 1 and white to 0xFFFE. Two
    // unchanged whites would fill the word to 0xFFFFFFFF, the default that stands for no own
    // colours.
    colour.setColorInt(0x000000, 0xFFFFFF);  // black packs to 0, white to 0xFFFF
    EXPECT_EQ(colour.color_additional, (1u << 16) | 0xFFFEu);
    EXPECT_TRUE(hasOwnColours(colour));
    EXPECT_EQ(colour.getColorInt(1), 0xFF080000u);
    EXPECT_EQ(colour.getColorInt(2), 0xFFF0FCF8u);
}

TEST_F(CanvasRecords, JsonLeavesBrightOutAndReadsMissingAsZero) {
    ColorInfo colour;
    colour.colortype = 2;
    colour.bright = 5;
    colour.color = 101;
    EXPECT_EQ(colour.saveToJson(), R"({"colortype":2,"color":101,"color_additional":-1})");

    rapidjson::Document document;
    ASSERT_TRUE(parseJson(document, R"({"colortype":4})"));
    ColorInfo read;
    // Set beforehand to show that reading leaves bright alone, while the absent fields are
    // overwritten with 0.
    read.bright = 7;
    read.createFromJson(document);
    EXPECT_EQ(read.colortype, 4);
    EXPECT_EQ(read.color, 0);  // a missing code is 0, not "no colour"
    EXPECT_EQ(read.color_additional, 0u);
    EXPECT_EQ(read.bright, 7);

    DrawActionInfo step;
    step.user = 0;
    step.index = 17;
    step.step = 3;
    step.group = 1;
    step.newcolor = colour;
    ASSERT_TRUE(parseJson(document, step.saveToJson()));
    DrawActionInfo back;
    back.createFromJson(document);
    // Without this the comparison below would fail, since the copy inside the step was taken with
    // bright at 5.
    colour.bright = 0;  // not carried by JSON
    EXPECT_EQ(back.newcolor, colour);
    EXPECT_EQ(back.oldcolor.color_additional, 0xFFFFFFFFu);
    EXPECT_EQ(back.index, 17);
    EXPECT_EQ(back.step, 3);
    EXPECT_EQ(back.group, 1);
}

TEST_F(CanvasRecords, HistoryAndCanvasConvert) {
    EXPECT_TRUE(getActionFromCanvas({}).empty());
    CanvasMap canvas;
    canvas[7].color = 101;
    canvas[2].color = 102;
    // Steps come out in ascending region order and not in the order of insertion: region 2
    // precedes 7.
    const DrawActionList steps = getActionFromCanvas(canvas);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].index, 2);
    EXPECT_EQ(steps[1].index, 7);
    EXPECT_EQ(steps[1].step, 1);
    EXPECT_EQ(steps[1].user, 0);
    EXPECT_EQ(steps[1].oldcolor, ColorInfo{});
    EXPECT_EQ(getCanvasByActions(steps), canvas);
}

TEST(CanvasPaletteContent, TakesTheColoursOfThePaletteTable) {
    engine::setResourceRoot(PINTAVO_BUILD_DIR "/res");
    AssetManager::getInstance()->init();
    // A local palette keeps the table's colours out of the shared one; here 101 is {229, 57, 53},
    // unlike the fixture's value.
    CanvasPalette palette;
    palette.loadFrom(AssetManager::getInstance()->paletteByCode());
    const auto red = palette.find(101);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->first, (Color3B{229, 57, 53}));
    EXPECT_TRUE(red->isFlat());
    EXPECT_GT(palette.colourCount(1), 1);
}

}  // namespace
