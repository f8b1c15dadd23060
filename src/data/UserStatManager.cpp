/*
 * Counts what the player does, for the current day and for all time, and turns some of the counts
 * into achievements, experience, levels and gold. A counting method rolls the day over first, then
 * raises its counters and saves through finish(). Experience gathers in a local offset, and
 * localExpSyncServerExpSuccessCallback settles experience, gold and level once the server has
 * answered. m_inFlight and m_inFlightTotal remember the amounts under way, so that a new request
 * carries just the rest. LoadUserStatInfo has to come before the counting, because it replaces
 * stat_data whole when a stat file exists. The friend request history is a list of its own with
 * its own file.
 */
#include "data/UserStatManager.h"

#include <algorithm>
#include <cstdlib>

#include "colouring/DrawManager.h"
#include "data/Achievements.h"
#include "data/AssetManager.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/RefreshTarget.h"
#include "data/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "util/Clock.h"
#include "util/Dates.h"
#include "util/Files.h"
#include "util/Json.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr char kStatFile[] = "Stat.bin";
constexpr char kFriendHistoryFile[] = "FriendHistory.bin";
constexpr int kExperienceFillsPerDay = 2000;
constexpr int kExperiencePerShare = 60;
constexpr int kSharesWithExperience = 2;
constexpr int kLastLevelWithLevelUp = 44;
constexpr int kLevelSixReward = 300;
constexpr int kLevelSix = 6;
constexpr float kRewardSeconds = 3.0f;
constexpr int kLevelRewardEvent = 1000;
constexpr int kFirstRunEvent = 3;
constexpr int kWaitingEvent = -2;
constexpr int kNoLineColour = 707;
constexpr int kGroupTipRegions = 5;
constexpr int kManyCompletedPictures = 14;
constexpr int kGroupFill = 1;

// Raises both the day's and the all-time value of a counter.
void countBoth(UserStatData& data, int StatInfo::*counter, int by = 1) {
    data.today.*counter += by;
    data.history.*counter += by;
}

void countBoth(UserStatData& data, records::CountMap StatInfo::*map, int key) {
    (data.today.*map)[key] += 1;
    (data.history.*map)[key] += 1;
}

// Reports the achievement with value x step while the value is within 1..upTo.
void reportWithin(int id, int value, int upTo, float step) {
    // With upTo 500 and step 0.002 a value of 250 reports 0.5 and 500 reports the full 1.0; 0 and
    // 501 report nothing. The step is therefore chosen as 1 / upTo.
    if (value >= 1 && value <= upTo) reportAchievement(id, static_cast<float>(value) * step);
}

}  // namespace

// An achievement reached once at an exact all-time value, and progress ones.
struct Milestones {
    // A negative id means there is no achievement of the exact kind, so an empty Milestones
    // reports nothing.
    int onceId = -1;
    int onceAt = 1;
    struct Step {
        int id;
        int upTo;
        float step;
    };
    // The steps are independent of each other: one value can report progress to several of them in
    // the same call.
    std::vector<Step> steps;
};

static void reportMilestones(int value, const Milestones& milestones) {
    if (milestones.onceId >= 0 && value == milestones.onceAt) reportAchievement(milestones.onceId, 1.0f);
    for (const auto& step : milestones.steps) reportWithin(step.id, value, step.upTo, step.step);
}

// The instance is created on the first call and never deleted, so the callbacks that capture
// `this` for a pending request stay valid.
UserStatManager* UserStatManager::getInstance() {
    static UserStatManager* instance = new UserStatManager();
    return instance;
}

UserStatManager::UserStatManager() {
    stat_data.user_level = 1;
    stat_data.user_innerlevel = 1;
}

std::string UserStatManager::statPath() const {
    return engine::writablePath() + kStatFile;
}

// Must run before a counter is raised, or the first action after midnight would be added to the
// previous day. It compares the date as text, and any difference starts a new day. The all-time
// values stay, and writing the file is left to the caller.
void UserStatManager::rollDayOver() {
    const std::string today = get_date_now(0);
    if (stat_data.last_save_date == today) return;
    stat_data.today = StatInfo();
    stat_data.last_save_date = today;
    // The completed pictures of a day start empty with the day, whoever notices it first.
    stat_data.stat_pic_complete_perday_p95.clear();
}

