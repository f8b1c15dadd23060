#pragma once
// Counts what the user does (games, fills and the colours and tools used,
// undos, replays, shares, likes, follows, submissions) per day and for all
// time, stores the counters in "Stat.bin" after every change and reports
// achievement progress. It also carries the experience, level and gold, the
// friend request history and the record of installed asset packages.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "records/ColorInfo.h"
#include "records/LoginRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"

struct Milestones;

class UserStatManager {
  public:
    static UserStatManager* getInstance();

    int currentLevel = 1;
    UserStatData stat_data;
    std::vector<FriendHistoryInfo> friendHistory;  // newest first
    LocalAssetsUpdateInfo installedAssets;
    int addFriendType = 0;
    int inviteType = 0;
    // How the current colour was chosen: 3 palette or brush panel, 1 or 2 recent colours.
    int colorChoiceType = 3;

    void LoadUserStatInfo();
    void SaveUserstatInfo();
    std::string statPath() const;

    // --- counting; each rolls the day over first and saves ---
    int StatStartCount();
    // mode 1 is a group fill; 0 when the fill changes nothing.
    int StatPaintInfo(const ColorInfo& newColor, const ColorInfo& oldColor, int mode);
    int StatPaintSingleGame();
    int StatPaintMultiGame();
    int StatPaintSaveGallery();
    int StatPaintPick();
    int StatPaintUndo();
    int StatPaintReplay();
    int StatPaintShare();
    int StatPaintInvite();
    int StatPaintBeInvite();
    int StatPaintPush();
    int StatCreateMultigameCount();
    int StatPraiseCount();
    int StatCommitPicCount();
    bool StatFirstCommit();
    int StatFindColorEggCount();
    int StatAttentionCount(bool follow);
    int StatBonusDataCount(const StatBonusData& record);
    int StatLineColorCountWhenSubmmit();
    int StatCompletePicCount(int pic);
    int calculateFirstGroupDrawFlag(int region);
    bool getAchievement48Progress();
    bool getAchievement13Progress() const;
    bool getAchievement14Progress() const;
    int getBePraiseCount() const;
    int calculateMainLayerInitFlag(const std::string&) { return 0; }

    // --- experience, levels and gold ---
    int LevelConvert(int gain);
    // Sends the experience earned since the last confirmation that is not on its way yet.
    void localExpSyncServerExp();
    // The service confirmed the oldest sync still on its way.
    void localExpSyncServerExpSuccessCallback();
    // The oldest sync failed: its amount goes out again with the next one.
    void localExpSyncServerExpFailureCallback();
    void levelUpAction();
    void updateGoldsInAllLayer();
    void calculateTodayLuckPicBonus(int type, int amount);
    // The login chain's sync of what was earned offline: on success the amount
    // sent leaves the offset and `then` runs; on failure `otherwise` runs.
    void syncOfflineExperience(std::function<void()> then, std::function<void()> otherwise);
    // Experience on its way to the service and not yet confirmed.
    int experienceInFlight() const { return m_inFlightTotal; }

    // --- friend request history, "FriendHistory.bin" ---
    void LogFriendHistory(const FriendHistoryInfo& entry);
    void ChechAndRemoveWatingEvent();
    void SaveFriendHistory();
    void LoadFriendHistory() {}

    void LoadLocalAssetsUpdateInfo() {}
    void SaveLocalAssetsUpdateInfo() {}

    // The colour choice of group fills is watched for the first-group-use tip.
    std::set<int> watchedGroup;
    std::vector<int> filledInGroup;

  private:
    UserStatManager();
    int countGame(records::CountMap UserStatData::*perPicture, int StatInfo::*counter);
    int countWithMilestones(int StatInfo::*counter, const Milestones& milestones);
    void rollDayOver();
    bool finish();
    int currentPictureNumber() const;
    void sendSync(int amount);

    std::deque<int> m_inFlight;
    int m_inFlightTotal = 0;
};
