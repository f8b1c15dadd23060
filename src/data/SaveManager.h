#pragma once
// Owns the live local settings and the small files beside them: loads the
// settings at start-up, writes them whenever a caller asks, keeps the launch
// cover's last record, and offers the list and flag operations that several
// screens share (custom colour slots, colour-egg flags, downloaded region
// data, recent pictures, stored notices, lucky pictures, gallery slots).
#include <memory>
#include <string>
#include <vector>

#include "data/LocalSetting.h"

class SaveManager {
  public:
    static SaveManager* getInstance();

    LocalSetting setting;

    void init();
    void SaveSetting();
    void LoadSetting();
    // "LocalSetting.bin", or the robot's own file.
    std::string settingPath() const;

    void loadCoverData();
    void saveCoverData();

    // --- custom colour slots ---
    ColorSlot getCustomSlot(int slot);
    void setCustomSlot(int slot, const ColorInfo& info, int mode);

    int getDefaultShateType() const { return setting.defaultShareType; }
    void setDefaultShateType(int type);

    // --- colour-egg flags ---
    bool getBonusStatusByPic(int pic) const;
    void saveBonusStatusByPic(int pic);
    void resetBonusStatusByPic(int pic);

    // --- downloaded region data ---
    std::string getDownloadedTime(const std::string& pic) const;
    void saveDownloadedData(const std::string& pic, const std::string& time);

    // --- recent lists ---
    void setOnlineGameid(const std::string& pic, int gameid);
    int getOnlineGameid(const std::string& pic) const;
    void SaveLastInvitedUser();

    // --- stored notices ---
    void saveLocalSystemMessFetchAwardStatus(int notifyid, int status);
    void saveLocalSystemMessReadStatud(int notifyid);

    // --- lucky pictures of the day ---
    void resetTodayLuckPicByDate(std::string date);
    static bool compareDate(const std::vector<std::string>& a, const std::vector<std::string>& b);
    bool getTodayLuckPicStatusByPic(int pic) const;
    void setTodayLuckPicStatusByPic(int pic, bool value);
    int getLuckBonusEnumByRollCount(int pic, int roll) const;

    // --- tutorials and achievements ---
    void setWizardReaded(const std::string& name);
    int getWizardReadedNum() const { return static_cast<int>(setting.wizardReaded.size()); }
    void setToAchievementList(const std::string& id, float progress);
    float getProgressInAchievementList(const std::string& id) const;

    // --- gallery slots ---
    std::string getGallaryImage(int slot) const;
    // Records the picture saved into the slot and whether the work there is complete.
    void saveGallary(int slot, const std::string& pic);
    void setGallaryUsed(int slot, const PictureEvaluate& evaluation);
    void deleteGallaryUsed(int slot);
    int getGallartUsedNum() const { return static_cast<int>(setting.gallaryUsed.size()); }
    // The evaluation of the work on screen, kept by the colouring screen.
    PictureEvaluate currentEvaluation;

    // --- raw files ---
    static bool SaveFile(const std::string& path, const std::string& bytes);
    static std::string LoadFile(const std::string& path);
    // The same on a thread of their own. There is one pending request: a second one asked for
    // before the first has run is refused (false), so that neither is lost. A load fills `into`.
    static bool AsyncSave(const std::string& path, const std::string& bytes);
    static bool AsyncLoad(const std::string& path, std::shared_ptr<std::string> into);
    static bool isFileIOPending();
    static void fileIOThread();

  private:
    SaveManager() = default;
};
