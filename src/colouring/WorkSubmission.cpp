/*
 * Takes the open work from saving to a finished upload. The begin step saves it and remembers the
 * time of the attempt; the upload step fills the file slots, sends the request and leaves two
 * callbacks for the answer. The success callback writes the remembered time into the settings, and
 * the next attempt measures its interval from there, so begin has to come before upload. The
 * remaining functions turn an answer or a share target into the text, message number or id that a
 * screen needs.
 */
#include "colouring/WorkSubmission.h"

#include <cstdlib>
#include <system_error>

#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "records/WorkRecords.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

// Upload slots the service reads as "file0" to "file4".
constexpr int kSmallPreviewSlot = 0;
constexpr int kMiddlePreviewSlot = 1;
constexpr int kLargePreviewSlot = 2;
constexpr int kPhotoSlot = 3;
constexpr int kPlacementSlot = 4;

// Reward kinds of an upload's answer and the text of each.
constexpr int kRewardExperience = 0;
constexpr int kRewardGold = 1;
constexpr int kRewardGift = 2;
constexpr int kRewardExperienceText = 1583;
constexpr int kRewardGoldText = 1584;
constexpr int kRewardGiftText = 1643;

// An empty, non-regular or undecodable file is no photo, and must not be sent as one.
bool isReadablePhoto(const std::string& path) {
    // The size check comes first, so a missing or empty file never reaches the decoder.
    if (!WorkPaths::hasPhoto(path)) return false;
    engine::Image image;
    return image.loadFromFile(path, nullptr);
}

}  // namespace

WorkSubmission& WorkSubmission::shared() {
    static WorkSubmission submission;
    return submission;
}

WorkSubmission::Start WorkSubmission::begin(int now) {
    DrawManager& drawing = DrawManager::getInstance();
    // A replayed or shared work belongs to someone else, and nothing open has nothing to send.
    if (drawing.isReadOnly() || drawing.pictureId().empty() || drawing.paths().action.empty())
        return Start::NothingOpen;
    const bool saved = drawing.saveAll(true);
    // Noted before the result of the save is looked at, so commitTime also covers an attempt whose
    // save failed.
    lastAttempt = now;
    if (!saved) return Start::NotSaved;
    // A clock set back before the last upload also refuses, until the interval has passed it.
    if (now - SaveManager::getInstance()->setting.lastUploadWorkTime <= kMinimumInterval)
        return Start::TooSoon;
    // A difference of exactly 60 seconds is still too soon; 61 is the first that gets here.
    return Start::Ready;
}

std::map<int, std::string> WorkSubmission::uploadFiles(const std::string& folder, const WorkPaths& paths) {
    std::map<int, std::string> files{{kSmallPreviewSlot, folder + "SavedImage_150x150.jpg"},
                                     {kMiddlePreviewSlot, folder + "SavedImage_480x480.jpg"},
                                     {kLargePreviewSlot, folder + "SavedImage_640x640.jpg"}};
    // The photo and its placement travel together: without a picture that decodes, slots 3 and 4
    // are absent from the map and the three previews go alone.
    if (isReadablePhoto(paths.background)) {
        files[kPhotoSlot] = paths.background;
        files[kPlacementSlot] = paths.info;
    }
    return files;
}

void WorkSubmission::upload(const std::string& description, int frameType, std::function<void(Result)> done) {
    DrawManager& drawing = DrawManager::getInstance();
    auto& slots = HTTPManager::getInstance()->previewFiles;
    // A file a caller put in a slot before stays; the request empties the slots.
    for (auto& [slot, path] : uploadFiles(engine::writablePath(), drawing.paths())) slots.emplace(slot, path);
    // A work outside an activity is sent with activity number 0.
    const int activity = drawing.inActivity ? drawing.currentActivity.competitionid : 0;
    ProtocolManager::getInstance()->SendUpLoadWork(drawing.paths().action, drawing.pictureId(), description,
                                                   activity, frameType);
    HTTPManager::getInstance()->setHttpCallback(
        [this, done] {
            SaveManager* save = SaveManager::getInstance();
            save->LoadSetting();
            // The entry has to be marked while inActivity still holds and before SaveSetting, so
            // that the mark and the new upload time go into the same save.
            if (DrawManager::getInstance().inActivity) markActivityWorkSubmitted();
            // This is the time begin noted, not the moment of the answer, so a slow upload already
            // uses up part of the interval.
            save->setting.lastUploadWorkTime = lastAttempt;
            save->SaveSetting();
            DrawManager::getInstance().inActivity = false;
            UserStatManager::getInstance()->StatFirstCommit();
            if (done) done(Result::Uploaded);
        },
        [done] {
            if (done) done(Result::Failed);
        },
        true);
    UserStatManager::getInstance()->StatLineColorCountWhenSubmmit();
}

void WorkSubmission::markActivityWorkSubmitted() {
    const int activity = DrawManager::getInstance().currentActivity.competitionid;
    // The first entry with the activity's number is marked and the search ends; without a match
    // nothing changes.
    for (auto& entry : SaveManager::getInstance()->setting.m_myActivityWork) {
        if (entry.activityData.competitionid != activity) continue;
        entry.havesubmmit = true;
        return;
    }
}

std::string WorkSubmission::failureText() {
    const DataManager* data = DataManager::getInstance();
    return data->lastErrorCode == kServerExplainsError ? data->lastErrorText : std::string();
}

std::string WorkSubmission::rewardText(const UploadWorkResult& answer, const std::string& giftName) {
    std::string text;
    if (answer.award_type == kRewardExperience) text = getMessage(kRewardExperienceText);
    if (answer.award_type == kRewardGold) text = getMessage(kRewardGoldText);
    if (answer.award_type == kRewardGift) text = getMessage(kRewardGiftText);
    // A quantity of 20 puts 20 in place of %num%. An unknown reward kind has left the text empty,
    // so there is nothing to replace.
    string_replace(text, "%num%", std::to_string(answer.award_quantity));
    if (answer.award_type == kRewardGift) string_replace(text, "|name|", giftName);
    return text;
}

bool WorkSubmission::sharesSomething(int type) {
    // kShareNone and kShareQQ are the targets left out.
    return type == kShareMicroblog || type == kShareChat || type == kShareTimeline || type == kShareQZone;
}

int WorkSubmission::shareFailureMessage(int type) {
    struct Failure {
        int type;
        int message;
    };
    static constexpr Failure kFailures[] = {
        {kShareMicroblog, 222}, {kShareChat, 218}, {kShareTimeline, 220}, {kShareQZone, 224}};
    for (const Failure& failure : kFailures)
        if (failure.type == type) return failure.message;
    // 0 stands for a target without a failure message, such as kShareQQ.
    return 0;
}

int WorkSubmission::shareGameId(const std::string& pictureId) {
    if (pictureId.empty()) return 0;
    return std::atoi(("-" + pictureId).c_str());
}
