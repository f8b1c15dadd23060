#pragma once
// Usage statistics and the save data exchanged with the service: counters with their gold events and
// colour-egg bonuses, the stored statistics block, the server save data and the small records it shares with
// the local settings.
#include <string>
#include <vector>

#include "records/CommentRecords.h"
#include "records/RecordFields.h"

struct GoldEvent : records::RecordReader<GoldEvent>, records::RecordWriter<GoldEvent> {
    int gold_type = 0;
    int quantity = 0;
    int gold_time = 0;

    bool operator==(const GoldEvent&) const = default;
    static const records::RecordFields<GoldEvent>& fields();
};

struct StatBonusData : records::RecordReader<StatBonusData>, records::RecordWriter<StatBonusData> {
    int image = 0;
    bool isSubmmitInBonus = false;
    bool isBreak = false;

    bool operator==(const StatBonusData&) const = default;
    static const records::RecordFields<StatBonusData>& fields();
};

struct StatInfo : records::RecordReader<StatInfo>, records::RecordWriter<StatInfo> {
    int single_game = 0;
    int multi_game = 0;
    int save_gallery = 0;
    int single_color = 0;
    int gradient_color = 0;
    int effct = 0;
    int pick = 0;
    int draw = 0;
    int undo = 0;
    int replay = 0;
    int invite = 0;
    int be_invited = 0;
    int share = 0;
    int push = 0;
    int game_count = 0;
    int draw_count = 0;
    int share_count = 0;
    int create_multigame_count = 0;
    int attention_count = 0;
    int praise_count = 0;
    int commit_pic_count_p95 = 0;
    int find_coloregg_count = 0;
    int auto_groupdraw_count = 0;
    int commit = 0;
    int start_app_count = 0;
    std::vector<GoldEvent> goldeventlist;
    std::vector<StatBonusData> stat_bonuscount;
    records::CountMap stat_palette;
    records::CountMap stat_effect;
    records::CountMap stat_singlepalette;
    records::CountMap stat_gradientpalette;
    records::CountMap stat_LineColorCountWhenSubmmit;
    records::CountMap stat_combineModeCoubt;
    records::CountMap stat_brightcount_when_iscombineMode;
    records::CountMap stat_brightcount_when_notcombineMode;
    records::CountMap stat_palettecount_when_notcombineMode;
    records::CountMap stat_brushcount_when_notcombineMode;
    records::CountMap addfriend_type;
    records::CountMap invite_type;
    records::CountMap stat_DrawMode;
    records::CountMap stat_DrawWithAutoZoom;
    records::CountMap stat_SelectColorType;
    int load_gallery = 0;

    bool operator==(const StatInfo&) const = default;
    static const records::RecordFields<StatInfo>& fields();
};

struct UserStatData : records::RecordReader<UserStatData>, records::RecordWriter<UserStatData> {
    StatInfo today;
    StatInfo history;
    int startcount = 0;
    int user_exp = 0;
    int user_level = 0;
    int user_innerlevel = 0;
    int user_golds = 0;
    int user_local_offset_exp = 0;
    bool mainLayerInit = false;
    bool firstGroupDraw = false;
    std::string last_save_date;
    records::CountMap stat_single_game_pic;
    records::CountMap stat_multi_game_pic;
    records::CountMap stat_save_gallery;
    records::CountMap stat_pic_be_praise;
    records::CountMap stat_pic_complete_perday_p95;

    // The part of the block that goes to the service: the history and two picture maps.
    std::string saveToJsonForNet() const;

    bool operator==(const UserStatData&) const = default;
    static const records::RecordFields<UserStatData>& fields();
};

struct AchievementData : records::RecordReader<AchievementData>, records::RecordWriter<AchievementData> {
    int progress = 0;
    std::string achievement_id;
    int score = 0;
    bool isVisible = false;
    bool isRepeat = false;

    bool operator==(const AchievementData&) const = default;
    static const records::RecordFields<AchievementData>& fields();
};

struct PictureEvaluate : records::RecordReader<PictureEvaluate>, records::RecordWriter<PictureEvaluate> {
    int slot = 0;
    int colorNum = 0;
    int colorTypeNum = 0;
    int effectNum = 0;
    int copyPercent = 0;
    int singleDrawPercent = 0;
    int groupDrawpercent = 0;
    std::string image;

    bool operator==(const PictureEvaluate&) const = default;
    static const records::RecordFields<PictureEvaluate>& fields();
};

struct PicBonus : records::RecordReader<PicBonus>, records::RecordWriter<PicBonus> {
    int pic = 0;
    bool hadBouns = false;

    bool operator==(const PicBonus&) const = default;
    static const records::RecordFields<PicBonus>& fields();
};

struct LuckBouns : records::RecordReader<LuckBouns>, records::RecordWriter<LuckBouns> {
    int bounsitem = 0;
    int probability = 0;

    bool operator==(const LuckBouns&) const = default;
    static const records::RecordFields<LuckBouns>& fields();
};

struct LuckPic : records::RecordReader<LuckPic>, records::RecordWriter<LuckPic> {
    int pic = 0;
    bool unHadBouns = false;
    std::string date;
    std::vector<LuckBouns> bonusList;

    bool operator==(const LuckPic&) const = default;
    static const records::RecordFields<LuckPic>& fields();
};

struct UserServerData : records::RecordReader<UserServerData>, records::RecordWriter<UserServerData> {
    StatInfo history;
    int startcount = 0;
    int user_exp = 0;
    int user_level = 0;
    int user_innerlevel = 0;
    int user_golds = 0;
    int MyPageSortType = 0;
    int defaultShareType = 0;
    std::string last_save_date;
    std::string UserAccount;
    std::vector<AchievementData> achieventList;
    std::vector<PictureEvaluate> gallaryUsed;
    std::vector<PicBonus> m_hadBonus;
    std::vector<LuckPic> m_luckPics;
    std::vector<SystemNotifyData> m_systemNotifyList;
    records::CountMap stat_single_game_pic;
    records::CountMap stat_multi_game_pic;
    records::CountMap stat_save_gallery;
    records::CountMap stat_pic_be_praise;
    records::CountMap stat_pic_commit_p95;
    records::CountMap stat_pic_complete_perday_p95;

    bool operator==(const UserServerData&) const = default;
    static const records::RecordFields<UserServerData>& fields();
};

struct SycnData : records::RecordReader<SycnData> {
    int golds = 0;
    int exp = 0;
    std::string useraccount;
    UserServerData userdata;

    bool operator==(const SycnData&) const = default;
    static const records::RecordFields<SycnData>& fields();
};