// The common end of the counting methods. A failed write is logged in SaveUserstatInfo and does
// not change the result.
bool UserStatManager::finish() {
    SaveUserstatInfo();
    return true;
}

// An id that does not begin with a number gives 0, so such pictures share the key 0 in the
// per-picture maps.
int UserStatManager::currentPictureNumber() const {
    return std::atoi(DrawManager::getInstance().pictureId().c_str());
}

// Run this before StatStartCount, which raises startcount and saves: the other way round it would
// write over the stored statistics and hide the first run from the check below.
void UserStatManager::LoadUserStatInfo() {
    if (const std::optional<std::string> text = readWholeFile(statPath())) {
        rapidjson::Document document;
        // Text that cannot be parsed is read like an empty object, so loading goes on instead of
        // stopping.
        if (!parseJson(document, *text)) document.SetObject();
        // Filled apart from stat_data, so that no value from before the load can survive in a
        // field the file lacks.
        UserStatData loaded;
        loaded.createFromJson(document);
        stat_data = std::move(loaded);
        rollDayOver();
    }
    if (stat_data.user_golds < 0) stat_data.user_golds = 0;
    // No start has been counted yet: gold and experience begin at zero and the gold history gets
    // an opening entry with quantity 0. Nothing is written here; the save in StatStartCount puts
    // it on disk.
    if (stat_data.startcount == 0) {
        stat_data.user_golds = 0;
        GoldEvent first;
        first.gold_type = kFirstRunEvent;
        first.quantity = 0;
        first.gold_time = get_time_int();
        stat_data.history.goldeventlist.push_back(first);
        stat_data.user_level = 1;
        stat_data.user_innerlevel = 1;
        stat_data.user_exp = 0;
    }
    // LevelConvert compares against currentLevel, so it has to follow the loaded level; otherwise
    // the next check could take the difference for a level change.
    currentLevel = stat_data.user_level;
    DataManager::getInstance()->LoadLocalStatManageDataToServerData();
}

// Writes the whole of stat_data. After a failure the values in memory are still complete, so the
// next successful save makes up for it.
void UserStatManager::SaveUserstatInfo() {
    const engine::IoStatus status = engine::replaceFile(statPath(), stat_data.saveToJson());
    if (!status) engine::logError("{}", status.error());
}

int UserStatManager::StatStartCount() {
    rollDayOver();
    stat_data.startcount += 1;
    // Has to be read before countBoth raises the counter, after which it could no longer be 0.
    const bool firstToday = stat_data.today.start_app_count == 0;
    countBoth(stat_data, &StatInfo::start_app_count);
    if (firstToday) SaveManager::getInstance()->resetTodayLuckPicByDate(get_date_now(0));
    if (SaveManager::getInstance()->setting.samplePicCount > 0) reportAchievement(44, 1.0f);
    const std::string today = get_date_now(0);
    // Looking for month and day inside the date text makes the match independent of the year.
    if (today.find("12-24") != std::string::npos || today.find("12-25") != std::string::npos) {
        reportAchievement(46, 1.0f);
    }
    finish();
    return 1;
}

