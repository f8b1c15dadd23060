#pragma once
// The data hub: the shared state of the running game. The login, the last
// service error, the server addresses, the caches of users and works and one
// slot for the parsed answer of nearly every request. The service client
// writes the answers; screens read them and write small pieces back. Beyond
// that it derives levels and titles and tells open screens about changes.
#include <map>
#include <string>
#include <vector>

#include "data/HubRecords.h"
#include "records/ActivityRecords.h"
#include "records/CommentRecords.h"
#include "records/GiftRecords.h"
#include "records/LadderRecords.h"
#include "records/LoginRecords.h"
#include "records/ResultRecords.h"
#include "records/RoomRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"
#include "records/WorkRecords.h"
#include "util/Colors.h"

class DataManager {
  public:
    static DataManager* getInstance();

    // --- login state ---
    bool backStage = false;
    std::string account;
    std::string accessToken;
    int userPageMode = 0;
    int userid = 0;
    int lastErrorCode = 200;
    std::string lastErrorText;
    // From the login answer's "newurllist": 0 service root, 1 websocket root,
    // 2 file root, 3 asset root.
    std::vector<std::string> serverUrls;
    // The built-in roots used while the list lacks an entry; settings, read
    // from PINTAVO_SERVICE_URL and PINTAVO_SOCKET_URL when they are set.
    std::string baseServerAddress;
    std::string baseWSAddress;
    // The user default "Debug": test-server buttons and debug texts.
    bool debug = false;

    // --- caches ---
    std::map<int, UserInfo> userMap;
    std::map<int, WorkDetaile> workMap;
    WorkDetaile currentWork;

    // --- login data and save data ---
    LoginData loginData;
    LocalAssetsUpdateInfo assetsUpdateInfo;  // the asset version and packages of the login answer
    LaunchDetail launchDetail;
    SycnData syncData;
    UserServerData userServerData;

    // --- works, comments and the message centre ---
    std::vector<int> openWorkIds;
    int newWorkCount = 0;
    alltypeworklist feedLists;
    int feedChoice = 0;
    std::vector<WorkDetaile> worksList;
    UserWorksInfo userWorks;
    WorkCommentList commentList;
    CLFFdata messageCentre;
    int followResult = 0;
    std::vector<Sampleinfo> samples;
    std::vector<Sampleinfo> adminSamples;
    std::vector<SystemNotifyData> systemNotifications;
    int newLikeMe = 0;
    int newCommentMe = 0;
    int newMyFollowWork = 0;
    int newSystemNotify = 0;
    int unreadPrivateMessages = 0;
    AlbumList workAlbums;
    std::string albumOwner;
    std::vector<int> albumIds;
    std::map<int, Albuminfo> albumMap;
    ShareData shareData;
    std::string uploadedPreviewUrl;
    UploadWorkResult uploadResult;
    // Files of the next upload by slot: 0 the 150-pixel preview, 1 the 480-pixel,
    // 2 the 640-pixel, 3 the background, 4 the work information.
    std::map<int, std::string> previewFiles;
    std::string pendingAvatarPath;
    std::string voiceFilePath;
    std::vector<QMUserid_IMUserName> imNames;

    // --- gifts ---
    GiftAll giftAll;    // the received totals of a user
    GiftAll myGiftBag;  // the own bag
    GiftData boughtGift;
    NumberData sendGiftResult;
    ResultData notifyResult;
    GetWorkGiftsResult workGifts;
    GiftLeaderboradDataList workGiftLeaderboard;
    GiftFriendDataList giftFriends;
    GiftLogList receivedGiftLog;
    GiftLogList sentGiftLog;
    GiftLogList giftNews;
    GetMySendGiftLogResult mySentGifts;
    int pendingGiftWorkId = 0;

    // --- activities, PK and leaderboards ---
    ActivityList activities;
    ActivityData currentActivity;
    // Per list type 0 to 2: the entries by activity id, and the own entry; their works are in workMap.
    std::map<int, std::vector<ActivityWorkListData>> activityWorks[3];
    std::map<int, ActivityWorkListData> ownActivityWork[3];
    std::vector<ActivityWorkListData> ownActivityWorks;
    JudgeImage judgeImage;
    JudgeLikeData judgeResult;
    UseLocalWorkCost localWorkCost;
    ActivityAwardData activityAward;
    PKInfoRows pkRows;
    PKCommentList pkComments;
    LeaderboardDataList leaderboard;
    UserLadderStats ladderStats;
    int latestLadderRound = 0;
    std::vector<LadderLog> ladderHistory;
    int relatedLadderId = 0;

