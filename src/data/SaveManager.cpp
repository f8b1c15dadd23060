#include "data/SaveManager.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "colouring/DrawManager.h"
#include "data/Achievements.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/UserStatManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "util/Files.h"
#include "util/Json.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr char kSettingFile[] = "LocalSetting.bin";
constexpr char kRobotSettingPrefix[] = "LocalSetting_R_";
constexpr char kCoverFile[] = "Cover.bin";
constexpr char kDamagedSuffix[] = ".damaged";
constexpr int kCustomSlots = 8;
constexpr int kLargeRegionPixels = 20;
constexpr float kCompletePercent = 95.0f;
constexpr int kMaxRoll = 100;

struct DefaultSlot {
    Color3B a;
    Color3B b;
    int colortype;
};

constexpr DefaultSlot kDefaultSlots[kCustomSlots] = {
    {{255, 64, 64}, {100, 0, 0}, 0},    {{64, 64, 255}, {0, 0, 100}, 0},
    {{255, 255, 64}, {100, 100, 0}, 0}, {{64, 255, 64}, {0, 100, 0}, 0},
    {{220, 220, 220}, {64, 64, 64}, 1}, {{32, 64, 220}, {220, 220, 220}, 1},
    {{255, 255, 255}, {255, 0, 0}, 1},  {{255, 255, 0}, {0, 255, 0}, 1},
};

ColorSlot defaultSlot(int index) {
    const DefaultSlot& source = kDefaultSlots[index];
    ColorInfo both;
    both.setColor3B(source.a, source.b);
    ColorSlot slot;
    slot.info.setColor3B(source.a, source.colortype == 0 ? source.a : source.b);
    slot.color1 = static_cast<int>(both.getColorInt(1));
    slot.color2 = static_cast<int>(both.getColorInt(2));
    slot.colortype = source.colortype;
    return slot;
}

void writeOrLog(const std::string& path, const std::string& text) {
    const engine::IoStatus status = engine::replaceFile(path, text);
    if (!status) engine::logError("{}", status.error());
}

}  // namespace

SaveManager* SaveManager::getInstance() {
    static SaveManager* instance = new SaveManager();
    return instance;
}

void SaveManager::init() {
    LoadSetting();
    DataManager::getInstance()->LoadLocalSaveManageDataToServerData();
}

std::string SaveManager::settingPath() const {
    const int userId = DataManager::getInstance()->userid;
    if (AssetManager::getInstance()->isRobot(userId)) {
        return engine::writablePath() + kRobotSettingPrefix + to_string(userId) + ".bin";
    }
    return engine::writablePath() + kSettingFile;
}

void SaveManager::SaveSetting() {
    writeOrLog(settingPath(), setting.saveToJson());
}

void SaveManager::LoadSetting() {
    const std::string path = settingPath();
    if (AssetManager::getInstance()->isRobot(DataManager::getInstance()->userid) &&
        !engine::fileExists(path)) {
        setting.m_myActivityWork.clear();
        SaveSetting();
    }
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return;
    std::optional<LocalSetting> loaded = LocalSetting::fromStoredText(*text);
    if (!loaded) {
        // The file holds the device account: keep it aside rather than let the
        // next save overwrite it, and go on with the settings in memory.
        engine::logError("settings file {} does not parse; kept as {}{}", path, path, kDamagedSuffix);
        std::rename(path.c_str(), (path + kDamagedSuffix).c_str());
        return;
    }
    setting = std::move(*loaded);
}

void SaveManager::loadCoverData() {
    LaunchDetail detail;
    const std::optional<std::string> text = readWholeFile(engine::writablePath() + kCoverFile);
    if (text) {
        rapidjson::Document document;
        parseJson(document, *text);
        detail.createFromJson(document);
    } else {
        detail.ownernickname = getMessage(msg::DefaultCoverOwner);
        detail.mdesc = getMessage(msg::DefaultCoverDescription);
        detail.covercorlor = -1;
    }
    DataManager::getInstance()->launchDetail = std::move(detail);
}