// Returns 0 and counts nothing when a single fill leaves colour, brush and brightness as they
// were. A group fill is counted even then, because the two colours compared here do not decide for
// a whole group.
int UserStatManager::StatPaintInfo(const ColorInfo& newColor, const ColorInfo& oldColor, int mode) {
    rollDayOver();
    if (mode != kGroupFill && newColor.colortype == oldColor.colortype &&
        newColor.bright == oldColor.bright && newColor.color == oldColor.color &&
        newColor.color_additional == oldColor.color_additional) {
        return 0;
    }
    const int code = newColor.color;
    const int brush = newColor.colortype;
    countBoth(stat_data, &StatInfo::draw);
    StatInfo& history = stat_data.history;
    // Key 1 holds group fills and key 0 the other fills. calculateFirstGroupDrawFlag reads key 1
    // to learn whether the player has used group fill.
    history.stat_DrawMode[mode == kGroupFill ? 1 : 0] += 1;
    history.stat_DrawWithAutoZoom[SaveManager::getInstance()->setting.autoZoomFlag ? 1 : 0] += 1;
    history.stat_SelectColorType[colorChoiceType] += 1;
    const PaletteColor palette = DrawManager::getColorByPaletteIndex(code);
    // Two equal colour words make a flat colour, different ones a gradient. The same flag picks
    // the counter here and the per-colour map further down.
    const bool flat = palette.word1 == palette.word2;
    countBoth(stat_data, flat ? &StatInfo::single_color : &StatInfo::gradient_color);
    countBoth(stat_data, &StatInfo::stat_palette, code);
    if (brush != 0) {
        countBoth(stat_data, &StatInfo::effct);
        countBoth(stat_data, &StatInfo::stat_effect, brush);
    }
    countBoth(stat_data, flat ? &StatInfo::stat_singlepalette : &StatInfo::stat_gradientpalette, code);
    const CanvasEngine& engine = DrawManager::getInstance().engine();
    // In stat_combineModeCoubt key 0 stands for combine mode on and key 1 for off, the reverse of
    // the flag's own value.
    if (engine.combineMode) {
        countBoth(stat_data, &StatInfo::stat_combineModeCoubt, 0);
        countBoth(stat_data, &StatInfo::stat_brightcount_when_iscombineMode, newColor.bright);
    } else {
        countBoth(stat_data, &StatInfo::stat_combineModeCoubt, 1);
        switch (engine.colorChangeMode) {
            case ColorChangeMode::Brush:
                countBoth(stat_data, &StatInfo::stat_brushcount_when_notcombineMode, code);
                break;
            case ColorChangeMode::Brightness:
                countBoth(stat_data, &StatInfo::stat_brightcount_when_notcombineMode, newColor.bright);
                break;
            case ColorChangeMode::Colour:
                countBoth(stat_data, &StatInfo::stat_palettecount_when_notcombineMode, brush);
                break;
            case ColorChangeMode::Everything:
                break;
        }
    }
    // The fill has already been counted above, so the 2000th fill of a day still earns its point
    // and the 2001st does not.
    if (stat_data.today.draw <= kExperienceFillsPerDay) {
        stat_data.today.draw_count += 1;
        LevelConvert(1);
    }
    // One count feeds three achievements of growing length: at 250 fills they get 0.5, 0.05 and
    // 0.005. From 501 on the first is no longer reported while the others go on.
    reportWithin(0, history.draw, 500, 0.002f);
    reportWithin(1, history.draw, 5000, 0.0002f);
    reportWithin(2, history.draw, 50000, 0.00002f);
    reportWithin(3, history.effct, 100, 0.01f);
    reportWithin(4, history.effct, 5000, 0.0002f);
    reportWithin(5, history.effct, 10000, 0.0001f);
    finish();
    return 1;
}

// Shared by single and multiplayer games. The member pointers choose which per-picture map and
// which pair of counters to raise.
int UserStatManager::countGame(records::CountMap UserStatData::*perPicture, int StatInfo::*counter) {
    rollDayOver();
    (stat_data.*perPicture)[currentPictureNumber()] += 1;
    countBoth(stat_data, counter);
    // The first game of a day checks the level without adding experience.
    if (stat_data.today.game_count <= 0) {
        // Serves as a mark for the day, not as a count: it goes from 0 to 1 and stays there until
        // rollDayOver resets it.
        stat_data.today.game_count = 1;
        LevelConvert(0);
    }
    // The group fill tip watches the fills of one game, so its collection starts afresh with the
    // next.
    watchedGroup.clear();
    filledInGroup.clear();
    finish();
    return 1;
}

int UserStatManager::StatPaintSingleGame() {
    return countGame(&UserStatData::stat_single_game_pic, &StatInfo::single_game);
}

int UserStatManager::StatPaintMultiGame() {
    return countGame(&UserStatData::stat_multi_game_pic, &StatInfo::multi_game);
}

int UserStatManager::StatPaintSaveGallery() {
    rollDayOver();
    stat_data.stat_save_gallery[currentPictureNumber()] += 1;
    countBoth(stat_data, &StatInfo::save_gallery);
    finish();
    return 1;
}

int UserStatManager::StatPaintPick() {
    return countWithMilestones(&StatInfo::pick, {});
}