    // --- rooms and friends ---
    GameDetail currentGame;
    std::vector<GameInfo> openRooms;
    GameList ownGames;
    InviteList invitations;
    int onlineTotalStep = 0;
    int onlineStartStep = 0;
    std::vector<DrawActionInfo_net> onlineActions;
    int onlineSyncScratch = 0;
    std::vector<UserInfo> gameNews[3];
    int newInviteCount = 0;
    int newApplyCount = 0;
    std::vector<UserInfo> friends;
    std::vector<UserInfo> foundUsers;
    ApplyFriendList applyFriendList;
    FriendHistoryInfo pendingFriendEvent;
    std::string lastInvitedUser;

    // --- back stage ---
    WorksCounts worksCounts;
    RankData rankData;

    int isOnlineMode() const { return accessToken.empty() ? 0 : 1; }
    int isMyGame() const;
    // The cached work, or null; valid until the entry is removed.
    WorkDetaile* getWork(int workId);
    // The own user when logged in and cached, else a placeholder.
    UserInfo GetLocalUserInfo() const;

    // --- save data: copies between the statistics, the settings and the service ---
    void DownLoginUserStatData();
    void LoadLocalStatManageDataToServerData();
    void LoadLocalSaveManageDataToServerData();
    void DownLoadAnOverridLocalData();
    // The login chain: upload the save data, send the experience earned
    // offline, then take the service's totals and enter the game.
    void UpDataAndSyncExpWhenLogin(bool openPersonalPage);

    // --- the gift bag ---
    int getGiftCountInGiftAllByIndex(int index) const;
    int getGiftTypeCountInGiftAllByType(int type) const;
    int getGiftBagCountById(int id, const GiftAll& bag) const;
    void changeGiftBagCountById(int id, GiftAll& bag, int value) const;
    int getGiftTypePaintExpInGiftAll(const GiftAll& bag) const;

    // Rebuilds the ladder history from a ladder-log answer.
    void makeLadderLog(const LadderLogList& list, int round, int count);

    // --- levels, titles and number formats ---
    int CalculatePaintLevelByExp(int value) const;
    int CalculateRichLevelByExp(int value) const;
    int CalculateJudgeLevelByExp(int value) const;
    // The taken row's position, which its caller compares to notice a level change.
    int CalculateLevel(int value) const;
    // {level, sub-level}
    std::vector<int> CalculateLevelAndInnerLevel(int value) const;
    std::string CalculatePaintLevelStringByExp(int value, bool titleOnly) const;
    std::string CalculateRichLevelStringByExp(int value, bool titleOnly) const;
    std::string CalculateJudgeLevelStringByExp(int value, bool titleOnly, int level) const;
    std::string getFullPaintLevelString(int row) const;
    std::string getFullRichLevelString(int row) const;
    std::string GetPaintLevelUrlByLevelTitle(const std::string& title) const;
    std::string GetRichLevelUrlByLevelTitle(const std::string& title, int mode) const;
    std::string GetJudgeLevelUrlByLevelTitle(const std::string& title) const;
    std::string CalculateLadderLevelStringByLevel(int level) const;
    std::string GetLadderLevelUrlByLevel(int level) const;
    std::string UseKShowNumber(int number) const;
    std::string UseYouReplaceNickname(int userId, const std::string& nickname) const;
    HSV getHsv(const Color3B& color) const;

    // --- refresh after change: each reaches the open screens it concerns ---
    void UpdateZanByWorkid(int workId);
    void UpdateCommentByWorkid(int workId);
    void UpdateGiftbyWorkid(int workId);
    void UpdateGuanming(int workId);
    void RefreshLayerAboutComment(int workId, int userId);
    void RefreshLayerAboutLike(int workId, int userId, bool liked);
    void RefreshLayerAboutGift(int workId, int userId);
    void RefreshLayerAboutFollow(int userId, int state);
    void RefreshLayerAboutPhoto(int userId);
    void UpdateUnreadPrivateMessNum(long count);

  private:
    DataManager();
};
