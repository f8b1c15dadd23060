/*
 * Turns raw experience, gift and round numbers into the levels, titles, icon paths and short texts
 * that screens show, tells open screens when something changed, and moves save data between the
 * local records and the service. The level and title methods share a few lookup templates that
 * work on the tables of `AssetManager`. The refresh methods walk the registered `RefreshTarget`s
 * and either update them in place or mark them for a later refresh. At login,
 * `UpDataAndSyncExpWhenLogin` sends `userServerData` as it stands, so the two `LoadLocal...`
 * copies have to fill it beforehand. The service's totals come back through `syncData` and are
 * written over the local statistics.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/AssetManager.h"
#include "data/DataLinks.h"
#include "data/Levels.h"
#include "data/MessageIds.h"
#include "data/RefreshTarget.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/scene/UserDefault.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr char kDefaultServiceUrl[] = "http://127.0.0.1:8000/";
constexpr char kDefaultSocketUrl[] = "ws://127.0.0.1:9000/";
constexpr int kLadderLevels = 7;
constexpr int kLevelRowsPerIcon = 5;
constexpr int kTitledIcons = 5;
constexpr int kJudgeIcons = 8;

// A variable that is set but empty counts as unset, so an empty string never replaces the
// fallback.
std::string settingOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A row with title T and sub-level 3 gives "T3" followed by the suffix message, or just "T" with
// `titleOnly`.
template <typename Row>
std::string levelText(const Row& row, bool titleOnly) {
    if (titleOnly) return row.title;
    return row.title + to_string(row.innerLevel) + getMessage(msg::LevelSuffix);
}

// Zero and negative values take row 1, not row 0. The result is an empty string when the table has
// fewer than two rows in that case, or when the lookup finds no row.
template <typename Row>
std::string titleByValue(const std::vector<Row>& table, int value, bool titleOnly) {
    const Row* row = nullptr;
    if (value <= 0) {
        if (table.size() > 1) row = &table[1];
    } else {
        row = levelRowFor(table, value);
    }
    return row ? levelText(*row, titleOnly) : std::string();
}

// Level 1 is the floor: it is returned for values up to zero and also when no row matches, so
// callers need no check for a missing table.
template <typename Row>
int levelByValue(const std::vector<Row>& table, int value) {
    if (value <= 0) return 1;
    const Row* row = levelRowFor(table, value);
    return row ? row->level : 1;
}

// `row` is a position in the table, not an experience value. Positions outside the table give an
// empty string.
template <typename Row>
std::string fullLevelText(const std::vector<Row>& table, int row) {
    if (row < 0 || row >= static_cast<int>(table.size())) return std::string();
    return levelText(table[row], false);
}

// The icon number of a title: 1 to `icons` for the titles of the rows
// 1, 1 + step, ...; icons + 1 for any other title.
template <typename Row>
int iconNumber(const std::vector<Row>& table, const std::string& title, int step, int icons) {
    for (int icon = 0; icon < icons; ++icon) {
        // With a step of 5 the rows compared are 1, 6, 11, 16 and 21, so the title of row 11 gives
        // icon 3. Rows beyond the end of a short table are passed over.
        const size_t row = 1 + static_cast<size_t>(icon * step);
        if (row < table.size() && table[row].title == title) return icon + 1;
    }
    return icons + 1;
}

// Pads to two digits for the picture names, so 3 becomes "03". The callers pass 9 at most, which
// fits the small buffer easily.
std::string twoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// A user page is concerned in one of two ways. An attached page counts when it shows `first` or
// `second`. The registry instance counts even while detached, but with `registryOwnOnly` it must
// show `ownId`, whatever `first` and `second` are.
bool isUserPageFor(const RefreshTarget& target, int first, int second, bool registryOwnOnly, int ownId) {
    const int shown = target.shownUserId();
    const bool childRule = target.isAttached() && (shown == first || shown == second);
    const bool registryRule = target.isRegistryInstance() &&
                              (registryOwnOnly ? shown == ownId : (shown == first || shown == second));
    return childRule || registryRule;
}

}  // namespace

// Built on the first call and never deleted, so callbacks that hold the pointer stay valid until
// the process ends.
DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

// The two environment variables and the "Debug" default are read once, here. They must be in place
// before the first `getInstance` call to have an effect.
DataManager::DataManager()
    : baseServerAddress(settingOr("PINTAVO_SERVICE_URL", kDefaultServiceUrl)),
      baseWSAddress(settingOr("PINTAVO_SOCKET_URL", kDefaultSocketUrl)),
      debug(engine::UserDefault::getInstance()->getBoolForKey("Debug", false)) {}

int DataManager::CalculatePaintLevelByExp(int value) const {
    return levelByValue(AssetManager::getInstance()->levelTable(), value);
}

int DataManager::CalculateRichLevelByExp(int value) const {
    return levelByValue(AssetManager::getInstance()->richLevelTable(), value);
}

// Unlike the paint and rich levels, a value up to zero takes the level stored in row 1, and falls
// back to 1 only when the table has no such row.
int DataManager::CalculateJudgeLevelByExp(int value) const {
    const auto& table = AssetManager::getInstance()->judgeLevelTable();
    if (value <= 0) return table.size() > 1 ? table[1].level : 1;
    return levelByValue(table, value);
}

int DataManager::CalculateLevel(int value) const {
    const auto& table = AssetManager::getInstance()->levelTable();
    // The empty check must stay ahead of `table.back()`, which is undefined on an empty vector.
    if (value <= 0 || table.empty()) return 1;
    if (value >= table.back().exp) return table.back().level;
    const int index = levelRowIndexFor(table, value);
    return index < 0 ? 1 : index;
}

// The result has two elements on every path, {1, 1} when no row applies. The save-data methods
// index it without checking its size.
std::vector<int> DataManager::CalculateLevelAndInnerLevel(int value) const {
    const auto& table = AssetManager::getInstance()->levelTable();
    const LevelUpData* row = value <= 0 ? nullptr : levelRowFor(table, value);
    if (!row) return {1, 1};
    return {row->level, row->innerLevel};
}

std::string DataManager::CalculatePaintLevelStringByExp(int value, bool titleOnly) const {
    return titleByValue(AssetManager::getInstance()->levelTable(), value, titleOnly);
}

std::string DataManager::CalculateRichLevelStringByExp(int value, bool titleOnly) const {
    return titleByValue(AssetManager::getInstance()->richLevelTable(), value, titleOnly);
}

// `level` selects the mode: 0 looks the title up by `value`, and anything else picks a row
// directly and ignores both `value` and `titleOnly`.
std::string DataManager::CalculateJudgeLevelStringByExp(int value, bool titleOnly, int level) const {
    const auto& table = AssetManager::getInstance()->judgeLevelTable();
    if (level == 0) return titleByValue(table, value, titleOnly);
    if (table.empty()) return std::string();
    const int last = static_cast<int>(table.size()) - 1;
    // A negative level means row 1, or row 0 in a table with a single row. A level past the end is
    // held at the last row: with 9 rows, level 12 reads row 8.
    const int index = level < 0 ? std::min(1, last) : std::min(level, last);
    return table[index].title;
}

std::string DataManager::getFullPaintLevelString(int row) const {
    return fullLevelText(AssetManager::getInstance()->levelTable(), row);
}

std::string DataManager::getFullRichLevelString(int row) const {
    return fullLevelText(AssetManager::getInstance()->richLevelTable(), row);
}

// Icons 1 to 5 belong to known titles, and any other title, the empty one included if no compared
// row has it, gets picture 06.
std::string DataManager::GetPaintLevelUrlByLevelTitle(const std::string& title) const {
    const int icon =
        iconNumber(AssetManager::getInstance()->paintLevelTable(), title, kLevelRowsPerIcon, kTitledIcons);
    return "res/UI/BT_huashi" + twoDigits(icon) + ".png";
}

std::string DataManager::GetRichLevelUrlByLevelTitle(const std::string& title, int mode) const {
    // These two modes have no picture here, and the caller receives an empty path.
    if (mode == 1 || mode == 2) return std::string();
    const int icon =
        iconNumber(AssetManager::getInstance()->richLevelTable(), title, kLevelRowsPerIcon, kTitledIcons);
    return "res/UI/BG_caifu" + twoDigits(icon) + ".png";
}

// Each judge row has its own icon, hence the step of 1: rows 1 to 8 are compared and any other
// title gets picture 09.
std::string DataManager::GetJudgeLevelUrlByLevelTitle(const std::string& title) const {
    const int icon = iconNumber(AssetManager::getInstance()->judgeLevelTable(), title, 1, kJudgeIcons);
    return "res/UI/BT_dengpao" + twoDigits(icon) + ".png";
}

std::string DataManager::CalculateLadderLevelStringByLevel(int level) const {
    if (level == 0 || level == 1) return getMessage(msg::LadderLevelFirst);
    // Relies on the ladder messages having consecutive ids in level order: level 4 reads
    // `LadderLevelFirst` + 3. Inserting an id between them would shift the names.
    if (level >= 2 && level <= kLadderLevels) return getMessage(msg::LadderLevelFirst + level - 1);
    return getMessage(msg::LadderLevelOther);
}

std::string DataManager::GetLadderLevelUrlByLevel(int level) const {
    // Starts from the picture for unknown levels, number 08. The two checks below replace it for 0
    // to 7, with 0 and 1 sharing the first icon.
    int icon = kLadderLevels + 1;
    if (level == 0 || level == 1) icon = 1;
    if (level >= 2 && level <= kLadderLevels) icon = level;
    return "res/UI/Painting_top_icon_Level_ladder" + twoDigits(icon) + ".png";
}

// Precision drops as the number grows: 999 stays "999", 1500 gives "1.50K", 12345 gives "12.3K"
// and 123999 gives "123K". Negative numbers are shown unchanged.
std::string DataManager::UseKShowNumber(int number) const {
    constexpr int kThousand = 1000;
    constexpr int kLargest = 99998999;
    char text[32];
    if (number < kThousand) return to_string(number);
    if (number < 10 * kThousand) {
        // The format rounds while the whole-thousand branch further down cuts off, so 9999 shows
        // as "10.00K".
        std::snprintf(text, sizeof text, "%.2f%s", static_cast<float>(number / 1000.0), "K");
        return text;
    }
    if (number < 100 * kThousand) {
        std::snprintf(text, sizeof text, "%.1f%s", static_cast<float>(number / 1000.0), "K");
        return text;
    }
    // The largest number handled here, 99998999, gives "99998K". Everything above it shows the
    // fixed text, which keeps the label at six characters.
    if (number <= kLargest) return to_string(number / kThousand) + "K";
    return "99999K";
}

std::string DataManager::UseYouReplaceNickname(int userId, const std::string& nickname) const {
    return userId == userid ? getMessage(msg::You) : nickname;
}

HSV DataManager::getHsv(const Color3B& color) const {
    return Color3B_TO_HSV(color);
}

// --- refresh after change ---------------------------------------------------

namespace {

// The list of targets is taken once, and membership is tested again right before each visit,
// because visiting one screen may remove others from the registry.
template <typename Visit>
void forEachTarget(Visit visit) {
    RefreshTargets& targets = RefreshTargets::instance();
    for (RefreshTarget* target : targets.snapshot()) {
        // A screen that an earlier update closed and freed is skipped.
        if (targets.contains(target)) visit(*target);
    }
}

// Detached screens are left out even if their kind matches. The visits run before this returns, so
// `update` may capture the caller's locals by reference.
template <typename Update>
void updateAttached(std::initializer_list<RefreshKind> kinds, Update update) {
    forEachTarget([&](RefreshTarget& target) {
        if (!target.isAttached()) return;
        if (std::find(kinds.begin(), kinds.end(), target.refreshKind()) != kinds.end()) update(target);
    });
}

}  // namespace

void DataManager::UpdateZanByWorkid(int workId) {
    updateAttached({RefreshKind::Feed, RefreshKind::UserPage, RefreshKind::WorkPage, RefreshKind::LikedWorks,
                    RefreshKind::SearchWork, RefreshKind::ActivityDetail, RefreshKind::CompetitionWork,
                    RefreshKind::SampleAndCover},
                   [&](RefreshTarget& target) { target.updateZanByWorkId(workId); });
}

// Work pages are not in this list. `RefreshLayerAboutComment` marks them instead, and only those
// showing the work in question.
void DataManager::UpdateCommentByWorkid(int workId) {
    updateAttached({RefreshKind::Feed, RefreshKind::UserPage, RefreshKind::LikedWorks,
                    RefreshKind::SearchWork, RefreshKind::ActivityDetail, RefreshKind::SampleAndCover},
                   [&](RefreshTarget& target) { target.updateCommentByWorkId(workId); });
}

// Work pages, user pages and liked works are missing here on purpose of the split:
// `RefreshLayerAboutGift` marks those three kinds for a refresh.
void DataManager::UpdateGiftbyWorkid(int workId) {
    updateAttached({RefreshKind::Feed, RefreshKind::SearchWork, RefreshKind::SampleAndCover,
                    RefreshKind::ActivityDetail, RefreshKind::CompetitionWork},
                   [&](RefreshTarget& target) { target.updateGiftByWorkId(workId); });
}

void DataManager::UpdateGuanming(int workId) {
    updateAttached(
        {RefreshKind::UserPage, RefreshKind::Feed, RefreshKind::SearchWork, RefreshKind::SampleAndCover},
        [&](RefreshTarget& target) { target.updateGuanming(workId); });
}

void DataManager::RefreshLayerAboutComment(int workId, int userId) {
    forEachTarget([&](RefreshTarget& target) {
        if (target.refreshKind() == RefreshKind::WorkPage && target.isAttached() &&
            target.shownWorkId() == workId) {
            target.markForRefresh();
        }
        // The same id is passed twice, so only pages showing `userId` are marked, be they attached
        // or the registry instance.
        if (target.refreshKind() == RefreshKind::UserPage &&
            isUserPageFor(target, userId, userId, false, userid)) {
            target.markForRefresh();
        }
    });
}

void DataManager::RefreshLayerAboutLike(int workId, int userId, bool liked) {
    forEachTarget([&](RefreshTarget& target) {
        // Both sides of the like are concerned: pages of `userId` and pages of the logged-in user
        // are marked.
        if (target.refreshKind() == RefreshKind::UserPage &&
            isUserPageFor(target, userId, userid, false, userid)) {
            target.markForRefresh();
        }
        // Only list mode 4 on the same work reacts, and only if its flag differs. Storing the new
        // flag first means a repeated call with the same state marks nothing.
        if (target.refreshKind() == RefreshKind::MessageCentre && target.isAttached() &&
            target.listMode() == 4 && target.shownWorkId() == workId && target.likedFlag() != liked) {
            target.setLikedFlag(liked);
            target.markForRefresh();
        }
    });
}

void DataManager::RefreshLayerAboutGift(int workId, int userId) {
    forEachTarget([&](RefreshTarget& target) {
        const bool attached = target.isAttached();
        switch (target.refreshKind()) {
            case RefreshKind::WorkPage:
                if (attached && target.shownWorkId() == workId) target.markForRefresh();
                break;
            case RefreshKind::UserPage:
                // Stricter than for a like. With own id 3 and `userId` 7, a detached registry page
                // showing 7 is marked by a like but not by a gift; one showing 3 is marked by
                // both.
                if (isUserPageFor(target, userId, userid, true, userid)) target.markForRefresh();
                break;
            case RefreshKind::LikedWorks:
                if (attached && target.showsWork(workId)) target.markForRefresh();
                break;
            default:
                break;
        }
    });
}

void DataManager::RefreshLayerAboutFollow(int userId, int state) {
    forEachTarget([&](RefreshTarget& target) {
        const bool attached = target.isAttached();
        switch (target.refreshKind()) {
            case RefreshKind::UserPage:
                if (isUserPageFor(target, userId, userid, true, userid)) target.markForRefresh();
                break;
            case RefreshKind::MessageCentre: {
                if (!attached) break;
                const int mode = target.listMode();
                const int shown = target.shownUserId();
                // Say user 5 is logged in and `userId` is 9. Mode 3 showing 5 and mode 2 showing 9
                // are refreshed outright, while other lists in modes 2 to 4 are refreshed only if
                // user 9 appears in them.
                const bool concerned = (mode == 3 && shown == userid) || (mode == 2 && shown == userId) ||
                                       (mode >= 2 && mode <= 4 && target.listsUser(userId));
                if (concerned) target.markForRefresh();
                break;
            }
            case RefreshKind::SearchUser:
                // Search results take the new state in place and are not marked for a refresh.
                if (attached) target.updateFollowStatusByUserid(userId, state);
                break;
            default:
                break;
        }
    });
}

void DataManager::RefreshLayerAboutPhoto(int userId) {
    forEachTarget([&](RefreshTarget& target) {
        const bool attached = target.isAttached();
        // An attached page must show `userId`, but the registry instance is marked whenever it
        // shows the logged-in user, even if the photo belongs to someone else.
        if (target.refreshKind() == RefreshKind::UserPage &&
            ((attached && target.shownUserId() == userId) ||
             (target.isRegistryInstance() && target.shownUserId() == userid))) {
            target.markForRefresh();
        }
        if (target.refreshKind() == RefreshKind::Album && attached && target.shownUserId() == userId) {
            target.markForRefresh();
        }
    });
}

void DataManager::UpdateUnreadPrivateMessNum(long count) {
    forEachTarget([&](RefreshTarget& target) {
        if (!target.isAttached()) return;
        // The count goes only to a message centre that is both attached and the registry instance.
        // The main screen is given no number and is told to run `initNews`.
        if (target.refreshKind() == RefreshKind::MessageCentre && target.isRegistryInstance()) {
            target.updateUnreadPrivateMessNum(count);
        }
        if (target.refreshKind() == RefreshKind::Main) target.initNews();
    });
}

// --- caches and save data ------------------------------------------------------

namespace {

constexpr int kPlaceholderUserId = -1;
constexpr char kPlaceholderNickname[] = "John Doe";
constexpr int kBagCounters = 7;
constexpr int kSmallGiftCounters = 5;

// Maps the 1-based gift ids to the named counters, so id 1 is `gift01` and id 7 is `gift07`. Other
// ids give null. The pointer leads into `bag` and is valid only as long as that record.
int* bagCounter(GiftAll& bag, int id) {
    int* counters[] = {&bag.gift01, &bag.gift02, &bag.gift03, &bag.gift04,
                       &bag.gift05, &bag.gift06, &bag.gift07};
    return id >= 1 && id <= kBagCounters ? counters[id - 1] : nullptr;
}

int bagCount(const GiftAll& bag, int id) {
    // The cast only lets the const and non-const paths share one id table; the counter is read and
    // not written.
    const int* counter = bagCounter(const_cast<GiftAll&>(bag), id);
    return counter ? *counter : 0;
}

}  // namespace

int DataManager::isMyGame() const {
    for (const UserInfo& player : currentGame.info.userlist) {
        if (player.userid == userid) return 1;
    }
    return 0;
}

WorkDetaile* DataManager::getWork(int workId) {
    const auto found = workMap.find(workId);
    return found == workMap.end() ? nullptr : &found->second;
}

UserInfo DataManager::GetLocalUserInfo() const {
    if (isOnlineMode()) {
        const auto found = userMap.find(userid);
        if (found != userMap.end()) return found->second;
    }
    // Reached when logged out and also when logged in before the own user is in `userMap`. Only
    // the id and nickname are set, and the id of -1 marks the result as a placeholder.
    UserInfo placeholder;
    placeholder.userid = kPlaceholderUserId;
    placeholder.nickname = kPlaceholderNickname;
    return placeholder;
}

int DataManager::getGiftCountInGiftAllByIndex(int index) const {
    return bagCount(giftAll, index);
}

// Type 1 is the whole bag, type 2 the gifts 1 to 5, and type 3 the gifts 6 and 7. Counters holding
// 1 to 7 in order give 28, 15 and 13, so types 2 and 3 together make type 1.
int DataManager::getGiftTypeCountInGiftAllByType(int type) const {
    int sum = 0;
    switch (type) {
        case 1:
            for (int id = 1; id <= kBagCounters; ++id) sum += bagCount(giftAll, id);
            return sum;
        case 2:
            for (int id = 1; id <= kSmallGiftCounters; ++id) sum += bagCount(giftAll, id);
            return sum;
        case 3:
            return bagCount(giftAll, 6) + bagCount(giftAll, 7);
        default:
            return 0;
    }
}

int DataManager::getGiftBagCountById(int id, const GiftAll& bag) const {
    return bagCount(bag, id);
}

// Sets the counter to `value` and does not add to it. An unknown id leaves the bag unchanged.
void DataManager::changeGiftBagCountById(int id, GiftAll& bag, int value) const {
    if (int* counter = bagCounter(bag, id)) *counter = value;
}

// Weights each count with the experience of its gift type: 3 gifts of 10 and 2 gifts of 50 give
// 130. A gift type absent from the asset table adds nothing.
int DataManager::getGiftTypePaintExpInGiftAll(const GiftAll& bag) const {
    int sum = 0;
    for (const GiftData& gift : AssetManager::getInstance()->giftTypes()) {
        if (gift.id >= 1 && gift.id <= kBagCounters) sum += bagCount(bag, gift.id) * gift.exp;
    }
    return sum;
}

// Builds one entry per round, counting down from `round`. With round 5, count 4 and logs for 5 and
// 3, the history holds log 5, a filler based on 5, log 3 and a filler based on 3.
void DataManager::makeLadderLog(const LadderLogList& list, int round, int count) {
    latestLadderRound = list.latestRound;
    ladderHistory.clear();
    // Until the first match, fillers are based on the front log, or on a default record when the
    // answer has no logs.
    LadderLog last = list.logs.empty() ? LadderLog() : list.logs.front();
    for (int i = 0; i < count; ++i) {
        const int wanted = round - i;
        // Rounds start at 1, so the history may be shorter than `count`: round 2 with count 5
        // gives two entries.
        if (wanted < 1) break;
        const auto found = std::find_if(list.logs.begin(), list.logs.end(),
                                        [&](const LadderLog& log) { return log.round == wanted; });
        if (found != list.logs.end()) {
            last = *found;
            ladderHistory.push_back(*found);
        } else {
            LadderLog filler = last;
            filler.competitionid = 0;
            filler.workid = 0;
            filler.change_type = 0;
            filler.rank = 0;
            filler.defeat_rate = 0;
            filler.time.clear();
            // A filler stands for a round without a change, so its level before is made equal to
            // the level after.
            filler.level_before = filler.level_after;
            ladderHistory.push_back(std::move(filler));
        }
    }
}

// --- save data ---------------------------------------------------------------

namespace {

// The per-picture maps that the statistics and the uploaded save data share.
template <class From, class To>
void copyPictureMaps(const From& from, To& to) {
    // Both directions use this helper, so the fields need the same names in both records. Each map
    // is replaced whole, and entries found only in the target are lost.
    to.stat_single_game_pic = from.stat_single_game_pic;
    to.stat_multi_game_pic = from.stat_multi_game_pic;
    to.stat_save_gallery = from.stat_save_gallery;
    to.stat_pic_be_praise = from.stat_pic_be_praise;
    to.stat_pic_complete_perday_p95 = from.stat_pic_complete_perday_p95;
}

// The settings that the uploaded save data carries, the account aside.
template <class From, class To>
void copySavedLists(const From& from, To& to) {
    // The account is left to the callers because its source differs: uploads take it from the
    // settings, downloads from `syncData.useraccount`.
    to.MyPageSortType = from.MyPageSortType;
    to.defaultShareType = from.defaultShareType;
    to.achieventList = from.achieventList;
    to.gallaryUsed = from.gallaryUsed;
    to.m_hadBonus = from.m_hadBonus;
    to.m_luckPics = from.m_luckPics;
    to.m_systemNotifyList = from.m_systemNotifyList;
}

}  // namespace

// Replaces the local totals with those in `syncData`, so `syncData` must already hold the
// service's answer.
void DataManager::DownLoginUserStatData() {
    UserStatData& stats = UserStatManager::getInstance()->stat_data;
    stats.user_exp = syncData.exp;
    stats.user_golds = syncData.golds;
    // The level is worked out again from the experience just stored, which keeps the two in step.
    const std::vector<int> level = CalculateLevelAndInnerLevel(stats.user_exp);
    stats.user_level = level[0];
    stats.user_innerlevel = level[1];
    SaveManager::getInstance()->SaveSetting();
    UserStatManager::getInstance()->SaveUserstatInfo();
}

// Only fills `userServerData`; nothing is sent or saved until the login chain uploads it.
void DataManager::LoadLocalStatManageDataToServerData() {
    const UserStatData& stats = UserStatManager::getInstance()->stat_data;
    userServerData.history = stats.history;
    userServerData.startcount = stats.startcount;
    userServerData.user_exp = stats.user_exp;
    userServerData.user_level = stats.user_level;
    userServerData.user_innerlevel = stats.user_innerlevel;
    userServerData.user_golds = stats.user_golds;
    userServerData.last_save_date = stats.last_save_date;
    copyPictureMaps(stats, userServerData);
}

void DataManager::LoadLocalSaveManageDataToServerData() {
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    userServerData.UserAccount = setting.UserAccount;
    copySavedLists(setting, userServerData);
}

// Overwrites the local settings and statistics without merging. `startcount` is not taken over, so
// the local count of starts survives.
void DataManager::DownLoadAnOverridLocalData() {
    LocalSetting& setting = SaveManager::getInstance()->setting;
    const UserServerData& server = syncData.userdata;
    copySavedLists(server, setting);
    UserStatData& stats = UserStatManager::getInstance()->stat_data;
    stats.history = server.history;
    stats.last_save_date = server.last_save_date;
    copyPictureMaps(server, stats);
    setting.UserAccount = syncData.useraccount;
    // Experience and coins come from `syncData` itself, not from the copies inside `userdata`, and
    // the level follows from that experience.
    stats.user_exp = syncData.exp;
    stats.user_golds = syncData.golds;
    const std::vector<int> level = CalculateLevelAndInnerLevel(stats.user_exp);
    stats.user_level = level[0];
    stats.user_innerlevel = level[1];
    // Both records are written out only after all their fields are in place, so neither is stored
    // half replaced.
    SaveManager::getInstance()->SaveSetting();
    UserStatManager::getInstance()->SaveUserstatInfo();
}

void DataManager::UpDataAndSyncExpWhenLogin(bool openPersonalPage) {
    DataLinks& links = dataLinks();
    // Either failing request ends here. The game is entered all the same, and the notice follows
    // with the error text current at that moment. The links are fetched anew because they may have
    // changed while the request was running.
    const auto failed = [this] {
        if (dataLinks().enterGame) dataLinks().enterGame();
        if (dataLinks().showNotice) dataLinks().showNotice(lastErrorText, getMessage(msg::ErrorTitle));
    };
    const auto synced = [this, openPersonalPage] {
        AssetManager& assets = *AssetManager::getInstance();
        // The answer already took the offset sent off the local offset.
        DownLoginUserStatData();
        // These requests start only after the new totals have been stored locally.
        assets.syncWorkFramInfo();
        assets.syncGiftTypeDetail();
        assets.syncPushData(loginData.m_userinfo.notifystat);
        if (dataLinks().enterGame) dataLinks().enterGame();
        // The personal page opens over the scene, so it has to come after `enterGame`. It needs
        // the first start, the caller's consent and a link that is set.
        if (UserStatManager::getInstance()->stat_data.startcount == 1 && openPersonalPage &&
            dataLinks().openPersonalPage) {
            dataLinks().openPersonalPage();
        }
    };
    // Without this link the chain does not start, and neither continuation runs.
    if (!links.sendCollectActions) return;
    // The save data is serialised at this point, so later changes to `userServerData` are not part
    // of the upload. The experience sync waits for the upload to succeed, and both steps share
    // `failed`.
    links.sendCollectActions(
        userServerData.saveToJson(),
        [synced, failed] { UserStatManager::getInstance()->syncOfflineExperience(synced, failed); }, failed);
}
