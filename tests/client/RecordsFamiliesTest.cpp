// One strong check per record family: every writable record survives its writer and reader, and
// each family's own rules (keys left out, kept nested records, derived fields, text lists) hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/ActivityRecords.h"
#include "records/ColorInfo.h"
#include "records/CommentRecords.h"
#include "records/GiftRecords.h"
#include "records/LadderRecords.h"
#include "records/LocalRecords.h"
#include "records/LoginRecords.h"
#include "records/ResultRecords.h"
#include "records/RoomRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"
#include "records/WSData.h"
#include "records/WorkRecords.h"
#include "support/ParseJson.h"

namespace {

// The returned document owns the parsed values, so a caller that looks into them has to keep the
// document alive.
rapidjson::Document parse(const std::string& text) {
    return testing_support::parseJson(text);
}

// Starts from the record's constructor values and runs its reader once. The parsed document is
// gone when that statement ends. A check on the result therefore sees what the reader made of the
// text, not the constructor's value: GiftData{}.active is 1, but read from {} it is 0.
template <class Record>
Record read(const std::string& text) {
    Record record;
    record.createFromJson(parse(text));
    return record;
}

// A sample object for a record, one distinct value per field of its list, so that a field the
// reader or the writer misses shows up as a changed member.
template <class Record>
std::string sampleFor() {
    rapidjson::StringBuffer buffer;
    records::JsonWriter writer(buffer);
    writer.StartObject();
    // The counter is raised before use, so the first field gets 2, the second 3 and so on,
    // whatever their kinds. No number in the sample is 0, which is what a missing integer key
    // reads as.
    int number = 1;
    // The record's own field list drives the sample, so a field added to that list is covered here
    // without touching this function.
    for (const auto& field : Record::fields().all()) {
        writer.Key(field.key.data(), static_cast<rapidjson::SizeType>(field.key.size()));
        ++number;
        // A kind without a case would leave its key without a value, and the text would no longer
        // be valid JSON.
        switch (field.kind) {
            case records::FieldKind::Int:
            // A custom field gets a plain number too, but isPlainKind keeps it out of the later
            // value comparison, because its reader and writer may use another form.
            case records::FieldKind::Custom:
                writer.Int(number);
                break;
            // The value is true because a missing key reads as false and would go unnoticed.
            case records::FieldKind::Bool:
                writer.Bool(true);
                break;
            // The characters go into the text as they stand, and 3 is their count. 1.5 has an
            // exact binary form, so the value stays equal after passing through a float.
            case records::FieldKind::Float:
                writer.RawValue("1.5", 3, rapidjson::kNumberType);
                break;
            // The text needs care from the writer: quotes, a backslash, a line break, a slash and
            // a three-byte UTF-8 character. The number in front tells fields apart, so the first
            // field would hold a text starting with t2.
            case records::FieldKind::Text: {
                const std::string text = "t" + std::to_string(number) + " \"q\"\\\n/\xE4\xB8\xAD";
                writer.String(text.c_str());
                break;
            }
            // The pair shows that both sign and order survive: the counter at 6 gives [6,-6].
            case records::FieldKind::IntList:
                writer.StartArray();
                writer.Int(number);
                writer.Int(-number);
                writer.EndArray();
                break;
            // The bar inside the second element must not split it. Lists stored as one text use
            // the bar as separator, but this kind is a real JSON array.
            case records::FieldKind::TextList:
                writer.StartArray();
                writer.String("a");
                writer.String("b|c");
                writer.EndArray();
                break;
            // A count map is an array of objects with one member each; the counter at 5 gives
            // [{"5":50}]. Key and count differ, so swapping them would show.
            case records::FieldKind::CountMap:
                writer.StartArray();
                writer.StartObject();
                // JSON member names are texts, so the number is converted. The temporary string
                // may end with this statement because the writer puts its characters into the
                // buffer at once.
                writer.Key(std::to_string(number).c_str());
                writer.Int(number * 10);
                writer.EndObject();
                writer.EndArray();
                break;
            // An empty object makes the nested reader run with all of its keys missing.
            case records::FieldKind::Record:
                writer.StartObject();
                writer.EndObject();
                break;
            // With two elements the writer also has to separate them correctly, or its text could
            // not be read again.
            case records::FieldKind::RecordList:
                writer.StartArray();
                writer.StartObject();
                writer.EndObject();
                writer.StartObject();
                writer.EndObject();
                writer.EndArray();
                break;
        }
    }
    writer.EndObject();
    // The returned string is built from the buffer before the buffer goes out of scope.
    return buffer.GetString();
}

// Tells whether a written value can be compared directly with the sample. A nested {} can come
// back filled with the nested record's own keys, and a custom field may be written in another
// form, so both would differ without any loss.
bool isPlainKind(records::FieldKind kind) {
    return kind != records::FieldKind::Record && kind != records::FieldKind::RecordList &&
           kind != records::FieldKind::Custom;
}

// Read the sample, write it, read that again: the second write equals the first, and every plain
// member the writer gives out holds the sample's value.
template <class Record>
testing::AssertionResult survivesWriterAndReader() {
    const std::string sample = sampleFor<Record>();
    // Kept as a parsed document because the loop below compares single values by key, not whole
    // texts.
    const rapidjson::Document sampleDocument = parse(sample);
    const auto first = read<Record>(sample);
    const std::string written = first.saveToJson();
    const auto second = read<Record>(written);
    // Comparing texts needs no equality operator on the record. Keys the writer leaves out are
    // absent from both texts, so only a value that changes on its second pass makes them differ.
    if (second.saveToJson() != written) {
        return testing::AssertionFailure() << "second write differs:\n"
                                           << written << "\n"
                                           << second.saveToJson();
    }
    const rapidjson::Document writtenDocument = parse(written);
    for (const auto& field : Record::fields().all()) {
        // An absent key is no failure here, since some writers leave keys out on purpose; the
        // family tests below check those. The lookup takes the key as a C string, so the
        // characters behind field.key must end with a zero byte.
        if (!isPlainKind(field.kind) || !writtenDocument.HasMember(field.key.data())) continue;
        // RapidJSON compares type as well as content, so the number 5 written back as the text "5"
        // counts as changed.
        if (writtenDocument[field.key.data()] != sampleDocument[field.key.data()]) {
            return testing::AssertionFailure() << "key " << field.key << " changed: " << written;
        }
    }
    return testing::AssertionSuccess();
}

// Pairs a check with the name to print when it fails. The check takes no arguments and has the
// same signature for each record type, so all of them fit in one table.
struct RoundTripCase {
    const char* record;
    std::function<testing::AssertionResult()> check;
};

// The same token becomes both the printed name and the template argument, so the two can't drift
// apart.
#define ROUND_TRIP(Record)                          \
    RoundTripCase {                                 \
#Record, &survivesWriterAndReader < Record> \
    }

TEST(RecordsFamilies, EveryWritableRecordSurvivesItsWriterAndReader) {
    // The table is kept by hand: a new writable record is covered only once it has a row here.
    const RoundTripCase cases[] = {
        ROUND_TRIP(AchievementData),
        ROUND_TRIP(ActivityData),
        ROUND_TRIP(AssetsZipInfo),
        ROUND_TRIP(AwardData),
        ROUND_TRIP(Avarinfo),
        ROUND_TRIP(CatelogServerData),
        ROUND_TRIP(ColorInfo),
        ROUND_TRIP(ColorSlot),
        ROUND_TRIP(DownloadedData),
        ROUND_TRIP(DrawActionInfo_net),
        ROUND_TRIP(DrawActionList_net),
        ROUND_TRIP(FrameInfo),
        ROUND_TRIP(FriendHistoryInfo),
        ROUND_TRIP(FriendHistoryList),
        ROUND_TRIP(GalleryData),
        ROUND_TRIP(GameDetail),
        ROUND_TRIP(GameInfo),
        ROUND_TRIP(GiftData),
        ROUND_TRIP(GiftLog),
        ROUND_TRIP(GiftLogList),
        ROUND_TRIP(GoldEvent),
        ROUND_TRIP(JoinActivityInfo),
        ROUND_TRIP(LaunchDetail),
        ROUND_TRIP(LocalAssetsUpdateInfo),
        ROUND_TRIP(LoginData),
        ROUND_TRIP(LuckBouns),
        ROUND_TRIP(LuckPic),
        ROUND_TRIP(PicBonus),
        ROUND_TRIP(PictureEvaluate),
        ROUND_TRIP(PictureServerData),
        ROUND_TRIP(RecentDrawData),
        ROUND_TRIP(SignedAward),
        ROUND_TRIP(StatBonusData),
        ROUND_TRIP(StatInfo),
        ROUND_TRIP(SystemNotifyData),
        ROUND_TRIP(SystemNotifyList),
        ROUND_TRIP(UserInfo),
        ROUND_TRIP(UserServerData),
        ROUND_TRIP(UserStatData),
        ROUND_TRIP(UserWorkSummary),
        ROUND_TRIP(WorkBGInfo),
        ROUND_TRIP(WorkDetaile),
        ROUND_TRIP(WorkList),
    };
    // EXPECT rather than ASSERT lets the remaining records run after one fails, and the name tells
    // which one it was.
    for (const auto& testCase : cases) EXPECT_TRUE(testCase.check()) << testCase.record;
}

TEST(RecordsFamilies, WorksKeepTextPictureIdsAndLeaveOutTheOwnersStandingOnWrite) {
    // The sample mixes kinds on purpose: picid is a number where a text belongs, while vipframe
    // and likecounts are texts where numbers belong.
    auto work = read<WorkDetaile>(
        R"({"workid":77,"picid":5678,"exp":40,"ladderlevel":3,"judgescore":9,"activity_likes":2,"vipframe":"4",)"
        R"("namingcontent":"for \"you\"","likecounts":"12"})");
    EXPECT_EQ(work.picid, "") << "a number under a text key reads as empty";
    // Conversion works in this direction only: an integer field takes the digits of a text, but a
    // text field does not take a number.
    EXPECT_EQ(work.vipframe, 4);
    EXPECT_EQ(work.likecounts, 12);
    // Set by hand because the read above left it empty; the second half checks that a text id
    // survives writing.
    work.picid = "5678";
    const auto back = read<WorkDetaile>(work.saveToJson());
    EXPECT_EQ(back.picid, "5678");
    EXPECT_EQ(back.vipframe, 4);
    EXPECT_EQ(back.namingcontent, "for \"you\"");
    // The sample held 40 + 3 + 9 + 2 = 54 in these four fields. They come back as 0 because the
    // writer leaves their keys out and a missing integer key reads as 0.
    EXPECT_EQ(back.exp + back.ladderlevel + back.judgescore + back.activity_likes, 0);

