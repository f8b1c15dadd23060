/*
 * Checks that a text box counts, limits, filters and edits UTF-8 text by whole characters rather
 * than bytes. The first test covers the free helpers utf8Length and utf8Prefix; the others drive
 * an EditText through typing, pasting, cursor moves and deletes and compare the text it holds.
 * Half-typed composition text is checked apart, because it shows in displayText() but stays out of
 * text().
 */
#include "engine/widgets/EditText.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(EditTextTest, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t characters;
    };
    // Malformed bytes count one each: "\xE4\xBD" is a three-byte character cut short and gives 2.
    // The "\xFF" literal is split from "a" because a hex escape would otherwise swallow the letter
    // as another digit.
    for (const Case& item : {Case{"", 0}, Case{"abc", 3}, Case{"你好", 2}, Case{"a你b好c", 5},
                             Case{"\xF0\x9F\x8E\xA8 art", 5}, Case{"\xE4\xBD", 2},
                             Case{"\xFF"
                                  "a",
                                  2}}) {
        EXPECT_EQ(utf8Length(item.text), item.characters) << item.text;
    }
    EXPECT_EQ(utf8Prefix("a你好", 2), "a你");
    EXPECT_EQ(utf8Prefix("\xF0\x9F\x8E\xA8x", 1), "\xF0\x9F\x8E\xA8");
}

TEST(EditTextTest, LimitKeepsWholeCharactersOfMixedText) {
    EditText edit;
    edit.setMaxLength(5);
    EXPECT_TRUE(edit.insert("ab"));
    // Three places are left after "ab", so 你好世 goes in and 界 is dropped; taking part of the text
    // still returns true.
    EXPECT_TRUE(edit.insert("你好世界"));
    EXPECT_EQ(edit.text(), "ab你好世");
    EXPECT_EQ(edit.length(), 5u);
    EXPECT_FALSE(edit.insert("x")) << "a full box takes nothing more";
    EXPECT_TRUE(edit.deleteBackward());
    EXPECT_EQ(edit.text(), "ab你好");
    // Four of five places are taken, so one of the two four-byte characters fits, and it goes in
    // whole.
    EXPECT_TRUE(edit.paste("\xF0\x9F\x8E\xA8\xF0\x9F\x8E\xA8"));
    EXPECT_EQ(edit.text(), "ab你好\xF0\x9F\x8E\xA8");

    edit.setText("一二三四五六七");
    EXPECT_EQ(edit.text(), "一二三四五");
    edit.setMaxLength(3);
    EXPECT_EQ(edit.text(), "一二三");
}

TEST(EditTextTest, CursorInsertsAndDeletesInsideMultiByteText) {
    EditText edit;
    edit.setText("你好");
    edit.setCursor(1);
    edit.insert("a");
    EXPECT_EQ(edit.text(), "你a好");
    // The cursor stands at 2, after the "a". Two deletes bring it to 0, where a third finds
    // nothing before it although 好 follows.
    edit.deleteBackward();
    edit.deleteBackward();
    EXPECT_EQ(edit.text(), "好");
    EXPECT_FALSE(edit.deleteBackward());
}

TEST(EditTextTest, NumericAndSingleLineModesFilter) {
    EditText edit;
    edit.setInputMode(EditText::InputMode::Numeric);
    edit.insert("12a3.5你");
    EXPECT_EQ(edit.text(), "123.5");

    EditText line;
    // A single-line box turns a line break into one space, and "\r\n" counts as one break, not
    // two.
    line.paste("one\ntwo\r\n");
    EXPECT_EQ(line.text(), "one two ");
    EditText lines;
    lines.setMultiline(true);
    lines.insert("one\r\ntwo");
    EXPECT_EQ(lines.text(), "one\ntwo");
}

TEST(EditTextTest, CompositionShowsButIsNotText) {
    EditText edit;
    edit.insert("ab");
    edit.setCursor(1);
    edit.setComposition("ni");
    EXPECT_EQ(edit.displayText(), "anib");
    EXPECT_EQ(edit.text(), "ab");
    edit.setComposition("");
    edit.insert("你");
    EXPECT_EQ(edit.displayText(), "a你b");
}

}  // namespace
}  // namespace engine::ui