// The counter is raised first, so the milestones see the all-time value that includes this action.
int UserStatManager::countWithMilestones(int StatInfo::*counter, const Milestones& milestones) {
    rollDayOver();
    countBoth(stat_data, counter);
    reportMilestones(stat_data.history.*counter, milestones);
    finish();
    return 1;
}

int UserStatManager::StatPaintUndo() {
    rollDayOver();
    countBoth(stat_data, &StatInfo::undo);
    reportAchievement(14, 1.0f);
    finish();
    return 1;
}

int UserStatManager::StatPaintReplay() {
    rollDayOver();
    countBoth(stat_data, &StatInfo::replay);
    reportWithin(25, stat_data.history.replay, 10, 0.1f);
    finish();
    return 1;
}

int UserStatManager::StatPaintShare() {
    rollDayOver();
    countBoth(stat_data, &StatInfo::share);
    // `share` counts without limit, while share_count stops at 2 and so caps the experience from
    // sharing at 2 x 60 = 120 a day.
    if (stat_data.today.share_count < kSharesWithExperience) {
        stat_data.today.share_count += 1;
        LevelConvert(kExperiencePerShare);
    }
    finish();
    return 1;
}

int UserStatManager::StatPaintInvite() {
    return countWithMilestones(&StatInfo::invite, {33, 1, {{34, 50, 0.02f}, {35, 100, 0.01f}}});
}

// Adds newInviteCount rather than 1, so DataManager must hold the new number before the call. This
// is why countWithMilestones, which adds one, does not fit here.
int UserStatManager::StatPaintBeInvite() {
    rollDayOver();
    countBoth(stat_data, &StatInfo::be_invited, DataManager::getInstance()->newInviteCount);
    finish();
    reportMilestones(stat_data.history.be_invited,
                     {-1, 1, {{36, 10, 0.1f}, {37, 50, 0.02f}, {38, 100, 0.01f}}});
    return 1;
}

int UserStatManager::StatPaintPush() {
    return countWithMilestones(&StatInfo::push, {});
}

int UserStatManager::StatCreateMultigameCount() {
    return countWithMilestones(&StatInfo::create_multigame_count,
                               {39, 1, {{40, 100, 0.01f}, {41, 1000, 0.001f}}});
}

int UserStatManager::StatPraiseCount() {
    // At exactly 32 this reports achievement 9 in full, together with 0.032 for 10 and 0.0032 for
    // 11.
    return countWithMilestones(&StatInfo::praise_count, {9, 32, {{10, 1000, 0.001f}, {11, 10000, 0.0001f}}});
}

int UserStatManager::StatCommitPicCount() {
    return countWithMilestones(&StatInfo::commit_pic_count_p95, {15, 1, {{16, 10, 0.1f}, {17, 50, 0.02f}}});
}

bool UserStatManager::StatFirstCommit() {
    rollDayOver();
    stat_data.today.commit += 1;
    finish();
    // Reads the upload result as it stands at this moment, so the answer to the upload has to be
    // stored before the call.
    return DataManager::getInstance()->uploadResult.res > 0;
}

int UserStatManager::StatFindColorEggCount() {
    return countWithMilestones(&StatInfo::find_coloregg_count, {45, 1, {}});
}

int UserStatManager::StatAttentionCount(bool follow) {
    rollDayOver();
    for (StatInfo* set : {&stat_data.today, &stat_data.history}) {
        // Each set is held at 0 on its own. After following 5 players on earlier days, an unfollow
        // today leaves today at 0 and takes the all-time value from 5 to 4.
        set->attention_count = std::max(0, set->attention_count + (follow ? 1 : -1));
    }
    const int value = stat_data.history.attention_count;
    // Follows and unfollows alike report the all-time value they leave.
    reportMilestones(value, {21, 1, {{22, 50, 0.02f}, {23, 100, 0.01f}}});
    finish();
    return 1;
}

int UserStatManager::StatBonusDataCount(const StatBonusData& record) {
    rollDayOver();
    stat_data.today.stat_bonuscount.push_back(record);
    stat_data.history.stat_bonuscount.push_back(record);
    finish();
    return 1;
}

