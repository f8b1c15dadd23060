#include "records/StatRecords.h"

const records::RecordFields<GoldEvent>& GoldEvent::fields() {
    static const records::RecordFields<GoldEvent> list{
        {
            RECORD_FIELD(GoldEvent, gold_type),
            RECORD_FIELD(GoldEvent, quantity),
            RECORD_FIELD(GoldEvent, gold_time),
        },
    };
    return list;
}

const records::RecordFields<StatBonusData>& StatBonusData::fields() {
    static const records::RecordFields<StatBonusData> list{
        {
            RECORD_FIELD(StatBonusData, image),
            RECORD_FIELD(StatBonusData, isSubmmitInBonus),
            RECORD_FIELD(StatBonusData, isBreak),
        },
    };
    return list;
}

const records::RecordFields<StatInfo>& StatInfo::fields() {
    static const records::RecordFields<StatInfo> list{
        {
            RECORD_FIELD(StatInfo, single_game),
            RECORD_FIELD(StatInfo, multi_game),
            RECORD_FIELD(StatInfo, save_gallery),
            RECORD_FIELD(StatInfo, single_color),
            RECORD_FIELD(StatInfo, gradient_color),
            RECORD_FIELD(StatInfo, effct),
            RECORD_FIELD(StatInfo, pick),
            RECORD_FIELD(StatInfo, draw),
            RECORD_FIELD(StatInfo, undo),
            RECORD_FIELD(StatInfo, replay),
            RECORD_FIELD(StatInfo, invite),
            RECORD_FIELD(StatInfo, be_invited),
            RECORD_FIELD(StatInfo, share),
            RECORD_FIELD(StatInfo, push),
            RECORD_FIELD(StatInfo, game_count),
            RECORD_FIELD(StatInfo, draw_count),
            RECORD_FIELD(StatInfo, share_count),
            RECORD_FIELD(StatInfo, create_multigame_count),
            RECORD_FIELD(StatInfo, attention_count),
            RECORD_FIELD(StatInfo, praise_count),
            RECORD_FIELD(StatInfo, commit_pic_count_p95),
            RECORD_FIELD(StatInfo, find_coloregg_count),
            RECORD_FIELD(StatInfo, auto_groupdraw_count),
            RECORD_FIELD(StatInfo, commit),
            RECORD_FIELD(StatInfo, start_app_count),
            RECORD_FIELD(StatInfo, goldeventlist),
            RECORD_FIELD(StatInfo, stat_bonuscount),
            RECORD_FIELD(StatInfo, stat_palette),
            RECORD_FIELD(StatInfo, stat_effect),
            RECORD_FIELD(StatInfo, stat_singlepalette),
            RECORD_FIELD(StatInfo, stat_gradientpalette),
            RECORD_FIELD(StatInfo, stat_LineColorCountWhenSubmmit),
            RECORD_FIELD(StatInfo, stat_combineModeCoubt),
            RECORD_FIELD(StatInfo, stat_brightcount_when_iscombineMode),
            RECORD_FIELD(StatInfo, stat_brightcount_when_notcombineMode),
            RECORD_FIELD(StatInfo, stat_palettecount_when_notcombineMode),
            RECORD_FIELD(StatInfo, stat_brushcount_when_notcombineMode),
            RECORD_FIELD(StatInfo, addfriend_type),
            RECORD_FIELD(StatInfo, invite_type),
            RECORD_FIELD(StatInfo, stat_DrawMode),
            RECORD_FIELD(StatInfo, stat_DrawWithAutoZoom),
            RECORD_FIELD(StatInfo, stat_SelectColorType),
            RECORD_FIELD(StatInfo, load_gallery),
        },
        {"single_game",
         "multi_game",
         "save_gallery",
         "single_color",
         "gradient_color",
         "effct",
         "pick",
         "draw",
         "undo",
         "replay",
         "invite",
         "be_invited",
         "share",
         "push",
         "game_count",
         "draw_count",
         "share_count",
         "create_multigame_count",
         "attention_count",
         "praise_count",
         "commit_pic_count_p95",
         "find_coloregg_count",
         "auto_groupdraw_count",
         "commit",
         "start_app_count",
         "stat_bonuscount",
         "stat_palette",
         "stat_singlepalette",
         "stat_gradientpalette",
         "stat_effect",
         "stat_LineColorCountWhenSubmmit",
         "stat_combineModeCoubt",
         "stat_brightcount_when_iscombineMode",
         "stat_brightcount_when_notcombineMode",
         "stat_palettecount_when_notcombineMode",
         "stat_brushcount_when_notcombineMode",
         "addfriend_type",
         "invite_type",
         "stat_DrawMode",
         "stat_DrawWithAutoZoom",
         "stat_SelectColorType",
         "load_gallery"},
    };
    return list;
}