    auto page = read<UserWorksInfo>(R"({"userid":3,"userworks":{"list":[{"workid":1}],"newcounts":2}})");
    // Reading again into the same object: the plain userid is replaced, while the nested
    // userworks, whose key is missing, keeps its one work.
    page.createFromJson(parse(R"({"userid":4})"));
    ASSERT_EQ(page.userworks.list.size(), 1u);
    EXPECT_EQ(page.userid, 4);

    const auto list = read<WorkList>(R"({"newcounts":6})");
    EXPECT_TRUE(list.list.empty());
    EXPECT_EQ(list.newcounts, 6);
    // The count is read from an answer but does not appear in the written text, so it is lost when
    // a list is stored and read again.
    EXPECT_EQ(read<WorkList>(R"({"list":[{"workid":1}],"newcounts":6})").saveToJson().find("newcounts"),
              std::string::npos);
}

TEST(RecordsFamilies, UsersDropRoomAndJudgingFieldsOnWriteAndPersonalDataStartsUnset) {
    // The four fields that must disappear on write are all non-zero here, so a 0 after the round
    // trip can only come from the writer leaving them out.
    const auto user = read<UserInfo>(
        R"({"userid":8,"ladderlevel":4,"judgelevel":2,"ishost":1,"waitaccept":1,"level":"3-2","avarlist":[{"id":1,"avarurl":"a.png"},{"id":2,"avarurl":"b.png"}],"worksummary":{"fanscounts":5,"giftexp":7}})");
    const auto back = read<UserInfo>(user.saveToJson());
    // The value is 0 and not the constructor's 1, because the reader treats a missing key as 0.
    EXPECT_EQ(back.ladderlevel, 0);
    EXPECT_EQ(back.judgelevel + back.ishost + back.waitaccept, 0);
    // The text level is written, unlike the numeric ladderlevel and judgelevel.
    EXPECT_EQ(back.level, "3-2");
    EXPECT_EQ(back.avarlist, user.avarlist);
    EXPECT_EQ(back.worksummary.giftexp, 7);
    EXPECT_EQ(UserInfo{}.ladderlevel, 1);

    // The comparison is on the exact text, so it fixes the key order as well as the start values:
    // the number -1 for sex and the text "-1" for the others.
    EXPECT_EQ(NETPersonalData{}.saveToJson(),
              R"({"sex":-1,"birth":"-1","place":"-1","signature":"-1","nickname":"-1"})");

    const auto event = read<FriendHistoryInfo>(
        R"({"historyid":3,"minoruserid":4,"minoruserid_username":"Bo","event_enum":2,"time_str":"now","applyid":9})");
    const auto eventBack = read<FriendHistoryInfo>(event.saveToJson());
    // The sample held 3 and 9, so a sum of 0 shows that the writer gives out neither id.
    EXPECT_EQ(eventBack.historyid + eventBack.applyid, 0);
    EXPECT_EQ(eventBack.time_str, "");
    EXPECT_EQ(eventBack.minoruserid_username, "Bo");

    const auto country = read<CountryInfo>(
        R"({"name":"A","code":1,"children":[{"name":"P","code":2,"children":[{"name":"C","code":3}]}]})");
    // The size checks use ASSERT because the last line indexes through both levels and must not
    // run on an empty list.
    ASSERT_EQ(country.children.size(), 1u);
    ASSERT_EQ(country.children[0].children.size(), 1u);
    // The record contains a list of its own kind; the third level shows that the reader goes on
    // past the first nesting.
    EXPECT_EQ(country.children[0].children[0].code, 3);
}