int UserStatManager::StatLineColorCountWhenSubmmit() {
    rollDayOver();
    const CanvasMap& canvas = DrawManager::getInstance().engine().canvas();
    const auto line = canvas.find(kLineLayerIndex);
    // A canvas without an entry for the line layer is counted under 707, which keeps the total
    // equal to the number of calls.
    const int key = line == canvas.end() ? kNoLineColour : line->second.color;
    countBoth(stat_data, &StatInfo::stat_LineColorCountWhenSubmmit, key);
    finish();
    return 1;
}

int UserStatManager::StatCompletePicCount(int pic) {
    rollDayOver();
    stat_data.stat_pic_complete_perday_p95[pic] += 1;
    // The size of the map is the number of different pictures, so completing one picture again
    // adds nothing. The achievement comes with the 15th different picture of a day.
    if (stat_data.stat_pic_complete_perday_p95.size() > kManyCompletedPictures) reportAchievement(48, 1.0f);
    finish();
    return 1;
}

// Shows the tip about group fill once, after the player has filled five different regions of the
// same group one by one. firstGroupDraw is saved, so the tip does not come back after a restart.
int UserStatManager::calculateFirstGroupDrawFlag(int region) {
    // Whoever has already used group fill does not need the tip, so it is marked as done without
    // being shown.
    if (stat_data.history.stat_DrawMode.count(1) && stat_data.history.stat_DrawMode.at(1) > 0) {
        stat_data.firstGroupDraw = true;
        finish();
        return 1;
    }
    // A region outside the watched group starts a new watch with that region as its first. Fills
    // in the order 3, 7, 3, 8, 9, 12 within one group reach five at 12, because the second 3 is
    // not added.
    if (watchedGroup.empty() || !watchedGroup.count(region)) {
        watchedGroup = DrawManager::getInstance().engine().getGroupIndexes(region);
        filledInGroup = {region};
    } else if (std::find(filledInGroup.begin(), filledInGroup.end(), region) == filledInGroup.end()) {
        filledInGroup.push_back(region);
    }
    if (static_cast<int>(filledInGroup.size()) < kGroupTipRegions || stat_data.firstGroupDraw) return 1;
    if (dataLinks().showNotice)
        dataLinks().showNotice(getMessage(msg::GroupTipContent), getMessage(msg::GroupTipTitle));
    stat_data.firstGroupDraw = true;
    finish();
    return 1;
}

// Needs at least four players in the current game, three of them in the friend list. The id
// reported is 47; 48 belongs to StatCompletePicCount.
bool UserStatManager::getAchievement48Progress() {
    const DataManager& hub = *DataManager::getInstance();
    const auto& players = hub.currentGame.info.userlist;
    if (players.size() < 4) return false;
    int friendsInGame = 0;
    for (const UserInfo& player : players) {
        const bool isFriend =
            std::any_of(hub.friends.begin(), hub.friends.end(),
                        [&](const UserInfo& candidate) { return candidate.userid == player.userid; });
        if (isFriend) ++friendsInGame;
    }
    if (friendsInGame < 3) return false;
    reportAchievement(47, 1.0f);
    return true;
}

namespace {

// Counts the works with at least `likes` likes in the list DataManager holds at the moment. With
// an empty list the answer is false for any positive number of works.
bool worksWithLikes(int works, int likes) {
    int found = 0;
    for (const WorkDetaile& work : DataManager::getInstance()->userWorks.userworks.list) {
        if (work.likecounts >= likes) ++found;
    }
    return found >= works;
}

}  // namespace

bool UserStatManager::getAchievement13Progress() const {
    return worksWithLikes(5, 100);
}

bool UserStatManager::getAchievement14Progress() const {
    return worksWithLikes(10, 200);
}

int UserStatManager::getBePraiseCount() const {
    return DataManager::getInstance()->userWorks.totallikescounts;
}

// --- experience, levels and gold ------------------------------------------------

