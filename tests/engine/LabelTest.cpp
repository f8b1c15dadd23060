// Labels: size known at once, wrapping within a width, Chinese through the fallback face, alignment.
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Label;

// Starts an offscreen engine for each test before labels are made. When it isn't ready, the ASSERT
// in SetUp keeps the test body from running and prints the engine's own error.
class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(engineUnderTest.ready()) << engineUnderTest.error(); }
    testing_support::OffscreenEngine engineUnderTest;
};

TEST_F(LabelTest, SizeIsValidAtOnceAndGrowsWithText) {
    Label* shortLabel = Label::create("Hello", 28);
    Label* longLabel = Label::create("Hello, colourful world", 28);
    EXPECT_GT(shortLabel->getContentSize().width, 0);
    EXPECT_GT(shortLabel->getContentSize().height, 20);
    // 22 characters against 5, so more than double the width holds without relying on exact glyph
    // sizes.
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width * 2);
    // The height follows the font size and the number of lines, not which letters are used.
    EXPECT_FLOAT_EQ(longLabel->getContentSize().height, shortLabel->getContentSize().height);
    Label* empty = Label::create("", 28);
    EXPECT_EQ(empty->getContentSize().width, 0);
    EXPECT_EQ(empty->getLineCount(), 0);
}

TEST_F(LabelTest, WrapsBetweenWordsWithinTheWidth) {
    // A height of 0 leaves the label free to grow downward. The content size then reports the full
    // 150 asked for, while getTextSize gives the width the lines really take.
    Label* label = Label::create("one two three four five six seven", 28, {150, 0});
    EXPECT_GT(label->getLineCount(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 150);
    EXPECT_LE(label->getTextSize().width, 150);
    for (const auto& line : label->getLines()) {
        EXPECT_FALSE(line.empty());
        // The space at which a line breaks belongs to neither line; if it were kept, it would
        // shift centred or right-aligned text.
        EXPECT_NE(line.back(), ' ');
        EXPECT_NE(line.front(), ' ');
    }
    Label* single = Label::create("one", 28);
    EXPECT_NEAR(label->getContentSize().height, single->getContentSize().height * label->getLineCount(),
                0.01);
    // A word wider than the width breaks between letters instead of overflowing.
    Label* longWord = Label::create("Supercalifragilistic", 28, {80, 0});
    EXPECT_GT(longWord->getLineCount(), 1);
    EXPECT_LE(longWord->getTextSize().width, 80);
}

TEST_F(LabelTest, ChineseUsesTheFallbackAndBreaksBetweenCharacters) {
    Label* chinese = Label::create("你好世界你好世界你好世界", 28, {100, 0});
    EXPECT_GT(chinese->getLineCount(), 1);
    EXPECT_LE(chinese->getTextSize().width, 100);
    // Every character has a width: none was dropped as missing.
    Label* two = Label::create("你好", 28);
    Label* four = Label::create("你好你好", 28);
    EXPECT_GT(two->getContentSize().width, 20);
    // Twice the characters must give twice the width. One unit of slack allows for rounding.
    EXPECT_NEAR(four->getContentSize().width, 2 * two->getContentSize().width, 1);
    Label* mixed = Label::create("Like 你好 ok", 28);
    EXPECT_EQ(mixed->getLineCount(), 1);
    EXPECT_GT(mixed->getContentSize().width, two->getContentSize().width);
}

TEST_F(LabelTest, TextIsDrawnWhereTheAlignmentPutsIt) {
    auto* target = engine::RenderTexture::create(200, 60);
    ASSERT_NE(target, nullptr);
    Label* label = Label::create("IIII", 40, {200, 60}, engine::TextHAlignment::Right);
    // With the anchor in the corner, the 200 by 60 label covers the target exactly, so image
    // columns are label columns.
    label->setAnchorPoint({0, 0});
    target->render(label);
    engine::Image image = target->newImage();
    auto inkInColumns = [&](int from, int to) {
        int ink = 0;
        // The top byte of the packed pixel is its alpha here. Asking for more than 128 ignores
        // faint edge pixels left by smoothing.
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = from; x < to; ++x) ink += (image.pixelAt(x, y) >> 24) > 128;
        return ink;
    };
    // Four narrow letters at the right edge fit within 100 columns, so the left half must stay
    // empty.
    EXPECT_EQ(inkInColumns(0, 100), 0);
    EXPECT_GT(inkInColumns(100, 200), 0);

    // Changed after it was drawn, the text is drawn anew: shorter, and at the other side.
    label->setString("I");
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    // Drawn into the same target as before. The right half is expected to be empty afterwards, so
    // render must also clear the earlier picture.
    target->render(label);
    image = target->newImage();
    EXPECT_GT(inkInColumns(0, 100), 0);
    EXPECT_EQ(inkInColumns(100, 200), 0);
}

TEST_F(LabelTest, MissingFontFallsBackToTheDefaultFace) {
    Label* label = Label::createWithFont("Still shown", "/nonexistent/font.ttf", 28);
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTest, TextTallerThanATextureIsCutNotLost) {
    std::string text;
    // Each of the 300 line breaks starts a new line, the last one an empty line, which makes 301.
    for (int line = 0; line < 300; ++line) text += "line\n";
    Label* label = Label::create(text, 28);
    EXPECT_EQ(label->getLineCount(), 301);
    ASSERT_NE(label->getTexture(), nullptr);
    // Only the texture is cut at the largest side an image may have; the content size keeps the
    // full height, so layout still sees the whole text.
    EXPECT_LE(label->getTexture()->getPixelsHigh(), engine::Image::kMaxSide);
    EXPECT_GT(label->getContentSize().height, engine::Image::kMaxSide);
}

}  // namespace