TEST(RecordsFamilies, MessageCentrePagesHoldOnlyTheListsTheyCarry) {
    auto page = read<CLFFdata>(R"({"fansOrfollowlist":[{"userid":1}],"commentlist":[{"commentid":2}]})");
    // The element has no ladderlevel key, so the field reads as 0.
    EXPECT_EQ(page.fansOrfollowlist[0].ladderlevel, 0);
    // The same page object is read again with another list. Lists whose key is missing are
    // emptied, unlike nested records, which would keep their contents, so rows of two answers
    // don't mix.
    page.createFromJson(parse(R"({"likelist":[{"workid":5,"useraver":"u.png"}]})"));
    EXPECT_TRUE(page.fansOrfollowlist.empty());
    EXPECT_TRUE(page.commentlist.empty());
    ASSERT_EQ(page.likelist.size(), 1u);
    EXPECT_EQ(page.likelist[0].useraver, "u.png");

    // The total comes as a text and still converts. It does not depend on the list, which is empty
    // here.
    const auto comments = read<WorkCommentList>(R"({"totalcounts":"31"})");
    EXPECT_EQ(comments.totalcounts, 31);
    EXPECT_TRUE(comments.list.empty());

    const auto notify = read<SystemNotifyData>(
        R"({"notifyid":5,"notify_type":2,"read":1,"award_status":"1","title":"T","url":"work|12","refid":3})");
    // Whole-record comparison: a compared field missing from the writer would come back as 0 or
    // empty and break the equality.
    EXPECT_EQ(read<SystemNotifyData>(notify.saveToJson()), notify);
}

