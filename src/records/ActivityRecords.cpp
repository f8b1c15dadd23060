/*
 * Describes how activity records map to and from JSON. Each fields() function returns one shared
 * table that pairs a record's members with their JSON form, and the record's reader or writer base
 * works from it. Most members use the plain RECORD_FIELD entry; the five rule and award lists of
 * ActivityData have their own read and write functions, since their JSON form is one joined text
 * and not an array. Those functions split the text with splitPieces on reading and put it together
 * with writeJoined on writing. Records that hold other records rely on the inner record's own
 * table.
 */
#include "records/ActivityRecords.h"

#include <string_view>

namespace {

// The activity's rule lists travel as one text each, the elements joined by "|".
constexpr char kSeparator = '|';

// Every piece between separators, empty ones included.
std::vector<std::string> splitPieces(const std::string& text) {
    // The result has one piece more than the text has separators: "1||3" gives "1", "" and "3",
    // and an empty text gives a single empty piece.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(kSeparator, start);
        // In "12|7" the first round has start 0 and end 2 and takes "12"; the second has start 3,
        // finds no separator and takes the rest, "7".
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // The check comes after the push so that the last piece is kept too.
        if (end == std::string::npos) break;
        // After a closing separator start equals the text's length. That is still a valid position
        // for find and substr, so "5|" ends with an empty piece and not with an exception.
        start = end + 1;
    }
    return pieces;
}

// The picture ids: a text without a separator is still one id, so a missing key gives [0].
template <auto Member>
void readPictureIds(ActivityData& activity, const rapidjson::Value& object, std::string_view key) {
    // Member is a pointer to member fixed at compile time. Each instantiation is therefore an
    // ordinary function whose address can stand in the field table, with no captured state.
    auto& list = activity.*Member;
    // Emptied first so that reading into a record already filled replaces the ids and does not add
    // to them.
    list.clear();
    const std::string text = records::readText(object, key);
    if (text.find(kSeparator) == std::string::npos) {
        list.push_back(records::leadingInt(text));
        return;
    }
    // Empty pieces keep their place: "3||5" gives three entries, so positions in the list match
    // positions in the text.
    for (const auto& piece : splitPieces(text)) list.push_back(records::leadingInt(piece));
}

// Palette pages and textures: only a text with a separator holds any.
template <auto Member>
void readNumberList(ActivityData& activity, const rapidjson::Value& object, std::string_view key) {
    // Works like readPictureIds except for a text without a separator, which leaves the list empty
    // here. "4|9" gives [4, 9], while "4" and a missing key both give no entries.
    auto& list = activity.*Member;
    list.clear();
    const std::string text = records::readText(object, key);
    // The list is already cleared at this point, so leaving early means "no entries" and not "keep
    // the old ones".
    if (text.find(kSeparator) == std::string::npos) return;
    for (const auto& piece : splitPieces(text)) list.push_back(records::leadingInt(piece));
}

// The same rule as readNumberList, but the pieces stay text. "a|b" gives two lines, and a text
// without a separator gives none. A line cannot itself contain "|", as it would be split there.
template <auto Member>
void readLineList(ActivityData& activity, const rapidjson::Value& object, std::string_view key) {
    auto& list = activity.*Member;
    list.clear();
    const std::string text = records::readText(object, key);
    if (text.find(kSeparator) == std::string::npos) return;
    // Assigning replaces the whole list, and empty lines between separators are kept.
    list = splitPieces(text);
}

