// The JSON rules every record follows: scalar kinds, lists, nested records, count maps and the
// writer's text form.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "records/JsonRead.h"
#include "records/LadderRecords.h"
#include "records/LocalRecords.h"
#include "records/LoginRecords.h"
#include "records/ResultRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"
#include "records/WorkRecords.h"
#include "support/ParseJson.h"

namespace {

rapidjson::Document parse(const std::string& text) {
    return testing_support::parseJson(text);
}

// One member "v" holding the given JSON text; an empty text leaves the key out.
rapidjson::Document member(const std::string& valueText) {
    // Wraps the value text as it stands, so a text value must bring its own quotes: 12 gives
    // {"v":12}, and "12ab" with its quotes gives {"v":"12ab"}.
    return parse(valueText.empty() ? std::string("{}") : "{\"v\":" + valueText + "}");
}

struct IntCase {
    const char* json;
    int expected;
};

TEST(RecordsRules, IntReadsIntegersAndLeadingDigitsOfTexts) {
    // A number with a fraction part, even 3.0, is no integer and reads as 0. Texts may have
    // leading blanks, a sign and trailing characters, so "  -8 " gives -8. Values outside the int
    // range give 0 and are not cut to the nearest limit. The lowest int is written with LL because
    // 2147483648 alone does not fit an int.
    const IntCase cases[] = {
        {"12", 12},
        {"-7", -7},
        {"\"12ab\"", 12},
        {"\"  -8 \"", -8},
        {"\"+5\"", 5},
        {"\"\"", 0},
        {"\"ab12\"", 0},
        {"3.0", 0},
        {"2.5", 0},
        {"true", 0},
        {"null", 0},
        {"[1]", 0},
        {"{\"a\":1}", 0},
        {"", 0},
        {"4294967296", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"\"99999999999\"", 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(records::readInt(member(testCase.json), "v"), testCase.expected) << testCase.json;
    }
    // A document that is no object behaves like one with the key missing.
    EXPECT_EQ(records::readInt(parse("[1,2]"), "v"), 0);
    // With a repeated key the first member counts.
    EXPECT_EQ(records::readInt(parse("{\"v\":1,\"v\":2}"), "v"), 1);
}

TEST(RecordsRules, BoolIsTrueForTrueOneAndTheTextOne) {
    // Follows the integer rule and then asks for exactly 1: " 1x" gives 1 and so true, while 2 and
    // the fractional 1.0 give false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true},   {"1", true},    {"\"1\"", true}, {"\" 1x\"", true}, {"false", false}, {"2", false},
        {"\"2\"", false}, {"1.0", false}, {"null", false}, {"", false},       {"[1]", false},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(records::readBool(member(json), "v"), expected) << json;
}

TEST(RecordsRules, FloatReadsNumbersAndTextsAndNeverInfinity) {
    // Texts are read up to the first character that doesn't fit: "1.25x" gives 1.25, and "-.5"
    // needs no digit before the point. 1e300 is beyond the float range and gives 0. 4294967296,
    // written as a plain integer above 32 bits, also gives 0, although 1e20 is accepted.
    const std::pair<const char*, float> cases[] = {
        {"2.5", 2.5f},  {"3", 3.0f},     {"\"1.25x\"", 1.25f}, {"\"-.5\"", -0.5f},   {"\"x\"", 0.0f},
        {"\"\"", 0.0f}, {"1e20", 1e20f}, {"1e300", 0.0f},      {"\"1e300\"", 0.0f},  {"4294967296", 0.0f},
        {"true", 0.0f}, {"null", 0.0f},  {"", 0.0f},           {"\"2e3\"", 2000.0f},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(records::readFloat(member(json), "v"), expected) << json;
}

TEST(RecordsRules, TextTakesOnlyStringsUpToTheirFirstNul) {
    EXPECT_EQ(records::readText(member("\"a\\u0000b\""), "v"), "a");
    EXPECT_EQ(records::readText(member("5"), "v"), "");
    EXPECT_EQ(records::readText(member("null"), "v"), "");
    EXPECT_EQ(records::readText(member("\"\\u00e9\\n\""), "v"), "\xC3\xA9\n");
}

TEST(RecordsRules, ResultCodeAsTextConvertsButAFractionalCodeDoesNot) {
    // One object takes all three reads, so each expectation also shows that the value from the
    // read before is gone.
    ResultData result;
    result.createFromJson(parse(R"({"code":"4033","desc":7})"));
    EXPECT_EQ(result.code, 4033);
    EXPECT_EQ(result.desc, "");
    result.createFromJson(parse(R"({"code":4033.0,"desc":"x"})"));
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.desc, "x");
    // A value that is no object resets every scalar.
    result.createFromJson(parse("[4033]"));
    EXPECT_EQ(result, ResultData{});
}

TEST(RecordsRules, ListsAreEmptiedAndTakeOnlyArrays) {
    WorkList works;
    works.createFromJson(parse(R"({"list":[{"workid":1},{"workid":2}]})"));
    ASSERT_EQ(works.list.size(), 2u);
    // A single object under the list key is not taken as a list of one, and the two earlier works
    // are removed.
    works.createFromJson(parse(R"({"list":{"workid":3}})"));
    EXPECT_TRUE(works.list.empty());
    // Elements that are no objects still count, with every field at its default.
    works.createFromJson(parse(R"({"list":[1,"x",null]})"));
    ASSERT_EQ(works.list.size(), 3u);
    EXPECT_EQ(works.list[1], WorkDetaile{});

    PictureServerData picture;
    picture.createFromJson(
        parse(R"({"TransparentIndexes":[5,"7",true,2.5,"x9",null],"buttonPos":[1,"3_4",{},"5_6"]})"));
    // From the indexes, 5 stays, "7" converts, and "x9" counts as a text without leading digits
    // and gives 0; true, 2.5 and null are dropped. The positions keep only the texts, in their
    // order.
    EXPECT_EQ(picture.TransparentIndexes, (std::vector<int>{5, 7, 0}));
    EXPECT_EQ(picture.buttonPos, (std::vector<std::string>{"3_4", "5_6"}));
}

TEST(RecordsRules, NestedRecordsKeepTheirContentsWhenTheKeyIsMissing) {
    UserInfo user;
    user.createFromJson(parse(
        R"({"userid":9,"nickname":"Ann","worksummary":{"fanscounts":4},"avarlist":[{"id":1,"avarurl":"a"}]})"));
    ASSERT_EQ(user.worksummary.fanscounts, 4);
    ASSERT_EQ(user.avarlist.size(), 1u);

    // An empty object resets plain fields and lists but leaves the nested summary alone, so
    // fanscounts is still 4.
    user.createFromJson(parse("{}"));
    EXPECT_EQ(user.userid, 0);
    EXPECT_EQ(user.nickname, "");
    EXPECT_EQ(user.ladderlevel, 0) << "a missing key reads as 0, not as the constructor's value";
    EXPECT_TRUE(user.avarlist.empty());
    EXPECT_EQ(user.worksummary.fanscounts, 4);

    // Present under any kind of value, the nested reader runs and resets it.
    user.createFromJson(parse(R"({"worksummary":7})"));
    EXPECT_EQ(user.worksummary, UserWorkSummary{});
}

TEST(RecordsRules, CountMapsTakeTheFirstMemberOfEachObject) {
    UserStatData stat;
    stat.createFromJson(
        parse(R"({"stat_save_gallery":[{"12":3},{"40":1},5,{},{"x":2},{"12":9,"13":1},{"7":"4"}]})"));
    // Key 12 first gets 3 and later 9, so the last entry wins. The 13 in that same object is
    // ignored, being its second member. The key "x" has no digits and becomes 0, and the count "4"
    // converts.
    EXPECT_EQ(stat.stat_save_gallery, (records::CountMap{{0, 2}, {7, 4}, {12, 9}, {40, 1}}));
    EXPECT_EQ(stat.saveToJsonForNet().find("stat_save_gallery"), std::string::npos);
}

TEST(RecordsRules, WriterIsCompactEscapesControlsAndKeepsOtherBytes) {
    GalleryData gallery;
    gallery.slot = -3;
    // The hex escape \x01 ends at the slash because a slash is no hex digit; a letter from a to f
    // there would be read as part of it. Only the quote, the backslash and the control characters
    // are escaped on write; the slash, the UTF-8 bytes and 7F go out unchanged.
    gallery.image = "a\"b\\c\n\t\x01/\xC3\xA9\x7F";
    EXPECT_EQ(gallery.saveToJson(), "{\"slot\":-3,\"image\":\"a\\\"b\\\\c\\n\\t\\u0001/\xC3\xA9\x7F\"}");

    GalleryData back;
    back.createFromJson(parse(gallery.saveToJson()));
    EXPECT_EQ(back, gallery);
}

TEST(RecordsRules, FloatsAreWrittenWithSixSignificantDigits) {
    // Six digits turn 0.9876543 into 0.987654, and 2500000 has seven digits before the point, so
    // it takes the exponent form 2.5e+06. Zero is written without a fraction and must still read
    // back as a float.
    WorkBGInfo placement;
    placement.bg_offsetX = 0.9876543f;
    placement.bg_offsetY = 2500000.0f;
    placement.bg_scale = 0.8f;
    placement.bg_rotation = 0.0f;
    EXPECT_EQ(placement.saveToJson(),
              R"({"bg_offsetX":0.987654,"bg_offsetY":2.5e+06,"bg_scale":0.8,"bg_rotation":0})");

    WorkBGInfo back;
    back.createFromJson(parse(placement.saveToJson()));
    // The comparison is with the shortened number: the seventh digit is lost on the first write.
    EXPECT_EQ(back.bg_offsetX, 0.987654f);
    EXPECT_EQ(back.bg_scale, 0.8f);
    EXPECT_EQ(back.bg_rotation, 0.0f);

    // No JSON number holds an infinity: it is written as 0 so the text stays readable.
    placement.bg_scale = std::numeric_limits<float>::infinity();
    placement.bg_rotation = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(parse(placement.saveToJson()).HasParseError());
    EXPECT_NE(placement.saveToJson().find("\"bg_scale\":0,\"bg_rotation\":0"), std::string::npos);
}

// The depth is far beyond real data: a parser or reader that called itself once per level could
// run out of stack here.
TEST(RecordsRules, DeeplyNestedAndHugeValuesReadAsDefaults) {
    const int depth = 100000;
    // userid stands before the deep values and exp after them, so the reader must get past both.
    // The extra pair of brackets makes avarlist a list with one element, which is itself the deep
    // array.
    std::string text = "{\"userid\":5,\"avarlist\":[" + std::string(depth, '[') + std::string(depth, ']') +
                       "],\"worksummary\":" + std::string(depth, '[') + std::string(depth, ']') +
                       ",\"exp\":123456789012345678901234567890}";
    UserInfo user;
    user.createFromJson(parse(text));
    EXPECT_EQ(user.userid, 5);
    // Thirty digits fit no integer type the reader takes, so the field gets 0.
    EXPECT_EQ(user.exp, 0);
    // The deep array still counts as one element and reads as a default entry, because it is no
    // object.
    ASSERT_EQ(user.avarlist.size(), 1u);
    EXPECT_EQ(user.avarlist[0], Avarinfo{});
}

}  // namespace