TEST(RecordsFamilies, GiftsCopyTheirImageNameAndKeepTheOwnRow) {
    EXPECT_EQ(GiftData{}.active, 1);
    // Only imagename_big is given. The reader copies it into imagename and imagename2, so these
    // two are derived values.
    const auto gift = read<GiftData>(R"({"id":3,"diamond":20,"active":1,"imagename_big":"rose.png"})");
    EXPECT_EQ(gift.imagename, "rose.png");
    EXPECT_EQ(gift.imagename2, "rose.png");
    // The closing quote belongs to the search text: without it, "imagename_big" would match as
    // well.
    EXPECT_EQ(gift.saveToJson().find("\"imagename\""), std::string::npos);
    // The copies can be left out of the text because reading imagename_big fills them again.
    EXPECT_EQ(read<GiftData>(gift.saveToJson()), gift);
    EXPECT_EQ(read<GiftData>("{}").active, 0) << "a missing key reads as 0";

    auto board = read<GiftLeaderboradDataList>(
        R"({"list":[{"userid":1,"rank":1}],"mydata":{"userid":9,"rank":4,"gifts":{"userid":9,"gifts":[{"id":2,"count":3}]}}})");
    // The second answer carries an empty list and no mydata. The list is replaced, while the own
    // row stays with its nested gifts, so rank 4 and count 3 come from the first answer.
    board.createFromJson(parse(R"({"list":[]})"));
    EXPECT_TRUE(board.list.empty());
    EXPECT_EQ(board.mydata.rank, 4);
    ASSERT_EQ(board.mydata.gifts.gifts.size(), 1u);
    EXPECT_EQ(board.mydata.gifts.gifts[0].count, 3);

    const auto givers = read<GetWorkGiftsResult>(R"({"total_exp":50,"workid":6})");
    EXPECT_EQ(givers.total_exp, 50);
    EXPECT_EQ(givers.workid, 6);

    const auto bag = read<GiftAll>(R"({"gift01":2,"gift07":"5","gift10":1})");
    // The bag sums to 2 + 5 + 1 = 8, with the 5 given as a text.
    EXPECT_EQ(bag.gift01 + bag.gift07 + bag.gift10, 8);
}

