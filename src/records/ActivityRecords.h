/*
 * Declares the activity records as plain values with defaults, so a fresh record is fully
 * initialised before anything is read into it. Each JSON record passes itself as the template
 * argument to RecordReader, and to RecordWriter too if it is also written, and supplies the table
 * through a static fields(). AwardData, ActivityData and JoinActivityInfo are written as well as
 * read; the others with a table are only read. ActivityWorkListData stands apart: it has no JSON
 * form and is made from an ActivityWorkData.
 */
#pragma once
// Activities and their judging: an activity with its rules, dates and award tiers, entries with their works,
// an activity joined locally, and the answers of awards, local entries and judgements.
#include <string>
#include <vector>

#include "records/RecordFields.h"
#include "records/WorkRecords.h"

// One award tier. It can be written because ActivityData, which holds a list of tiers, is written
// too.
struct AwardData : records::RecordReader<AwardData>, records::RecordWriter<AwardData> {
    int award_id = 0;
    int range_type = 0;
    int start = 0;
    int end = 0;
    int diamond = 0;
    int exp = 0;

    // Compares member by member, so a new member takes part in equality without further work. It
    // still has to be added to fields() by hand.
    bool operator==(const AwardData&) const = default;
    static const records::RecordFields<AwardData>& fields();
};

// Needs a writer of its own because JoinActivityInfo, which is written, contains one.
struct ActivityData : records::RecordReader<ActivityData>, records::RecordWriter<ActivityData> {
    int competitionid = 0;
    int rule_judge = 0;
    int activitytype = 0;
    std::string competition_name;
    std::string title;
    std::string subtitle;
    std::string coverimage;
    std::string description;
    std::string detail;
    std::string activityurl;
    int isPkCompetition = 0;
    int rule_userlevel = 0;
    int rule_allowcolorblock = 0;
    int rule_linecolor = 0;
    int rule_local_work = 0;
    int local_work_cost = 0;
    // The six dates are held as text exactly as read, and equality compares the characters, not
    // the moments they stand for.
    std::string previewdate;
    std::string destroydate;
    std::string startdate;
    std::string enddate;
    std::string judgestart;
    std::string judgeend;
    int award_judge_count = 0;
    int award_judge_diamond = 0;
    int calculated = 0;
    int jumptooutside = 0;
    // Never empty after a read, as its reader stores at least one id, but empty in a record that
    // was only constructed. The palette and texture lists below may be empty in both cases.
    std::vector<int> rule_picids;
    std::vector<int> rule_colorpelette;
    std::vector<int> rule_texture;
    // Both text lists travel joined by "|", so no single line may contain that character.
    std::vector<std::string> rule_addition;
    std::vector<std::string> award_describe;
    // Unlike the five lists above, these are full records and are not packed into one text.
    std::vector<AwardData> awards;

    bool operator==(const ActivityData&) const = default;
    static const records::RecordFields<ActivityData>& fields();
};

// One entry of an activity's work list, with its work, as an answer carries it.
struct ActivityWorkData : records::RecordReader<ActivityWorkData> {
    int rank = 0;
    std::string activity_name;
    std::string start_time;
    std::string end_time;
    int activity_type = 0;
    int rule_judge = 0;
    // Held by value, so copying an entry copies the whole work with it.
    WorkDetaile workInfo;

    bool operator==(const ActivityWorkData&) const = default;
    static const records::RecordFields<ActivityWorkData>& fields();
};

// An entry as the hub keeps it: the work itself lives in the hub's work map under workid.
struct ActivityWorkListData {
    int rank = 0;
    std::string activity_name;
    std::string start_time;
    std::string end_time;
    int activity_type = 0;
    int rule_judge = 0;
    // The only link back to the work. The other members repeat those of ActivityWorkData.
    int workid = 0;

    // Has to be asked for, since declaring the other constructor removes the implicit default one.
    ActivityWorkListData() = default;
    // Explicit, so an entry is never turned into this shorter form, losing its work, by a silent
    // conversion.
    explicit ActivityWorkListData(const ActivityWorkData& entry);
    bool operator==(const ActivityWorkListData&) const = default;
};

// Carries a complete copy of the activity and not just its id, so its rules and dates can be read
// back without another source.
struct JoinActivityInfo : records::RecordReader<JoinActivityInfo>, records::RecordWriter<JoinActivityInfo> {
    int picid = 0;
    bool havesubmmit = false;
    ActivityData activityData;

    bool operator==(const JoinActivityInfo&) const = default;
    static const records::RecordFields<JoinActivityInfo>& fields();
};

// Read only, and separate from AwardData: this holds amounts and a status, with no range of ranks.
struct ActivityAwardData : records::RecordReader<ActivityAwardData> {
    int note_id = 0;
    int comp_id = 0;
    int award_diamond = 0;
    int award_exp = 0;
    int award_status = 0;

    bool operator==(const ActivityAwardData&) const = default;
    static const records::RecordFields<ActivityAwardData>& fields();
};

// result and diamondLeft both start at 0, so a zero alone does not show that an answer was read.
struct UseLocalWorkCost : records::RecordReader<UseLocalWorkCost> {
    int result = 0;
    int comp_id = 0;
    int diamondLeft = 0;

    bool operator==(const UseLocalWorkCost&) const = default;
    static const records::RecordFields<UseLocalWorkCost>& fields();
};

// liked and passed are ints, not bools, so values other than 0 and 1 are kept as they come.
struct JudgeImage : records::RecordReader<JudgeImage> {
    int competitionid = 0;
    int ladder_level = 0;
    int workid = 0;
    int liked = 0;
    int passed = 0;
    std::string image;

    bool operator==(const JudgeImage&) const = default;
    static const records::RecordFields<JudgeImage>& fields();
};

struct JudgeLikeData : records::RecordReader<JudgeLikeData> {
    int result = 0;
    int reward_diamond = 0;

    bool operator==(const JudgeLikeData&) const = default;
    static const records::RecordFields<JudgeLikeData>& fields();
};

// Equality depends on order: the same activities in another sequence compare as different.
struct ActivityList : records::RecordReader<ActivityList> {
    std::vector<ActivityData> activityList;

    bool operator==(const ActivityList&) const = default;
    static const records::RecordFields<ActivityList>& fields();
};

// Holds entries with their full works, not the shorter ActivityWorkListData.
struct MyActivityWorkList : records::RecordReader<MyActivityWorkList> {
    std::vector<ActivityWorkData> list;

    bool operator==(const MyActivityWorkList&) const = default;
    static const records::RecordFields<MyActivityWorkList>& fields();
};
