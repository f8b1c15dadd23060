/*
 * Fills the content store from the comma-separated tables under res/Data/ and answers a few
 * lookups on the result. init() drives the loading: the loaders here parse a table through
 * readTable, convert its fields by row and column, and keep the rows in member lists. The message
 * texts go in first, because the palette, brush and level loaders copy their names out of them
 * while they run. The colours also go to the shared canvas palette.
 */
#include "data/AssetManager.h"

#include <cstdlib>

#include "colouring/CanvasPalette.h"
#include "data/CsvParser.h"
#include "data/MessageIds.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr int kLevelsPerTitle = 5;

// atoi takes the leading digits: "12abc" gives 12, while a missing cell or one without a number
// gives 0 and cannot be told from a real 0.
int number(const CsvParser& table, unsigned row, unsigned column) {
    return std::atoi(table.getData(row, column).c_str());
}

bool flag(const CsvParser& table, unsigned row, unsigned column) {
    return toLower(table.getData(row, column)) == "true";
}

// The cast keeps the low eight bits: 255 stays 255 but 256 becomes 0, so the table must keep its
// channels within 0 to 255.
std::uint8_t byteOf(const CsvParser& table, unsigned row, unsigned column) {
    return static_cast<std::uint8_t>(number(table, row, column));
}

// An unreadable file gives a table without rows, so the loops over it do not run and add nothing.
CsvParser readTable(const std::string& name) {
    CsvParser table(",");
    table.openFile("res/Data/" + name);
    return table;
}

// Shared by the level tables: titleOf turns a level into a message id, and Row decides which
// fields are filled. The title is stored as text, so a later change of the messages does not reach
// it.
template <typename Row>
std::vector<Row> readLevels(const std::string& name, int (*titleOf)(int level)) {
    const CsvParser table = readTable(name);
    std::vector<Row> rows;
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        Row entry;
        entry.level = number(table, row, 0);
        entry.showNumber = number(table, row, 1);
        entry.title = getMessage(titleOf(entry.level));
        entry.innerLevel = number(table, row, 3);
        entry.exp = number(table, row, 4);
        // Only a row type with an accuracy member, here JudgeLevelUpData, reads column 5; for the
        // others this statement is discarded at compile time.
        if constexpr (requires { entry.accuracy; }) entry.accuracy = number(table, row, 5);
        rows.push_back(std::move(entry));
    }
    return rows;
}

// Five levels share a title: 1 to 5 give the base id, 6 to 10 the base plus 1. Without the - 1,
// level 5 would already take the next title.
int paintTitle(int level) {
    return msg::PaintLevelTitleBase + (level - 1) / kLevelsPerTitle;
}
int richTitle(int level) {
    return msg::RichLevelTitleBase + (level - 1) / kLevelsPerTitle;
}
int judgeTitle(int level) {
    return msg::JudgeLevelTitleBase + level;
}

std::vector<RobotData> readRobots(const std::string& name) {
    const CsvParser table = readTable(name);
    std::vector<RobotData> robots;
    for (unsigned row = 2; row < table.rowCount(); ++row) {
        robots.push_back({number(table, row, 0), number(table, row, 1), table.getData(row, 2)});
    }
    return robots;
}

}  // namespace

AssetManager* AssetManager::getInstance() {
    static AssetManager* instance = new AssetManager();
    return instance;
}

int AssetManager::getLanguage() const {
    return MessageTable::instance().language();
}

void AssetManager::setLanguage(int language) {
    MessageTable::instance().setLanguage(language);
}

// Running this again also puts the language back to 0, whatever setLanguage chose in between.
void AssetManager::init() {
    // This platform answers the system-language query with 0.
    setLanguage(0);
    loadMessages();
    loadPalette();
    loadBrushes();
    initConfigure();
    loadLevels();
    loadSmallTables();
    loadRobots();
    initCitys();
}

void AssetManager::loadMessages() {
    const CsvParser table = readTable("Message.csv");
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        MessageTable::instance().set(number(table, row, 0), table.getData(row, 2), table.getData(row, 3));
    }
}