TEST(RecordsFamilies, ActivityRuleListsFollowTheirTextForm) {
    // One input text with the three lists it must give. The lists split at the bar but differ when
    // there is no bar or no text, so each has its own expectation.
    struct Case {
        const char* json;
        std::vector<int> picids;
        std::vector<int> palettes;
        std::vector<std::string> additions;
    };
    // rule_picids gives at least one entry: a missing key or the number 12 counts as empty text
    // and gives {0}. rule_colorpelette needs a bar: "4" gives nothing, "4|" gives {4, 0}. An empty
    // rule_addition gives an empty list, but "|" gives two empty texts. A part without leading
    // digits becomes 0, so "|x" gives {0, 0}.
    const Case cases[] = {
        {"{}", {0}, {}, {}},
        {R"({"rule_picids":"5|6","rule_colorpelette":"4","rule_addition":""})", {5, 6}, {}, {}},
        {R"({"rule_picids":"2001","rule_colorpelette":"4|","rule_addition":"a|b"})",
         {2001},
         {4, 0},
         {"a", "b"}},
        {R"({"rule_picids":"|x","rule_colorpelette":"1|3|","rule_addition":"|"})",
         {0, 0},
         {1, 3, 0},
         {"", ""}},
        {R"({"rule_picids":12,"rule_colorpelette":"2|3"})", {0}, {2, 3}, {}},
    };
    for (const auto& testCase : cases) {
        const auto activity = read<ActivityData>(testCase.json);
        EXPECT_EQ(activity.rule_picids, testCase.picids) << testCase.json;
        EXPECT_EQ(activity.rule_colorpelette, testCase.palettes) << testCase.json;
        EXPECT_EQ(activity.rule_addition, testCase.additions) << testCase.json;
        // Records are compared rather than texts, because different inputs can give the same
        // lists: a missing rule_picids and the number 12 both read as {0}.
        EXPECT_EQ(read<ActivityData>(activity.saveToJson()), activity) << activity.saveToJson();
    }
    const auto describe = read<ActivityData>(R"({"award_describe":"first|second","rule_addition":"x"})");
    EXPECT_EQ(describe.award_describe, (std::vector<std::string>{"first", "second"}));

    ActivityData activity;
    // Two entries are needed to get the list back: by the cases above "4" reads as no entry and
    // "4|" as two, so no text gives a palette list of exactly one. rule_picids has no such limit,
    // hence the single 7.
    activity.rule_colorpelette = {1, 3};
    activity.rule_picids = {7};
    activity.rule_addition = {"one", "two"};
    // Designated initializers must follow the order in which AwardData declares its members; the
    // fields not named get their default values.
    activity.awards = {AwardData{.award_id = 1, .start = 1, .end = 3, .diamond = 50}};
    const auto back = read<ActivityData>(activity.saveToJson());
    EXPECT_EQ(back, activity);
    // Checks the stored form itself: one text joined by bars, not a JSON array.
    EXPECT_NE(activity.saveToJson().find(R"("rule_colorpelette":"1|3")"), std::string::npos);

    auto joined =
        read<JoinActivityInfo>(R"({"picid":4,"havesubmmit":"1","activityData":{"competitionid":30}})");
    // The second answer has neither activityData nor havesubmmit. The nested activity stays, but
    // the flag falls back to false, because plain fields are reset on each read.
    joined.createFromJson(parse(R"({"picid":5})"));
    EXPECT_EQ(joined.activityData.competitionid, 30);
    EXPECT_FALSE(joined.havesubmmit);
}