void SaveManager::saveCoverData() {
    writeOrLog(engine::writablePath() + kCoverFile, DataManager::getInstance()->launchDetail.saveToJson());
}

ColorSlot SaveManager::getCustomSlot(int slot) {
    if (slot >= static_cast<int>(setting.m_customSlot.size())) {
        for (int index = static_cast<int>(setting.m_customSlot.size()); index < kCustomSlots; ++index) {
            setting.m_customSlot.push_back(defaultSlot(index));
        }
    }
    if (slot < 0 || slot >= static_cast<int>(setting.m_customSlot.size())) return ColorSlot();
    return setting.m_customSlot[slot];
}

void SaveManager::setCustomSlot(int slot, const ColorInfo& info, int mode) {
    if (slot < 0 || slot >= static_cast<int>(setting.m_customSlot.size())) return;
    ColorSlot& target = setting.m_customSlot[slot];
    target.info = info;
    target.color1 = static_cast<int>(info.getColorInt(1));
    target.colortype = mode;
    if (mode == 1) target.color2 = static_cast<int>(info.getColorInt(2));
}

void SaveManager::setDefaultShateType(int type) {
    setting.defaultShareType = type;
    SaveSetting();
}

bool SaveManager::getBonusStatusByPic(int pic) const {
    for (const PicBonus& entry : setting.m_hadBonus) {
        if (entry.pic == pic) return entry.hadBouns;
    }
    return false;
}

void SaveManager::saveBonusStatusByPic(int pic) {
    auto found = std::find_if(setting.m_hadBonus.begin(), setting.m_hadBonus.end(),
                              [&](const PicBonus& entry) { return entry.pic == pic; });
    if (found != setting.m_hadBonus.end()) {
        found->hadBouns = true;
    } else {
        PicBonus entry;
        entry.pic = pic;
        entry.hadBouns = true;
        setting.m_hadBonus.push_back(entry);
    }
    SaveSetting();
}

void SaveManager::resetBonusStatusByPic(int pic) {
    bool found = false;
    for (PicBonus& entry : setting.m_hadBonus) {
        if (entry.pic != pic) continue;
        entry.hadBouns = false;
        found = true;
    }
    if (found) SaveSetting();
}

std::string SaveManager::getDownloadedTime(const std::string& pic) const {
    for (const DownloadedData& entry : setting.m_downloadedData) {
        if (entry.pic == pic) return entry.updatetime;
    }
    return std::string();
}

void SaveManager::saveDownloadedData(const std::string& pic, const std::string& time) {
    auto found = std::find_if(setting.m_downloadedData.begin(), setting.m_downloadedData.end(),
                              [&](const DownloadedData& entry) { return entry.pic == pic; });
    if (found != setting.m_downloadedData.end()) {
        found->updatetime = time;
    } else {
        DownloadedData entry;
        entry.pic = pic;
        entry.updatetime = time;
        setting.m_downloadedData.push_back(entry);
    }
    SaveSetting();
}

void SaveManager::setOnlineGameid(const std::string& pic, int gameid) {
    // Only pictures coloured alone count as recent: not those of an online room or an activity.
    const DrawManager& manager = DrawManager::getInstance();
    if (manager.inActivity || manager.isOnline()) return;
    auto& recent = setting.recentDraw;
    const auto found = std::find_if(recent.begin(), recent.end(),
                                    [&](const RecentDrawData& entry) { return entry.image == pic; });
    if (found != recent.end()) recent.erase(found);
    RecentDrawData entry;
    entry.image = pic;
    entry.gameid = gameid;
    recent.push_back(entry);
    SaveSetting();
}

int SaveManager::getOnlineGameid(const std::string& pic) const {
    for (const RecentDrawData& entry : setting.recentDraw) {
        if (entry.image == pic) return entry.gameid;
    }
    return 0;
}

void SaveManager::SaveLastInvitedUser() {
    DataManager& hub = *DataManager::getInstance();
    const auto user = hub.userMap.find(std::atoi(hub.lastInvitedUser.c_str()));
    if (user == hub.userMap.end()) return;
    auto& recent = setting.recentInvite;
    const auto found = std::find_if(recent.begin(), recent.end(), [&](const UserInfo& entry) {
        return entry.userid == user->second.userid;
    });
    if (found != recent.end()) recent.erase(found);
    recent.push_back(user->second);
}

