#pragma once
// Everything the game remembers on the phone between runs apart from works,
// statistics and caches: the device account, recent colours and pictures,
// gallery slots, custom colour slots, per-picture flags, stored notices, the
// colouring options and first-use marks. One JSON document, owned by the
// save-file manager; screens change it in place and then ask it to save.
#include <optional>
#include <string>
#include <vector>

#include "records/ActivityRecords.h"
#include "records/ColorInfo.h"
#include "records/CommentRecords.h"
#include "records/GiftRecords.h"
#include "records/LocalRecords.h"
#include "records/RoomRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"

struct LocalSetting : records::RecordReader<LocalSetting>, records::RecordWriter<LocalSetting> {
    std::string UserAccount;
    std::vector<RecentDrawData> recentDraw;
    std::vector<UserInfo> recentInvite;
    std::vector<ColorInfo> recentColor;
    std::vector<GalleryData> gallarys;
    std::vector<std::string> myOnlineGameID;
    std::vector<std::string> wizardReaded;
    std::vector<AchievementData> achieventList;
    std::vector<PictureEvaluate> gallaryUsed;
    std::vector<PicBonus> m_hadBonus;
    std::vector<SystemNotifyData> m_systemNotifyList;
    std::vector<DownloadedData> m_downloadedData;
    std::vector<JoinActivityInfo> m_myActivityWork;
    std::vector<LuckPic> m_luckPics;
    std::vector<GiftLog> m_GiftLogs;
    std::vector<ColorSlot> m_customSlot;
    bool showmessagebox = false;
    bool bAutoSave = true;
    int AutoSaveSteps = 20;
    int groupmode = 0;
    int activitygroupmode = 0;
    bool autoZoomFlag = false;
    bool combineMode = true;
    int samplePicCount = 0;
    int lastUploadWorkTime = 0;
    int MyPageSortType = 0;
    int defaultShareType = 0;
    int isGetNewCommon = 1;
    int isGetNewAttntion = 1;
    int isGetNewGift = 1;
    std::string bindname;
    int unreadSystemMess = 0;
    bool isLookedUSubmmitUserpic = false;
    bool isUsedCustomPalatte = false;
    bool isUsedAlbum = false;
    bool isUsedCustomColor = false;
    bool isUsedFullscreenBrush = false;
    bool isUsedSlideMode = false;
    std::string signDate;
    std::string signDoneDate;

    // Reads a stored text: a text without "bAutoSave" predates the auto-save
    // options and gets their defaults. Nothing when the text does not parse
    // as an object.
    static std::optional<LocalSetting> fromStoredText(std::string text);

    static const records::RecordFields<LocalSetting>& fields();
};