int UserStatManager::LevelConvert(int gain) {
    // The gain goes into the offset and not into user_exp, which holds the value the server last
    // confirmed. Their sum is what the player has earned so far.
    stat_data.user_local_offset_exp += gain;
    const auto& table = AssetManager::getInstance()->levelTable();
    const int stored = stat_data.user_level;
    // A level outside the table skips the check, but the gain above is kept.
    if (stored < 0 || stored >= static_cast<int>(table.size())) return 1;
    const int total = stat_data.user_exp + stat_data.user_local_offset_exp;
    // The row of the present level holds the experience at which that level is left. If it says
    // 500, then 480 confirmed plus 15 local stops here, and 480 plus 20 goes on.
    if (total < table[stored].exp) return 1;
    const int level = DataManager::getInstance()->CalculateLevel(total);
    // user_level changes only with the server's answer, so the test above keeps passing until
    // then. Remembering the new level in currentLevel keeps further fills from sending a request
    // each.
    if (level != currentLevel) {
        currentLevel = level;
        localExpSyncServerExp();
    }
    return 1;
}

void UserStatManager::localExpSyncServerExp() {
    // Leaves out what pending requests already carry: with an offset of 70 and 60 under way, 10 is
    // sent.
    sendSync(stat_data.user_local_offset_exp - m_inFlightTotal);
}

void UserStatManager::sendSync(int amount) {
    // Without a sender nothing is queued, and the experience waits in the offset for a later sync.
    if (!dataLinks().sendSyncExp) return;
    // Queued before sending, so that an answer arriving during the call finds its entry. Answers
    // are matched to requests by order alone: the front entry belongs to the oldest request.
    m_inFlight.push_back(amount);
    m_inFlightTotal += amount;
    // The service client hands the answer to localExpSyncServerExpSuccessCallback itself.
    dataLinks().sendSyncExp(amount, false, nullptr, [this] { localExpSyncServerExpFailureCallback(); });
}

void UserStatManager::syncOfflineExperience(std::function<void()> then, std::function<void()> otherwise) {
    if (!dataLinks().sendSyncExp) return;
    const int amount = stat_data.user_local_offset_exp - m_inFlightTotal;
    m_inFlight.push_back(amount);
    m_inFlightTotal += amount;
    dataLinks().sendSyncExp(amount, true, std::move(then), [this, otherwise] {
        // The amount leaves the queue before `otherwise` runs, so a new sync started from there
        // counts it as unsent.
        localExpSyncServerExpFailureCallback();
        if (otherwise) otherwise();
    });
}

// The offset is not touched, so the failed amount goes out again with the next sync.
void UserStatManager::localExpSyncServerExpFailureCallback() {
    if (m_inFlight.empty()) return;
    m_inFlightTotal -= m_inFlight.front();
    m_inFlight.pop_front();
}

void UserStatManager::localExpSyncServerExpSuccessCallback() {
    int sent = 0;
    // With nothing queued, `sent` stays 0: the server's values are still taken over and the offset
    // is left alone.
    if (!m_inFlight.empty()) {
        sent = m_inFlight.front();
        m_inFlight.pop_front();
        m_inFlightTotal -= sent;
    }
    const SycnData& answer = DataManager::getInstance()->syncData;
    // What was earned while the request was on its way stays in the offset.
    stat_data.user_local_offset_exp -= sent;
    stat_data.user_exp = answer.exp;
    const int oldGolds = stat_data.user_golds;
    stat_data.user_golds = answer.golds;
    if (stat_data.user_golds != oldGolds) updateGoldsInAllLayer();
    const std::vector<int> level =
        DataManager::getInstance()->CalculateLevelAndInnerLevel(stat_data.user_exp);
    // Has to come before user_level is overwritten, since levelUpAction works out the next level
    // from the old one.
    if (level[0] > stat_data.user_level) levelUpAction();
    // Brings currentLevel back in line with the confirmed level, so that LevelConvert notices the
    // next change from there.
    currentLevel = level[0];
    stat_data.user_level = level[0];
    stat_data.user_innerlevel = level[1];
    SaveUserstatInfo();
}

