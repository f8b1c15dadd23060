#pragma once
// The rows of the content tables under res/Data/, as the content store keeps
// them. Integers are read with atoi, so an empty field reads as 0.
#include <string>
#include <vector>

#include "records/StatRecords.h"
#include "util/Colors.h"

struct PaletteData {
    Color3B color1;                 // the first colour
    Color3B color2;                 // differs from color1 for a two-colour gradient
    int index = -1;                 // the colour code: group x 100 + position
    int group = -1;                 // 0 or below: in no palette page
    std::string name;               // the group's name
    std::string desc;               // column 9
    std::vector<std::string> tags;  // column 10, cut at "|"

    bool isGradient() const { return !(color1 == color2); }
};

struct PaletteGroup {
    int count = 0;
    std::string name;
    std::vector<PaletteData> colors;  // in table order
};

// One row of a level table; a row's threshold is the value at which it is left.
struct PaintLevelUpData {
    int level = 0;
    int showNumber = 0;  // shown by the painting-level screen
    std::string title;
    int innerLevel = 0;
    int exp = 0;
};

using RichLevelUpData = PaintLevelUpData;

struct LevelUpData : PaintLevelUpData {
    int gold = 0;  // no table column: always 0
};

struct JudgeLevelUpData : PaintLevelUpData {
    int accuracy = 0;  // the required judging accuracy in percent
};

struct LineData {
    int first = 0;
    int second = 0;
    std::string text;
};

struct CommitContent {
    int index = 0;
    int picid = 0;
    std::string text;
};

struct AchievementInfo {
    int index = -1;
    std::string name;
    std::string achievementId;
    int score = 0;
    bool isVisible = false;
    bool isRepeat = false;
};

struct LuckPicBonusEnumList {
    int item = 0;
    int value = 0;
    std::string name;
    int kind = 0;
};

struct RobotData {
    int index = 0;
    int userid = 0;
    std::string name;
};

// A lucky picture of a day, from the lucky-picture table.
struct TodayLuckPic {
    int index = 0;
    std::string date;  // year/month/day
    int picid = 0;
    std::vector<LuckBouns> bonusList;
    int state = 0;
};

// The statistics of one region of a picture.
struct IndexData {
    int total = 0;  // regions of the picture
    int count = 0;  // pixels of the region
    int x = 0;
    int y = 0;  // counted from the bottom of the index image
};

// A row of the developer picture table; the running game never loads that
// table, so lookups give the default record.
struct PictureInfoData {
    std::string name;  // the picture id
    std::string title;
    std::string catalogueName;
    std::string text16;
    std::string text20;
    int catalogueId = 0;
    int number7 = 0;
    int number9 = 0;
    int number10 = 0;
    int unused = 0;
    bool flag8 = false;
    bool unusedFlags[4] = {false, false, false, false};
    bool flag15 = false;
    std::string packName;
    float scale = 1.0f;
};