void SaveManager::saveLocalSystemMessFetchAwardStatus(int notifyid, int status) {
    for (SystemNotifyData& notice : setting.m_systemNotifyList) {
        if (notice.notifyid != notifyid) continue;
        notice.award_status = status;
        SaveSetting();
        return;
    }
}

void SaveManager::saveLocalSystemMessReadStatud(int notifyid) {
    for (SystemNotifyData& notice : setting.m_systemNotifyList) {
        if (notice.notifyid != notifyid) continue;
        notice.read = 1;
        SaveSetting();
        return;
    }
}

void SaveManager::resetTodayLuckPicByDate(std::string date) {
    string_replace(date, "-", "/");
    const std::vector<std::string> today = split(date, "/");
    setting.m_luckPics.clear();
    for (const TodayLuckPic& row : AssetManager::getInstance()->luckPictures()) {
        if (!compareDate(split(row.date, "/"), today)) continue;
        LuckPic entry;
        entry.pic = row.picid;
        entry.date = row.date;
        entry.bonusList = row.bonusList;
        entry.unHadBouns = true;
        setting.m_luckPics.push_back(std::move(entry));
    }
    SaveSetting();
}

bool SaveManager::compareDate(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != 3 || b.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (std::atoi(a[i].c_str()) != std::atoi(b[i].c_str())) return false;
    }
    return true;
}

bool SaveManager::getTodayLuckPicStatusByPic(int pic) const {
    for (const LuckPic& entry : setting.m_luckPics) {
        if (entry.pic == pic) return entry.unHadBouns;
    }
    return false;
}

void SaveManager::setTodayLuckPicStatusByPic(int pic, bool value) {
    bool changed = false;
    for (LuckPic& entry : setting.m_luckPics) {
        if (entry.pic != pic) continue;
        entry.unHadBouns = value;
        changed = true;
    }
    if (changed) SaveSetting();
}

int SaveManager::getLuckBonusEnumByRollCount(int pic, int roll) const {
    if (roll < 0 || roll > kMaxRoll) return 0;
    for (const LuckPic& entry : setting.m_luckPics) {
        if (entry.pic != pic || entry.bonusList.empty()) continue;
        int sum = 0;
        for (const LuckBouns& bonus : entry.bonusList) {
            sum += bonus.probability;
            if (sum >= roll) return bonus.bounsitem;
        }
        return 0;
    }
    return 0;
}

void SaveManager::setWizardReaded(const std::string& name) {
    auto& names = setting.wizardReaded;
    if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    SaveSetting();
}

void SaveManager::setToAchievementList(const std::string& id, float progress) {
    const int value = static_cast<int>(progress);
    for (AchievementData& entry : setting.achieventList) {
        if (entry.achievement_id != id) continue;
        if (entry.progress != value) {
            entry.progress = value;
            SaveSetting();
        }
        return;
    }
    const AchievementInfo row = AssetManager::getInstance()->getAchievementById(id);
    AchievementData entry;
    entry.achievement_id = id;
    entry.progress = value;
    entry.score = row.score;
    entry.isVisible = row.isVisible;
    entry.isRepeat = row.isRepeat;
    setting.achieventList.push_back(entry);
    SaveSetting();
}

float SaveManager::getProgressInAchievementList(const std::string& id) const {
    for (const AchievementData& entry : setting.achieventList) {
        if (entry.achievement_id == id) return static_cast<float>(entry.progress);
    }
    return 0.0f;
}

std::string SaveManager::getGallaryImage(int slot) const {
    for (const GalleryData& entry : setting.gallarys) {
        if (entry.slot == slot) return entry.image;
    }
    return std::string();
}