void UserStatManager::levelUpAction() {
    // The step from 44 to 45 is the last one that brings a reward.
    if (stat_data.user_level > kLastLevelWithLevelUp) return;
    const auto& table = AssetManager::getInstance()->levelTable();
    const int next = stat_data.user_level + 1;
    if (next < 0 || next >= static_cast<int>(table.size())) return;
    const LevelUpData& row = table[next];
    stat_data.user_level = next;
    stat_data.user_golds += row.gold;
    stat_data.user_innerlevel = row.innerLevel;
    GoldEvent event;
    // The reached level is part of the type: arriving at level 6 is recorded as 1006.
    event.gold_type = kLevelRewardEvent + next;
    event.quantity = row.gold;
    event.gold_time = get_time_int();
    stat_data.history.goldeventlist.push_back(event);
    updateGoldsInAllLayer();
    const std::string text = row.title + to_string(row.innerLevel);
    // Checked only now, because level, gold and history must change whether or not there is
    // something to show the reward.
    if (!dataLinks().showReward) return;
    if (next == kLevelSix) {
        dataLinks().showReward(1, text, kLevelSixReward, kRewardSeconds);
    } else {
        // The first argument is 1 when the level brings gold and 0 when it does not.
        dataLinks().showReward(row.gold != 0 ? 1 : 0, text, row.gold, kRewardSeconds);
    }
}

void UserStatManager::updateGoldsInAllLayer() {
    if (stat_data.user_golds < 0) stat_data.user_golds = 0;
    RefreshTargets& targets = RefreshTargets::instance();
    // Walks a snapshot, because updateGold may add or remove targets. Membership is tested before
    // the pointer is used: a target removed during the walk may no longer exist.
    for (RefreshTarget* target : targets.snapshot()) {
        if (targets.contains(target) && target->isAttached()) target->updateGold();
    }
    SaveUserstatInfo();
}

void UserStatManager::calculateTodayLuckPicBonus(int type, int amount) {
    // Type 2 adds gold and type 3 adds experience through the usual level check; other types
    // change nothing.
    if (type == 2) stat_data.user_golds += amount;
    if (type == 3) LevelConvert(amount);
}

// --- friend request history ---------------------------------------------------

void UserStatManager::LogFriendHistory(const FriendHistoryInfo& entry) {
    // A real event, 0 or above, settles the matter with this user, so the waiting entries for the
    // same user go. A negative event leaves them in place.
    if (entry.event_enum >= 0) {
        std::erase_if(friendHistory, [&](const FriendHistoryInfo& old) {
            return old.event_enum == kWaitingEvent && old.minoruserid == entry.minoruserid;
        });
    }
    // Newest first, an order the file keeps as well.
    friendHistory.insert(friendHistory.begin(), entry);
    SaveFriendHistory();
}

// Drops waiting entries for users who have become friends in the meantime. Offline or with an
// empty friend list there is nothing to compare with, so the history stays as it is.
void UserStatManager::ChechAndRemoveWatingEvent() {
    const DataManager& hub = *DataManager::getInstance();
    if (!hub.isOnlineMode() || hub.friends.empty() || friendHistory.empty()) return;
    const size_t removed = std::erase_if(friendHistory, [&](const FriendHistoryInfo& entry) {
        return entry.event_enum == kWaitingEvent &&
               std::any_of(hub.friends.begin(), hub.friends.end(),
                           [&](const UserInfo& user) { return user.userid == entry.minoruserid; });
    });
    // Saves the write when nothing has changed.
    if (removed > 0) SaveFriendHistory();
}

void UserStatManager::SaveFriendHistory() {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const FriendHistoryInfo& entry : friendHistory) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("minoruserid", entry.minoruserid, allocator);
        // The allocator makes the value copy the text, so the document does not depend on the
        // entry's string.
        item.AddMember("minoruserid_username",
                       rapidjson::Value(entry.minoruserid_username.c_str(), allocator), allocator);
        item.AddMember("minoruserid_useravar",
                       rapidjson::Value(entry.minoruserid_useravar.c_str(), allocator), allocator);
        item.AddMember("event_enum", entry.event_enum, allocator);
        item.AddMember("minoruserid_userlevel",
                       rapidjson::Value(entry.minoruserid_userlevel.c_str(), allocator), allocator);
        // PushBack moves the item into the list and leaves it null, which is why a new one is made
        // for each entry.
        list.PushBack(item, allocator);
    }
    document.AddMember("list", list, allocator);
    const engine::IoStatus status =
        engine::replaceFile(engine::writablePath() + kFriendHistoryFile, writeJson(document));
    if (!status) engine::logError("{}", status.error());
}
