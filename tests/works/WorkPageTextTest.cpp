// The text rules of a work's page: comment dates, gift entries and naming-text lengths.
#include <gtest/gtest.h>

#include "screens/works/WorkPageText.h"

TEST(WorkPageText, CommentDatesLoseTheirSeconds) {
    EXPECT_EQ(commentDateText("2026-03-01 10:20:30"), "2026-03-01 10:20");
    // The last three characters go whatever they are, so a three-character text becomes empty,
    // while a shorter one comes back whole.
    EXPECT_EQ(commentDateText("abc"), "");
    EXPECT_EQ(commentDateText("ab"), "ab");
    EXPECT_EQ(commentDateText(""), "");
}

TEST(WorkPageText, GiftEntriesNeedExactlyAnIdAndACount) {
    // Reading back what the writer produced ties both functions to the same separator and field
    // order.
    const std::optional<GiftEntry> read = readGiftEntry(writeGiftEntry(7, 3));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->giftId, 7);
    EXPECT_EQ(read->count, 3);
    // Covers a missing, extra or empty field, and text that only starts as a number, such as "3x".
    for (const char* refused : {"", "7", "7|3|1", "|3", "7|", "seven|3", "7|3x"})
        EXPECT_FALSE(readGiftEntry(refused)) << refused;
    EXPECT_EQ(giftCountText("Rose", 3), "Rose X3");
}

TEST(WorkPageText, NamingTextsCountCharactersNotBytes) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const std::string twenty(20, 'a');
    std::string twentyWide;
    // Each character takes three bytes, so the finished text has 60 bytes but 20 characters; a
    // byte count would refuse it.
    for (int index = 0; index < 20; ++index) twentyWide += "\xE8\x8A\xB1";  // one CJK character each
    // Accepted lengths run from 2 to 20 characters, with both edges tried in one-byte and
    // three-byte characters.
    const Case cases[] = {{"a", false},
                          {"ab", true},
                          {twenty, true},
                          {twenty + "a", false},
                          {twentyWide, true},
                          {twentyWide + "a", false},
                          {"\xE8\x8A\xB1", false},
                          {"\xE8\x8A\xB1\xE8\x8A\xB1", true}};
    for (const Case& one : cases) EXPECT_EQ(isNamingTextAccepted(one.text), one.accepted) << one.text;
    EXPECT_EQ(utf8Length(twentyWide), 20);
}
