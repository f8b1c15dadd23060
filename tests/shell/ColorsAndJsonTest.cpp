/*
 * Checks the colour, JSON and file helpers against literal inputs and exact results. The colour
 * cases fix channel order, truncation and the reserved 565 values. The JSON cases parse a text
 * first and then read members, among them absent ones and ones of the wrong type. The file case
 * works in a temporary folder that it clears before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "util/Colors.h"
#include "util/Files.h"
#include "util/Json.h"

namespace {

TEST(Colors, Rgb565ReservesNoColourValues) {
    // Plain packing would give 0 for black and 0xFFFF for white; each is moved by one.
    EXPECT_EQ(rgb_24_2_565(0, 0, 0), 1);
    EXPECT_EQ(rgb_24_2_565(255, 255, 255), 0xFFFE);
    EXPECT_EQ(rgb_24_2_565(255, 0, 0), 0xF800);
    // Red lands in the lowest byte, alpha in the highest. Bits are only shifted up: 31 * 8 = 0xF8,
    // and for green 63 * 4 = 0xFC, so full channels stay below 0xFF.
    EXPECT_EQ(rgb565_2_rgb24(0xF800), 0xFF0000F8u);
    EXPECT_EQ(rgb565_2_rgb24(0x07E0), 0xFF00FC00u);
    EXPECT_EQ(rgb565_2_rgb24(0x001F), 0xFFF80000u);
}

TEST(Colors, MergeTruncatesAndClampsTheWeight) {
    // The weight belongs to the first colour: 255 * 0.5 = 127.5 is cut to 127, or 0x7F.
    EXPECT_EQ(mergeColor(0xFF00FF00u, 0x00FF00FFu, 0.5f), 0x7F7F7F7Fu);
    EXPECT_EQ(mergeColor(0x11223344u, 0x55667788u, 1.5f), 0x11223344u);
    EXPECT_EQ(mergeColor(0x11223344u, 0x55667788u, -1.0f), 0x55667788u);
    EXPECT_EQ(mergeColor3B({255, 0, 100}, {0, 255, 0}, 0.5f), (Color3B{127, 127, 50}));
}

TEST(Colors, HsvRoundTripsPrimaryAndMixedColours) {
    const HSV orange = Color3B_TO_HSV({233, 149, 41});
    // 60 * (149 - 41) / (233 - 41) = 33.75; the saturation is 192 / 233.
    EXPECT_NEAR(orange.h, 33.75, 0.01);
    EXPECT_NEAR(orange.s, 0.824, 0.001);
    EXPECT_NEAR(orange.v, 233 / 255.0, 0.0001);
    EXPECT_NEAR(Color3B_TO_HSV({0, 0, 255}).h, 240.0, 0.001);
    EXPECT_EQ(Color3B_TO_HSV({128, 128, 128}).s, 0.0);
    for (const Color3B colour :
         {Color3B{255, 0, 0}, Color3B{0, 255, 0}, Color3B{255, 255, 255}, Color3B{0, 0, 0}}) {
        EXPECT_EQ(HSV_TO_Color3B(Color3B_TO_HSV(colour)), colour);
    }
    const Color3B back = HSV_TO_Color3B(orange);
    EXPECT_NEAR(back.r, 233, 1);
    EXPECT_NEAR(back.g, 149, 1);
    EXPECT_NEAR(back.b, 41, 1);
}

TEST(JsonReads, TypedMembersWithZeroDefaults) {
    rapidjson::Document document;
    ASSERT_TRUE(parseJson(document,
                          R"({"a":"12x","t":true,"one":1,"two":2,"s1":"1","f":2.5,"i":3,"fs":"1.25","n":3.0,)"
                          R"("big":5000000000,"str":"text"})"));
    EXPECT_EQ(getJsonInt(document, "a"), 12);
    EXPECT_EQ(getJsonInt(document, "t"), 0);
    // An int read takes neither 3.0, which is stored as a double, nor 5000000000, which exceeds 32
    // bits.
    EXPECT_EQ(getJsonInt(document, "n"), 0);
    EXPECT_EQ(getJsonInt(document, "big"), 0);
    EXPECT_EQ(getJsonInt(document, "missing"), 0);
    EXPECT_TRUE(getJsonBool(document, "t"));
    EXPECT_TRUE(getJsonBool(document, "one"));
    EXPECT_TRUE(getJsonBool(document, "s1"));
    EXPECT_FALSE(getJsonBool(document, "two"));
    EXPECT_FLOAT_EQ(getJsonFloat(document, "f"), 2.5f);
    EXPECT_FLOAT_EQ(getJsonFloat(document, "i"), 3.0f);
    EXPECT_FLOAT_EQ(getJsonFloat(document, "fs"), 1.25f);
    EXPECT_EQ(getJsonStr(document, "str"), "text");
    EXPECT_EQ(getJsonStr(document, "i"), "");

    rapidjson::Document array;
    ASSERT_TRUE(parseJson(array, "[1,2]"));
    // Reading by name from a root that is no object also gives the defaults.
    EXPECT_EQ(getJsonInt(array, "a"), 0);
    EXPECT_EQ(getJsonStr(array, "a"), "");
}

TEST(JsonReads, DeepNestingFailsWithoutCrashing) {
    rapidjson::Document document;
    EXPECT_TRUE(parseJson(document, std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_FALSE(parseJson(document, "{\"a\":"));
    // The failed parse also clears the array left by the successful one.
    EXPECT_TRUE(document.IsNull());
}

TEST(Files, CopyOfAMissingSourceGivesAnEmptyFile) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "pintavo-util-files";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "a.bin").string();
    ASSERT_TRUE(copy_file((folder / "missing").string(), path));
    // The "x" fallback tells an existing empty file from one that cannot be read.
    EXPECT_EQ(readWholeFile(path).value_or("x"), "");
    ASSERT_TRUE(std::filesystem::file_size(path) == 0);
    EXPECT_FALSE(readWholeFile((folder / "missing").string()).has_value());
    EXPECT_FALSE(copy_file(path, (folder / "no" / "b.bin").string()));
    std::filesystem::remove_all(folder);
}

}  // namespace