const records::RecordFields<UserStatData>& UserStatData::fields() {
    static const records::RecordFields<UserStatData> list{
        {
            RECORD_FIELD(UserStatData, today),
            RECORD_FIELD(UserStatData, history),
            RECORD_FIELD(UserStatData, startcount),
            RECORD_FIELD(UserStatData, user_exp),
            RECORD_FIELD(UserStatData, user_level),
            RECORD_FIELD(UserStatData, user_innerlevel),
            RECORD_FIELD(UserStatData, user_golds),
            RECORD_FIELD(UserStatData, user_local_offset_exp),
            RECORD_FIELD(UserStatData, mainLayerInit),
            RECORD_FIELD(UserStatData, firstGroupDraw),
            RECORD_FIELD(UserStatData, last_save_date),
            RECORD_FIELD(UserStatData, stat_single_game_pic),
            RECORD_FIELD(UserStatData, stat_multi_game_pic),
            RECORD_FIELD(UserStatData, stat_save_gallery),
            RECORD_FIELD(UserStatData, stat_pic_be_praise),
            RECORD_FIELD(UserStatData, stat_pic_complete_perday_p95),
        },
    };
    return list;
}

const records::RecordFields<AchievementData>& AchievementData::fields() {
    static const records::RecordFields<AchievementData> list{
        {
            RECORD_FIELD(AchievementData, progress),
            RECORD_FIELD(AchievementData, achievement_id),
            RECORD_FIELD(AchievementData, score),
            RECORD_FIELD(AchievementData, isVisible),
            RECORD_FIELD(AchievementData, isRepeat),
        },
    };
    return list;
}

const records::RecordFields<PictureEvaluate>& PictureEvaluate::fields() {
    static const records::RecordFields<PictureEvaluate> list{
        {
            RECORD_FIELD(PictureEvaluate, slot),
            RECORD_FIELD(PictureEvaluate, colorNum),
            RECORD_FIELD(PictureEvaluate, colorTypeNum),
            RECORD_FIELD(PictureEvaluate, effectNum),
            RECORD_FIELD(PictureEvaluate, copyPercent),
            RECORD_FIELD(PictureEvaluate, singleDrawPercent),
            RECORD_FIELD(PictureEvaluate, groupDrawpercent),
            RECORD_FIELD(PictureEvaluate, image),
        },
    };
    return list;
}

const records::RecordFields<PicBonus>& PicBonus::fields() {
    static const records::RecordFields<PicBonus> list{
        {
            RECORD_FIELD(PicBonus, pic),
            RECORD_FIELD(PicBonus, hadBouns),
        },
    };
    return list;
}

const records::RecordFields<LuckBouns>& LuckBouns::fields() {
    static const records::RecordFields<LuckBouns> list{
        {
            RECORD_FIELD(LuckBouns, bounsitem),
            RECORD_FIELD(LuckBouns, probability),
        },
    };
    return list;
}

const records::RecordFields<LuckPic>& LuckPic::fields() {
    static const records::RecordFields<LuckPic> list{
        {
            RECORD_FIELD(LuckPic, pic),
            RECORD_FIELD(LuckPic, unHadBouns),
            RECORD_FIELD(LuckPic, date),
            RECORD_FIELD(LuckPic, bonusList),
        },
    };
    return list;
}

const records::RecordFields<UserServerData>& UserServerData::fields() {
    static const records::RecordFields<UserServerData> list{
        {
            RECORD_FIELD(UserServerData, history),
            RECORD_FIELD(UserServerData, startcount),
            RECORD_FIELD(UserServerData, user_exp),
            RECORD_FIELD(UserServerData, user_level),
            RECORD_FIELD(UserServerData, user_innerlevel),
            RECORD_FIELD(UserServerData, user_golds),
            RECORD_FIELD(UserServerData, MyPageSortType),
            RECORD_FIELD(UserServerData, defaultShareType),
            RECORD_FIELD(UserServerData, last_save_date),
            RECORD_FIELD(UserServerData, UserAccount),
            RECORD_FIELD(UserServerData, achieventList),
            RECORD_FIELD(UserServerData, gallaryUsed),
            RECORD_FIELD(UserServerData, m_hadBonus),
            RECORD_FIELD(UserServerData, m_luckPics),
            RECORD_FIELD(UserServerData, m_systemNotifyList),
            RECORD_FIELD(UserServerData, stat_single_game_pic),
            RECORD_FIELD(UserServerData, stat_multi_game_pic),
            RECORD_FIELD(UserServerData, stat_save_gallery),
            RECORD_FIELD(UserServerData, stat_pic_be_praise),
            RECORD_FIELD(UserServerData, stat_pic_commit_p95),
            RECORD_FIELD(UserServerData, stat_pic_complete_perday_p95),
        },
    };
    return list;
}

const records::RecordFields<SycnData>& SycnData::fields() {
    static const records::RecordFields<SycnData> list{
        {
            RECORD_FIELD(SycnData, golds),
            RECORD_FIELD(SycnData, exp),
            RECORD_FIELD(SycnData, useraccount),
            RECORD_FIELD(SycnData, userdata),
        },
    };
    return list;
}

std::string UserStatData::saveToJsonForNet() const {
    static const records::RecordFields<UserStatData> upload{
        {
            RECORD_FIELD(UserStatData, history),
            RECORD_FIELD(UserStatData, stat_single_game_pic),
            RECORD_FIELD(UserStatData, stat_multi_game_pic),
        },
    };
    rapidjson::StringBuffer buffer;
    records::JsonWriter writer(buffer);
    upload.write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}