void AssetManager::loadPalette() {
    m_palette.clear();
    m_paletteGroups.clear();
    const CsvParser table = readTable("Palette.csv");
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        PaletteData entry;
        entry.color1 = {byteOf(table, row, 1), byteOf(table, row, 2), byteOf(table, row, 3)};
        entry.color2 = {byteOf(table, row, 4), byteOf(table, row, 5), byteOf(table, row, 6)};
        entry.index = number(table, row, 0);
        entry.group = number(table, row, 8);
        entry.name = getMessage(msg::PaletteGroupNameBase + entry.group);
        entry.desc = table.getData(row, 9);
        entry.tags = split(table.getData(row, 10), "|");
        if (entry.group > 0) {
            PaletteGroup& group = m_paletteGroups[entry.group];
            group.count += 1;
            group.name = entry.name;
            group.colors.push_back(entry);
        }
        // Moved last, because the group above needs its own copy first. A code listed twice keeps
        // its last row here, while a group above 0 collects both.
        m_palette[entry.index] = std::move(entry);
    }
    // The canvas reads the colours behind the codes from its own shared table.
    CanvasPalette& canvasPalette = CanvasPalette::shared();
    canvasPalette.clear();
    for (const auto& [code, entry] : m_palette) canvasPalette.set(code, entry.color1, entry.color2);
}

void AssetManager::loadBrushes() {
    m_brushNames.clear();
    const CsvParser table = readTable("Brushes.csv");
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        // The name follows the row's position, not the code in column 0: the first data row takes
        // the base plus 1. Reordering the rows changes which name a code gets.
        m_brushNames[number(table, row, 0)] = getMessage(msg::BrushNameBase + static_cast<int>(row));
    }
}

void AssetManager::loadLevels() {
    // The same file is read twice because the two lists hold different row types; both take the
    // same columns.
    m_levels = readLevels<LevelUpData>("PaintLevelData.csv", paintTitle);
    m_paintLevels = readLevels<PaintLevelUpData>("PaintLevelData.csv", paintTitle);
    m_richLevels = readLevels<RichLevelUpData>("RichLevelData.csv", richTitle);
    m_judgeLevels = readLevels<JudgeLevelUpData>("JudgeLevelData.csv", judgeTitle);
}

void AssetManager::loadSmallTables() {
    m_lines.clear();
    const CsvParser lines = readTable("Line.csv");
    for (unsigned row = 2; row < lines.rowCount(); ++row) {
        m_lines.push_back({number(lines, row, 1), number(lines, row, 2), lines.getData(row, 3)});
    }
    m_commitTexts.clear();
    const CsvParser commits = readTable("CommitContent.csv");
    for (unsigned row = 2; row < commits.rowCount(); ++row) {
        m_commitTexts.push_back({number(commits, row, 0), number(commits, row, 1), commits.getData(row, 2)});
    }
    m_achievements.clear();
    const CsvParser achievements = readTable("Achievement.csv");
    for (unsigned row = 1; row < achievements.rowCount(); ++row) {
        AchievementInfo entry;
        entry.index = number(achievements, row, 0);
        entry.name = achievements.getData(row, 1);
        entry.achievementId = achievements.getData(row, 2);
        entry.score = number(achievements, row, 3);
        entry.isVisible = flag(achievements, row, 4);
        entry.isRepeat = flag(achievements, row, 5);
        m_achievements.push_back(std::move(entry));
    }
    loadLuckTables();
    m_luckBonusValues.clear();
    const CsvParser bonus = readTable("LuckPicBonusEnumList.csv");
    for (unsigned row = 2; row < bonus.rowCount(); ++row) {
        m_luckBonusValues.push_back(
            {number(bonus, row, 0), number(bonus, row, 1), bonus.getData(row, 2), number(bonus, row, 3)});
    }
}

void AssetManager::loadRobots() {
    m_testRobots = readRobots("TestServerRobot.csv");
    m_regularRobots = readRobots("RegularServerRobot.csv");
}

PaletteData AssetManager::getPaletteDataByIndex(int code) const {
    const auto found = m_palette.find(code);
    return found == m_palette.end() ? PaletteData() : found->second;
}

int AssetManager::isRobot(int userId) const {
    // Only the regular list is searched, so an id found just among the test robots gives 0.
    for (const RobotData& robot : m_regularRobots) {
        if (robot.userid == userId) return 1;
    }
    return 0;
}

// The first row with the id wins; an index of -1 tells the caller that none matched.
AchievementInfo AssetManager::getAchievementById(const std::string& id) const {
    for (const AchievementInfo& entry : m_achievements) {
        if (entry.achievementId == id) return entry;
    }
    AchievementInfo none;
    none.index = -1;
    return none;
}