TEST(RecordsFamilies, LadderFillersAndLeaderboardsKeepTheOwnRow) {
    auto log = read<LadderLog>(
        R"({"userid":2,"round":7,"competitionid":9,"workid":4,"change_type":1,"level_before":2,"level_after":3,"rank":5,"defeat_rate":60,"time":"t"})");
    // Turns a real entry into a filler for round 5. The old level_after, 3, becomes the level both
    // before and after, so the filler shows no change of level.
    log.makeDummyLog(5);
    EXPECT_EQ(log.round, 5);
    EXPECT_EQ(log.level_before, 3);
    EXPECT_EQ(log.level_after, 3);
    EXPECT_EQ(log.userid, 2);
    // These fields held 9 + 4 + 1 + 5 + 60 = 79 before the call. Only the user, the round and the
    // two levels carry a value afterwards.
    EXPECT_EQ(log.competitionid + log.workid + log.change_type + log.rank + log.defeat_rate, 0);
    EXPECT_EQ(log.time, "");

    auto board = read<LeaderboardDataList>(
        R"({"lb_id":1,"list":[{"userid":1,"accuracy":0.75}],"myScore":{"rank":8}})");
    // 0.75 has an exact binary form, so an exact comparison of floats works here.
    EXPECT_EQ(board.list[0].accuracy, 0.75f);
    // The missing list key empties the list, while the nested myScore keeps its rank from the
    // first answer.
    board.createFromJson(parse(R"({"lb_id":2})"));
    EXPECT_TRUE(board.list.empty());
    EXPECT_EQ(board.myScore.rank, 8);

    const auto rows = read<PKInfoRows>(R"({"rows":[{"picid":"12","alreadysupport":1},{"picid":13}]})");
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0].picid, "12");
    // The row still counts, but its id was the number 13 under a text key and reads as empty.
    EXPECT_EQ(rows.rows[1].picid, "");
    EXPECT_EQ(rows.competitionid, 0);
}

