#pragma once
// The content store: the message texts, palettes, level tables, commit texts,
// achievements, lucky pictures, robot accounts and the region lists, read once
// at start-up from the tables under res/Data/ and read-only afterwards. It
// also answers the catalogue questions about the login data and keeps the
// gift types and work frames copied from it. Lookups return copies, and a
// default record when nothing matches.
#include <map>
#include <string>
#include <vector>

#include "data/ContentRows.h"

class AssetManager {
  public:
    static AssetManager* getInstance();

    // Loads every table; a second call replaces the lists instead of adding.
    void init();
    void initConfigure() {}

    int getLanguage() const;
    void setLanguage(int language);

    // The palette entry of a colour code; the default record for an unknown
    // code, so that a damaged work file cannot reach past the table.
    PaletteData getPaletteDataByIndex(int code) const;
    int isRobot(int userId) const;
    AchievementInfo getAchievementById(const std::string& id) const;

    const std::map<int, PaletteData>& paletteByCode() const { return m_palette; }
    const std::map<int, PaletteGroup>& paletteGroups() const { return m_paletteGroups; }
    const std::map<int, std::string>& brushNames() const { return m_brushNames; }
    const std::vector<LevelUpData>& levelTable() const { return m_levels; }
    const std::vector<PaintLevelUpData>& paintLevelTable() const { return m_paintLevels; }
    const std::vector<RichLevelUpData>& richLevelTable() const { return m_richLevels; }
    const std::vector<JudgeLevelUpData>& judgeLevelTable() const { return m_judgeLevels; }
    const std::vector<LineData>& lineTable() const { return m_lines; }
    const std::vector<CommitContent>& commitTexts() const { return m_commitTexts; }
    const std::vector<AchievementInfo>& achievements() const { return m_achievements; }
    const std::vector<LuckPicBonusEnumList>& luckBonusValues() const { return m_luckBonusValues; }
    const std::vector<RobotData>& testServerRobots() const { return m_testRobots; }
    const std::vector<RobotData>& regularServerRobots() const { return m_regularRobots; }

  private:
    AssetManager() = default;

    void loadMessages();
    void loadPalette();
    void loadBrushes();
    void loadLevels();
    void loadSmallTables();
    void loadRobots();

    std::map<int, std::string> m_brushNames;
    std::vector<LevelUpData> m_levels;
    std::vector<PaintLevelUpData> m_paintLevels;
    std::vector<RichLevelUpData> m_richLevels;
    std::vector<JudgeLevelUpData> m_judgeLevels;
    std::vector<LineData> m_lines;
    std::vector<CommitContent> m_commitTexts;
    std::vector<AchievementInfo> m_achievements;
    std::vector<LuckPicBonusEnumList> m_luckBonusValues;
    std::vector<RobotData> m_testRobots;
    std::vector<RobotData> m_regularRobots;
    std::map<int, PaletteData> m_palette;
    std::map<int, PaletteGroup> m_paletteGroups;
};
