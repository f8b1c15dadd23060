/*
 * Feeds fixed inputs to the text helpers and the SHA-1 code and compares the results exactly. The
 * tests share no state and start no engine, so they can run in any order. Text beyond ASCII is
 * written as byte escapes, which keeps the expected bytes independent of the encoding of the
 * source.
 */
#include <gtest/gtest.h>

#include "util/Sha1.h"
#include "util/Strings.h"

namespace {

using Pieces = std::vector<std::string>;

// Only one trailing empty piece goes, and a result never ends up without pieces here: "-" gives a
// single empty piece, as the empty text does.
TEST(Strings, SplitKeepsInnerEmptiesAndDropsTheTrailingOne) {
    const struct {
        std::string text;
        std::string separator;
        Pieces pieces;
    } cases[] = {
        {"1-2-3", "-", {"1", "2", "3"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a"}},
        {"", ",", {""}},
        {"-", "-", {""}},
        {"12|34", "|", {"12", "34"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.text, c.separator), c.pieces) << c.text;
}

// Scanning the inserted text again would find a new "a" each time and never end; here both letters
// are doubled once, giving four.
TEST(Strings, ReplaceResumesAfterTheReplacementAndIgnoresAnEmptyPattern) {
    std::string text = "aa";
    string_replace(text, "a", "aa");
    EXPECT_EQ(text, "aaaa");

    text = "line\\nnext\\n";
    string_replace(text, "\\n", "\r\n");
    EXPECT_EQ(text, "line\r\nnext\r\n");

    text = "unchanged";
    string_replace(text, "", "x");
    EXPECT_EQ(text, "unchanged");
}

// Floats keep six significant digits, hence 1.23457e+06. Reading a number skips leading blanks and
// stops at the first character that does not fit; text without a number gives 0.
TEST(Strings, NumbersAsText) {
    EXPECT_EQ(to_string(-42), "-42");
    EXPECT_EQ(to_string(4000000000ul), "4000000000");
    EXPECT_EQ(to_string(0.5f), "0.5");
    EXPECT_EQ(to_string(3.0f), "3");
    EXPECT_EQ(to_string(1234567.0f), "1.23457e+06");
    EXPECT_EQ(ConvertFromString<int>("  -17abc"), -17);
    EXPECT_EQ(ConvertFromString<int>("abc"), 0);
}

TEST(Strings, CaseAndFileNames) {
    EXPECT_EQ(toUpper("abc\xC3\xA9z"), "ABC\xC3\xA9Z");
    EXPECT_EQ(toLower("TRUE"), "true");
    EXPECT_EQ(ToDBC("a b c"), "a_b_c");
    EXPECT_EQ(GetFileName("http://host/pic/a_m.jpg"), "a_m.jpg");
    EXPECT_EQ(GetFileName("plain"), "plain");
}

// The three characters take 1, 2 and 3 bytes. A limit of 2 keeps the first 3 bytes and adds the
// dots; a limit of 3 cuts nothing, so no dots appear.
TEST(Strings, LimitCountsUtf8CharactersAndLeavesMalformedTextAlone) {
    const std::string threeCharacters = "a\xC3\xA9\xE4\xB8\xAD";  // a, e-acute, a CJK character
    EXPECT_EQ(getLimitUtf8String(threeCharacters, 2), "a\xC3\xA9...");
    EXPECT_EQ(getLimitUtf8String(threeCharacters, 3), threeCharacters);
    // The literal is split because a hex escape runs on over hex digits and would swallow the
    // "cd".
    const std::string overlong =
        "ab\xC0\xAF"
        "cd";
    EXPECT_EQ(getLimitUtf8String(overlong, 3), overlong);
    // E4 opens a sequence of three bytes, but only two are there.
    const std::string cutOff = "abc\xE4\xB8";
    EXPECT_EQ(getLimitUtf8String(cutOff, 5), cutOff);
    // A bad sequence after the limit does not matter.
    EXPECT_EQ(getLimitUtf8String("ab\xFF", 1), "a...");
}

TEST(Strings, InitialsUpperCaseAsciiAndStayInsideACutSequence) {
    EXPECT_EQ(pingyinFirstChar("anna \xE4\xB8\xAD"), "ANNA \xE4\xB8\xAD");
    EXPECT_EQ(pingyinFirstChar("x\xE4"), "X\xE4");
}

TEST(Strings, UrlEncodeOnlyEscapesSpacesAndHighBytes) {
    EXPECT_EQ(UrlEncode("a b&c=d%e+f/g#h?\xC3\xA9"), "a%20b&c=d%e+f/g#h?%C3%A9");
}

// An escape is decoded only when its character would have needed one: %41 stays, while %20 and %22
// turn into a space and a quote.
TEST(Strings, UrlDecodeKeepsEscapesOfLiteralCharacters) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a+b", "a b"},   {"%20", " "}, {"%41", "%41"}, {"%2F", "%2F"}, {"%C3%A9", "\xC3\xA9"},
        {"100%", "100%"}, {"%4", "%4"}, {"%zz", "%zz"}, {"%22", "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlDecode(c.in), c.out) << c.in;
}

TEST(Strings, Sha1MatchesTheStandardVectors) {
    EXPECT_EQ(computeSHA1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(computeSHA1(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(computeSHA1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    EXPECT_EQ(computeSHA1(std::string(1000000, 'a')), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");

    // A context fed in uneven pieces gives the same digest, and refuses input once it was taken.
    SHA1Context context;
    ASSERT_EQ(SHA1Reset(&context), shaSuccess);
    const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(SHA1Input(&context, bytes, 5), shaSuccess);
    // The 56 bytes go in as 5 and 51. Padding and length no longer fit behind them in one 64-byte
    // block, so a second block is worked through.
    EXPECT_EQ(SHA1Input(&context, bytes + 5, static_cast<unsigned>(text.size()) - 5), shaSuccess);
    std::uint8_t digest[kSha1HashSize];
    ASSERT_EQ(SHA1Result(&context, digest), shaSuccess);
    // Two hex digits for each byte and one place for the closing zero.
    char hex[kSha1HashSize * 2 + 1];
    SHA1ConvertMessageToString(digest, hex);
    EXPECT_STREQ(hex, "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    EXPECT_EQ(SHA1Input(&context, bytes, 1), shaStateError);
    EXPECT_EQ(SHA1Result(&context, digest), shaStateError) << "the context stays corrupted";
    EXPECT_EQ(SHA1Input(nullptr, bytes, 1), shaNull);
    EXPECT_EQ(SHA1Reset(nullptr), shaNull);
}

}  // namespace