void SaveManager::saveGallary(int slot, const std::string& pic) {
    auto found = std::find_if(setting.gallarys.begin(), setting.gallarys.end(),
                              [&](const GalleryData& entry) { return entry.slot == slot; });
    if (found != setting.gallarys.end()) {
        found->image = pic;
    } else {
        GalleryData entry;
        entry.slot = slot;
        entry.image = pic;
        setting.gallarys.push_back(entry);
    }
    SaveSetting();

    int coloured = 0;
    for (const auto& [region, colour] : DrawManager::getInstance().engine().canvas()) {
        if (colour.color != kColorNone) ++coloured;
    }
    int large = 0;
    const auto& usage = AssetManager::getInstance()->indexUsage;
    const auto regions = usage.find(DrawManager::getInstance().pictureId());
    if (regions != usage.end()) {
        for (const auto& [region, data] : regions->second) {
            if (data.count >= kLargeRegionPixels) ++large;
        }
    }
    const bool complete =
        large == 0 ? coloured > 0 : static_cast<float>(coloured * 100.0 / large) >= kCompletePercent;
    if (complete) {
        setGallaryUsed(slot, currentEvaluation);
        UserStatManager::getInstance()->StatCompletePicCount(std::atoi(pic.c_str()));
        reportAchievement(18, 1.0f);
    } else {
        deleteGallaryUsed(slot);
    }
    const int used = getGallartUsedNum();
    if (used >= 1 && used <= 10) {
        reportAchievement(19, used * 0.1f);
        reportAchievement(20, used * 0.05f);
    } else if (used >= 11 && used <= 20) {
        reportAchievement(20, used * 0.05f);
    }
}

void SaveManager::setGallaryUsed(int slot, const PictureEvaluate& evaluation) {
    for (PictureEvaluate& entry : setting.gallaryUsed) {
        if (entry.slot != slot) continue;
        const std::string image = entry.image;
        entry = evaluation;
        entry.slot = slot;
        entry.image = image;
        SaveSetting();
        return;
    }
    PictureEvaluate entry = evaluation;
    entry.slot = slot;
    setting.gallaryUsed.push_back(entry);
    SaveSetting();
}

void SaveManager::deleteGallaryUsed(int slot) {
    auto& used = setting.gallaryUsed;
    const auto found = std::find_if(used.begin(), used.end(),
                                    [&](const PictureEvaluate& entry) { return entry.slot == slot; });
    if (found != used.end()) used.erase(found);
}

bool SaveManager::SaveFile(const std::string& path, const std::string& bytes) {
    return engine::replaceFile(path, bytes).ok();
}

std::string SaveManager::LoadFile(const std::string& path) {
    return readWholeFile(path).value_or(std::string());
}

namespace {

enum class FileIOKind { None = 0, Save = 1, Load = 2 };

struct PendingFileIO {
    FileIOKind kind = FileIOKind::None;
    std::string path;
    std::string bytes;
    std::shared_ptr<std::string> into;
};

std::mutex fileIOMutex;
PendingFileIO pendingFileIO;

bool startFileIO(PendingFileIO request) {
    {
        const std::lock_guard lock(fileIOMutex);
        if (pendingFileIO.kind != FileIOKind::None) return false;
        pendingFileIO = std::move(request);
    }
    std::thread(&SaveManager::fileIOThread).detach();
    return true;
}

}  // namespace

bool SaveManager::AsyncSave(const std::string& path, const std::string& bytes) {
    return startFileIO({FileIOKind::Save, path, bytes, nullptr});
}

bool SaveManager::AsyncLoad(const std::string& path, std::shared_ptr<std::string> into) {
    if (!into) return false;
    return startFileIO({FileIOKind::Load, path, {}, std::move(into)});
}

bool SaveManager::isFileIOPending() {
    const std::lock_guard lock(fileIOMutex);
    return pendingFileIO.kind != FileIOKind::None;
}

void SaveManager::fileIOThread() {
    const std::lock_guard lock(fileIOMutex);
    if (pendingFileIO.kind == FileIOKind::Save) {
        SaveFile(pendingFileIO.path, pendingFileIO.bytes);
    } else if (pendingFileIO.kind == FileIOKind::Load) {
        *pendingFileIO.into = LoadFile(pendingFileIO.path);
    }
    pendingFileIO = PendingFileIO{};
}
