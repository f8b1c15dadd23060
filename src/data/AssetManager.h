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
#include "records/ColorInfo.h"
#include "records/LoginRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"

// Larger count first; the order among equal counts is not fixed.
bool cmp(const std::pair<ColorInfo, int>& a, const std::pair<ColorInfo, int>& b);
// The map's pairs, most counted first.
void sortMapByValue(const std::map<ColorInfo, int>& counts, std::vector<std::pair<ColorInfo, int>>& out);

class BaseLayer;
namespace engine::ui {
class ImageView;
class Widget;
}  // namespace engine::ui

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

    // --- catalogue lookups on the login data ---
    int isCatelogVisible(const CatelogServerData& catalogue) const;
    std::vector<CatelogServerData> getTopCatelogList() const;
    std::vector<CatelogServerData> getSubCatelogList(const CatelogServerData& catalogue) const;
    std::vector<PictureServerData> getSubPictureList(const CatelogServerData& catalogue,
                                                     bool onlyWithDrawData) const;
    PictureServerData getPictureData(const std::string& picid) const;
    int getPictureByName(const std::string& name) const;
    std::vector<int> getBonusVecotrByPic(int picid) const;
    // 1 when the current colouring completes every bonus step of the picture, else 0.
    int calculateBouusStatusByPicId(int picid) const;
    std::string getCommitContentByPicture(int picid) const;
    // Whether the region data of a picture is on the phone.
    static bool drawDataExists(const std::string& picid);

    // --- gift types and work frames, copied from the login data ---
    void syncGiftTypeDetail();
    std::vector<GiftData> getGiftTypeDetail(int type) const;
    GiftData getGiftDetailByGiftId(int id) const;
    const std::vector<GiftData>& giftTypes() const { return m_giftTypes; }
    void syncWorkFramInfo();
    FrameInfo getWorkFramebyId(int id) const;
    const std::vector<FrameInfo>& workFrames() const { return m_workFrames; }
    // Shows a work frame in an image view through the screen's image loader: kind 0 its small
    // image, kind 1 its large one at the frame's size. An unknown id shows frame 0.
    void setWorkFrameType(engine::ui::ImageView* view, int frameId, int kind, BaseLayer* layer) const;
    // A switch button's images: kind 0 shows "Image_on" for state 1 or 3 and "Image_off" for 0 or 2;
    // kind 1 shows "Image_left" for state 1 and "Image_right" for 0, hiding the other image.
    static void setButtonStatus(engine::ui::Widget* button, int state, int kind);
    static FrameInfo FindWorkFramebyIndex(const std::vector<FrameInfo>& frames, int index);
    static std::vector<FrameInfo> sortWorkFramebyIndex(const std::vector<FrameInfo>& frames);
    // The push flags of the service into the settings: bit 0 followers, 1 comments, 2 gifts.
    void syncPushData(int flags);

    // --- the cached login data, "LoginData.bin" ---
    void savePictureData();
    void loadPictureData();

    // --- places ---
    std::vector<CityInfo> getCityList(const std::string& province) const;
    std::map<std::string, ProvinceInfo> getProvinceList() const { return m_provinces; }
    void initCitys();

    // --- region statistics of opened pictures ---
    std::map<std::string, std::map<int, IndexData>> indexUsage;
    std::map<std::string, int> regionCount;
    std::map<std::string, std::vector<ColorInfo>> recommendColors;
    void initIndexUsageForPic(const std::string&) {}
    // The asset-update storage folder followed by a picture's pack name; the
    // picture table is never loaded, so the folder alone.
    std::string getPackPath(const std::string& name) const {
        return packFolder() + getPicture(name).packName;
    }
    static std::string packFolder();

    // --- the developer picture table and small lookups ---
    // The developer tools below fill these and write them out as tables; the game itself only
    // reads what an opened picture adds.
    std::map<std::string, std::vector<std::pair<ColorInfo, int>>> sampleColorUsage;
    std::map<int, std::vector<PictureInfoData>> picturesByCatalogue;
    // Reads "res/Data/Picture.csv"; rows of the kind "test" are left out.
    void initPicture();
    // The region statistics of every picture from the binary table, else from the CSV table,
    // which is then written out in the binary form.
    void initIndexUsage(const std::string& binaryTable = kIndexUsageTable,
                        const std::string& textTable = "res/Data/IndexUsage.csv");
    // 1 when the table was read; 0 (nothing changed) when it is missing or is no such table.
    int loadIndexUsageBin(const std::string& table = kIndexUsageTable);
    // Write into the writable folder: every picture's statistics under the resource name, one
    // picture's as "IndexUsage.bin". A file that cannot be written is skipped.
    void saveIndexUsageBin() const;
    void saveSingleIndexUsageBin(const std::string& picid) const;
    // Reads "res/Data/Recommend.csv" and orders each picture's colours by hue, largest first.
    void initRecommend(const std::string& table = "res/Data/Recommend.csv");
    // The statistics and the five recommended colours of a picture from its sample colouring.
    void parseSampleCanvas(const std::string& picid);
    // Prepares every picture of the picture table and takes its statistics.
    void ProcessData();
    // Prepares one picture and writes its working image and its packed index image.
    void ProcessImage(const std::string& picid, const std::string& outputPath);
    // The statistics of every picture of the picture table, written as "Recommend.csv" and
    // "IndexUsage.csv" into the writable folder.
    void ProcessRecommend();
    void fixAllCanvas();
    void fixAllGroup();
    // Whether a picture is in the catalogue of pictures that may be submitted without limit.
    bool isUnLimitCommitPic(int picid) const;
    static constexpr const char* kIndexUsageTable = "res/Data/IndexUsage.bin";

    PictureInfoData getPicture(const std::string& name) const;
    std::string getPictureNameById(const std::string& name) const;
    static Color3B getCatelogColorByIndex(int index);
    int getAchievementTotalScore() const;
    int getAchievementCurScore() const;

    const std::vector<TodayLuckPic>& luckPictures() const { return m_luckPictures; }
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
    // The ids of the picture table, catalogues in ascending order, catalogues 0 and below left out.
    std::vector<std::string> developerPictureIds() const;

    void loadMessages();
    void loadPalette();
    void loadBrushes();
    void loadLevels();
    void loadSmallTables();
    void loadRobots();
    void loadLuckTables();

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
    std::vector<TodayLuckPic> m_luckPictures;
    std::vector<GiftData> m_giftTypes;
    std::vector<FrameInfo> m_workFrames;
    std::map<std::string, CountryInfo> m_countries;
    std::map<std::string, ProvinceInfo> m_provinces;
};