// The counterpart of the three readers, for numbers and texts alike: [3, 5] becomes "3|5". An
// empty list is written as an empty text, so the key still gets a value.
template <auto Member>
void writeJoined(const ActivityData& activity, records::JsonWriter& writer) {
    const auto& list = activity.*Member;
    std::string text;
    for (size_t index = 0; index < list.size(); ++index) {
        // The separator goes before every element but the first. One at the end would come back
        // from splitPieces as an extra empty piece.
        if (index > 0) text += kSeparator;
        // The choice has to be made at compile time, because std::to_string has no overload for
        // std::string and the unused branch would not compile. decay_t strips the const reference
        // that indexing yields, so the comparison sees the bare element type.
        if constexpr (std::is_same_v<std::decay_t<decltype(list[index])>, std::string>) {
            text += list[index];
        } else {
            text += std::to_string(list[index]);
        }
    }
    // The length is given explicitly, so the writer does not depend on a terminating zero.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace

// The table is a function-local static: it is built on the first call, safely even if threads race
// for it, and the returned reference stays valid from then on. The other fields() functions in the
// records follow the same pattern.
const records::RecordFields<AwardData>& AwardData::fields() {
    static const records::RecordFields<AwardData> list{
        {
            RECORD_FIELD(AwardData, award_id),
            RECORD_FIELD(AwardData, range_type),
            RECORD_FIELD(AwardData, start),
            RECORD_FIELD(AwardData, end),
            RECORD_FIELD(AwardData, diamond),
            RECORD_FIELD(AwardData, exp),
        },
    };
    return list;
}

// Two lists make up this table. The first binds 32 members, the five joined lists through
// customField with their reader and writer. The second names the same 32 keys in a different
// order, for example with rule_judge after isPkCompetition and the dates near the end. Adding,
// removing or renaming a field means changing both. The awards need no custom entry, as they are
// records with a table of their own.
const records::RecordFields<ActivityData>& ActivityData::fields() {
    static const records::RecordFields<ActivityData> list{
        {
            RECORD_FIELD(ActivityData, competitionid),
            RECORD_FIELD(ActivityData, rule_judge),
            RECORD_FIELD(ActivityData, activitytype),
            RECORD_FIELD(ActivityData, competition_name),
            RECORD_FIELD(ActivityData, title),
            RECORD_FIELD(ActivityData, subtitle),
            RECORD_FIELD(ActivityData, coverimage),
            RECORD_FIELD(ActivityData, description),
            RECORD_FIELD(ActivityData, detail),
            RECORD_FIELD(ActivityData, activityurl),
            RECORD_FIELD(ActivityData, isPkCompetition),
            RECORD_FIELD(ActivityData, rule_userlevel),
            RECORD_FIELD(ActivityData, rule_allowcolorblock),
            RECORD_FIELD(ActivityData, rule_linecolor),
            RECORD_FIELD(ActivityData, rule_local_work),
            RECORD_FIELD(ActivityData, local_work_cost),
            RECORD_FIELD(ActivityData, previewdate),
            RECORD_FIELD(ActivityData, destroydate),
            RECORD_FIELD(ActivityData, startdate),
            RECORD_FIELD(ActivityData, enddate),
            RECORD_FIELD(ActivityData, judgestart),
            RECORD_FIELD(ActivityData, judgeend),
            RECORD_FIELD(ActivityData, award_judge_count),
            RECORD_FIELD(ActivityData, award_judge_diamond),
            RECORD_FIELD(ActivityData, calculated),
            RECORD_FIELD(ActivityData, jumptooutside),
            records::customField<ActivityData>("rule_picids", &readPictureIds<&ActivityData::rule_picids>,
                                               &writeJoined<&ActivityData::rule_picids>),
            records::customField<ActivityData>("rule_colorpelette",
                                               &readNumberList<&ActivityData::rule_colorpelette>,
                                               &writeJoined<&ActivityData::rule_colorpelette>),
            records::customField<ActivityData>("rule_texture", &readNumberList<&ActivityData::rule_texture>,
                                               &writeJoined<&ActivityData::rule_texture>),
            records::customField<ActivityData>("rule_addition", &readLineList<&ActivityData::rule_addition>,
                                               &writeJoined<&ActivityData::rule_addition>),
            records::customField<ActivityData>("award_describe", &readLineList<&ActivityData::award_describe>,
                                               &writeJoined<&ActivityData::award_describe>),
            RECORD_FIELD(ActivityData, awards),
        },
        {"competitionid",
         "activitytype",
         "competition_name",
         "title",
         "subtitle",
         "coverimage",
         "description",
         "detail",
         "activityurl",
         "isPkCompetition",
         "rule_judge",
         "rule_picids",
         "rule_userlevel",
         "rule_allowcolorblock",
         "rule_linecolor",
         "rule_local_work",
         "local_work_cost",
         "award_judge_count",
         "award_judge_diamond",
         "rule_addition",
         "award_describe",
         "rule_colorpelette",
         "rule_texture",
         "awards",
         "previewdate",
         "destroydate",
         "startdate",
         "enddate",
         "judgestart",
         "judgeend",
         "calculated",
         "jumptooutside"},
    };
    return list;
}

// The workInfo entry nests a whole work, which ActivityWorkListData later reduces to its id.
const records::RecordFields<ActivityWorkData>& ActivityWorkData::fields() {
    static const records::RecordFields<ActivityWorkData> list{
        {
            RECORD_FIELD(ActivityWorkData, rank),
            RECORD_FIELD(ActivityWorkData, activity_name),
            RECORD_FIELD(ActivityWorkData, start_time),
            RECORD_FIELD(ActivityWorkData, end_time),
            RECORD_FIELD(ActivityWorkData, activity_type),
            RECORD_FIELD(ActivityWorkData, rule_judge),
            RECORD_FIELD(ActivityWorkData, workInfo),
        },
    };
    return list;
}

// Copies the entry's own values but takes only workid from the nested work. The rest of workInfo
// is not kept here, so whoever needs it has to store the work before letting go of the entry.
ActivityWorkListData::ActivityWorkListData(const ActivityWorkData& entry)
    : rank(entry.rank),
      activity_name(entry.activity_name),
      start_time(entry.start_time),
      end_time(entry.end_time),
      activity_type(entry.activity_type),
      rule_judge(entry.rule_judge),
      workid(entry.workInfo.workid) {}

// The activityData entry nests the full ActivityData table, joined lists included, so a change to
// that table changes this record's JSON as well.
const records::RecordFields<JoinActivityInfo>& JoinActivityInfo::fields() {
    static const records::RecordFields<JoinActivityInfo> list{
        {
            RECORD_FIELD(JoinActivityInfo, picid),
            RECORD_FIELD(JoinActivityInfo, havesubmmit),
            RECORD_FIELD(JoinActivityInfo, activityData),
        },
    };
    return list;
}

// Five plain numbers, none of them needing a custom reader.
const records::RecordFields<ActivityAwardData>& ActivityAwardData::fields() {
    static const records::RecordFields<ActivityAwardData> list{
        {
            RECORD_FIELD(ActivityAwardData, note_id),
            RECORD_FIELD(ActivityAwardData, comp_id),
            RECORD_FIELD(ActivityAwardData, award_diamond),
            RECORD_FIELD(ActivityAwardData, award_exp),
            RECORD_FIELD(ActivityAwardData, award_status),
        },
    };
    return list;
}

// diamondLeft is taken as the answer gives it; nothing here works it out from a cost.
const records::RecordFields<UseLocalWorkCost>& UseLocalWorkCost::fields() {
    static const records::RecordFields<UseLocalWorkCost> list{
        {
            RECORD_FIELD(UseLocalWorkCost, result),
            RECORD_FIELD(UseLocalWorkCost, comp_id),
            RECORD_FIELD(UseLocalWorkCost, diamondLeft),
        },
    };
    return list;
}

// Names a work by id and its picture by text, with no nested work record as in ActivityWorkData.
const records::RecordFields<JudgeImage>& JudgeImage::fields() {
    static const records::RecordFields<JudgeImage> list{
        {
            RECORD_FIELD(JudgeImage, competitionid),
            RECORD_FIELD(JudgeImage, ladder_level),
            RECORD_FIELD(JudgeImage, workid),
            RECORD_FIELD(JudgeImage, liked),
            RECORD_FIELD(JudgeImage, passed),
            RECORD_FIELD(JudgeImage, image),
        },
    };
    return list;
}

// Holds the outcome of one judgement and its reward as two separate numbers, neither derived from
// the other.
const records::RecordFields<JudgeLikeData>& JudgeLikeData::fields() {
    static const records::RecordFields<JudgeLikeData> list{
        {
            RECORD_FIELD(JudgeLikeData, result),
            RECORD_FIELD(JudgeLikeData, reward_diamond),
        },
    };
    return list;
}

// A wrapper with a single member, needed because the activities arrive under a key of an object
// and not as a bare array.
const records::RecordFields<ActivityList>& ActivityList::fields() {
    static const records::RecordFields<ActivityList> list{
        {
            RECORD_FIELD(ActivityList, activityList),
        },
    };
    return list;
}

// Wraps the entries in the same way. The member is called list like the local table, and naming it
// together with its class keeps the two apart.
const records::RecordFields<MyActivityWorkList>& MyActivityWorkList::fields() {
    static const records::RecordFields<MyActivityWorkList> list{
        {
            RECORD_FIELD(MyActivityWorkList, list),
        },
    };
    return list;
}