TEST(RecordsFamilies, LoginDataSurvivesItsStoredText) {
    // The sample contains entries of the wrong kind: in m_workids_top200 the text "7" converts and
    // true is dropped, which leaves {5, 7}.
    const auto login = read<LoginData>(R"({
        "m_taginfo":[{"id":1,"catalogname":"Flowers","subpicid":"1|2","descWebHeight":320.5}],
        "m_picinfo":[{"id":3,"picid":1001,"d_url":"draw/1001.zip","buttonPos":["10_20"],"TransparentIndexes":[4,"9"]}],
        "m_giftinfo":[{"id":1,"diamond":10,"imagename_big":"rose.png"}],
        "m_frameinfo":[{"id":2,"index":1,"frameheight":90,"framewidth":80}],
        "m_signedaward":[{"id":1,"signed_type":2,"threshold":3,"award_type":1,"award_quantity":50}],
        "m_workids_top200":[5,"7",true],
        "m_userinfo":{"userid":42,"nickname":"Me","ladderlevel":2},
        "m_updateDate":"2026-12-29"})");
    EXPECT_EQ(login.m_workids_top200, (std::vector<int>{5, 7}));
    const auto back = read<LoginData>(login.saveToJson());
    EXPECT_EQ(back.m_taginfo, login.m_taginfo);
    EXPECT_EQ(back.m_picinfo, login.m_picinfo);
    EXPECT_EQ(back.m_giftinfo, login.m_giftinfo);
    EXPECT_EQ(back.m_frameinfo, login.m_frameinfo);
    EXPECT_EQ(back.m_signedaward, login.m_signedaward);
    EXPECT_EQ(back.m_workids_top200, login.m_workids_top200);
    // Only the nickname is compared, not the whole user: ladderlevel 2 is not written for a user
    // and would come back as 0.
    EXPECT_EQ(back.m_userinfo.nickname, "Me");
    EXPECT_EQ(back.m_updateDate, "2026-12-29");
    // rfind with position 0 matches only at the very start. The writer begins with m_picinfo
    // although the input began with m_taginfo, so key order comes from the record and not from the
    // text it was read from.
    EXPECT_EQ(login.saveToJson().rfind("{\"m_picinfo\":", 0), 0u);

    // Fixes the default request as exact text: "*" for the field lists and the number 1 for the
    // user info and the top works.
    EXPECT_EQ(LoginDataParamList{}.saveToJson(),
              R"({"taginfo_fields":"*","picinfo_fields":"*","giftinfo_fields":"*","frameinfo_fields":"*",)"
              R"("userinfo_fields":1,"m_workids_top200":1,"signedaward_fields":"*"})");

    auto token = read<AccessToken>(
        R"({"token":"abc","userid":"42","newurllist":[1,"http://a/","http://b/"],"assetsversion":{"csvzip":"c.zip","assetsziplist":[{"v":"1","n":"a.zip","c":2,"s":3}]}})");
    // The number 1 in the list is dropped, since a text list takes only texts; the two addresses
    // keep their order.
    EXPECT_EQ(token.newurllist, (std::vector<std::string>{"http://a/", "http://b/"}));
    EXPECT_EQ(token.userid, 42);
    // An answer with only a token leaves the nested assetsversion as it was, so the package list
    // from the first answer is still there.
    token.createFromJson(parse(R"({"token":"def"})"));
    EXPECT_EQ(token.assetsversion.csvzip, "c.zip");
    // The input had c before s; the writer puts s first, in its own fixed order.
    EXPECT_EQ(token.assetsversion.assetsziplist[0].saveToJson(), R"({"v":"1","n":"a.zip","s":3,"c":2})");
}

TEST(RecordsFamilies, StatisticsKeepMapsAndDropGoldEventsOnWrite) {
    const auto info = read<StatInfo>(
        R"({"draw":4,"goldeventlist":[{"gold_type":1,"quantity":5,"gold_time":9}],"stat_DrawMode":[{"2":5}],"stat_bonuscount":[{"image":3,"isSubmmitInBonus":true}],"load_gallery":6})");
    ASSERT_EQ(info.goldeventlist.size(), 1u);
    const auto back = read<StatInfo>(info.saveToJson());
    // The events are read from the text but not written, so the list is empty after the round trip
    // while the counts and maps stay.
    EXPECT_TRUE(back.goldeventlist.empty());
    // at() throws when the key is missing, so a lost map entry fails the test instead of being
    // created with 0.
    EXPECT_EQ(back.stat_DrawMode.at(2), 5);
    EXPECT_EQ(back.load_gallery, 6);
    EXPECT_EQ(back.stat_bonuscount, info.stat_bonuscount);

    auto block = read<UserStatData>(R"({"today":{"draw":3},"history":{"draw":30},"user_golds":12})");
    // The second text carries only history: today keeps its 3 because it is nested, history
    // becomes 31, and the plain user_golds falls from 12 to 0.
    block.createFromJson(parse(R"({"history":{"draw":31}})"));
    EXPECT_EQ(block.today.draw, 3);
    EXPECT_EQ(block.history.draw, 31);
    EXPECT_EQ(block.user_golds, 0);
    // The form for the service holds the history block and the two picture lists only; today and
    // user_golds are left out. The expected text takes the history part from its own writer, so it
    // stays valid when that block gains fields.
    EXPECT_EQ(block.saveToJsonForNet(), R"({"history":)" + block.history.saveToJson() +
                                            R"(,"stat_single_game_pic":[],"stat_multi_game_pic":[]})");

    const auto luck = read<LuckPic>(
        R"({"pic":7,"date":"d","bonusList":[{"bounsitem":3,"probability":10},{"bounsitem":1,"probability":90}]})");
    // The bonuses are given with item 3 before item 1, so the equality also covers the order of
    // the list.
    EXPECT_EQ(read<LuckPic>(luck.saveToJson()), luck);

    const auto sync = read<SycnData>(
        R"({"golds":5,"exp":6,"userdata":{"UserAccount":"acc","m_systemNotifyList":[{"notifyid":2}],"gallaryUsed":[{"slot":1}]}})");
    EXPECT_EQ(sync.userdata.UserAccount, "acc");
    EXPECT_EQ(read<UserServerData>(sync.userdata.saveToJson()), sync.userdata);
}

