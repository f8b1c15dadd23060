#pragma once
// The data hub: the shared state of the running game. The login, the last
// service error, the server addresses, the caches of users and works and one
// slot for the parsed answer of nearly every request. The service client
// writes the answers; screens read them and write small pieces back. Beyond
// that it derives levels and titles and tells open screens about changes.
#include <map>
#include <string>
#include <vector>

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

    int isOnlineMode() const { return accessToken.empty() ? 0 : 1; }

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