TEST(RecordsFamilies, RoomsKeepTheirRoomAndActionsInOrder) {
    auto detail = read<GameDetail>(
        R"({"info":{"gameid":3,"userlist":[{"userid":1},{"userid":2}],"invitelist":[{"userid":5}]},"last_draw_time_list":[{"userid":1,"last_draw_time":99}]})");
    EXPECT_EQ(detail.info.userlist.size(), 2u);
    // The second answer brings only the actions. The nested info keeps its room, gameid 3, while
    // the list of draw times is emptied because its key is missing.
    detail.createFromJson(parse(R"({"actions":{"totalstep":2,"list":[{"pos_x":7},{"pos_x":8}]}})"));
    EXPECT_EQ(detail.info.gameid, 3);
    EXPECT_TRUE(detail.last_draw_time_list.empty());
    ASSERT_EQ(detail.actions.list.size(), 2u);
    EXPECT_EQ(detail.actions.list[1].pos_x, 8);
    // The room was read with one invited user, so the missing key shows that the writer leaves the
    // invite list out.
    EXPECT_EQ(detail.info.saveToJson().find("invitelist"), std::string::npos);

    EXPECT_TRUE(read<DrawActionList_net>(R"({"totalstep":4})").list.empty());

    const auto news =
        read<GameNewsinfoWS>(R"({"eventid":1,"gameid":4,"userinfo":{"userid":6},"eventtype":2})");
    EXPECT_EQ(news.userinfo.userid, 6);
}

TEST(RecordsFamilies, LocalFilesKeepColoursAndPlacements) {
    // The second colour, info_additional, is missing from this text, and color_additional is the
    // special value -1.
    auto slot = read<ColorSlot>(R"({"info":{"colortype":2,"color":20101,"color_additional":-1},"color1":5})");
    EXPECT_EQ(slot.info.color_additional, ColorInfo::kNoOwnColours);
    EXPECT_EQ(slot.info_additional, ColorInfo{}) << "a missing colour keeps the default";
    // bright is not part of the JSON form, as the exact text below shows, so it can tell whether a
    // later read touched the object.
    slot.info.bright = 3;
    // With info missing, its reader does not run and bright stays 3. With info_additional present,
    // its reader resets the fields it knows: color becomes 7, and the missing color_additional
    // becomes 0 rather than kNoOwnColours.
    slot.createFromJson(parse(R"({"info_additional":{"color":7}})"));
    EXPECT_EQ(slot.info.color, 20101);
    EXPECT_EQ(slot.info.bright, 3);
    EXPECT_EQ(slot.info_additional.color, 7);
    EXPECT_EQ(slot.info_additional.color_additional, 0u);
    // The special value goes out as -1, the form in which it was read, and not as a large unsigned
    // number.
    EXPECT_EQ(slot.info.saveToJson(), R"({"colortype":2,"color":20101,"color_additional":-1})");

    EXPECT_EQ(read<DownloadedData>(R"({"pic":1001,"updatetime":"t"})").pic, "");
}

}  // namespace
