// The pause menu's part in publishing and sharing a work: the upload after the submit dialog, the
// reward box, and where the player lands afterwards (the feed's followed tab, or the activity's
// pages for an entry), and the share of a work through a preview upload.
#include <cstdlib>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkSubmission.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PauseLayer.h"
#include "colouring/screens/SubmmitWorkLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/io/Paths.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "screens/activities/CompetitionWorkLayer.h"
#include "screens/activities/JudgetActivityPicLayer.h"
#include "screens/feed/FindLayer.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/ConnectingLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

// Ids of messages, resolved through getMessage when a box is shown.
constexpr int kNotSaved = 820020;
constexpr int kFailureTitle = 18;
constexpr int kNoticeTitle = 31;
constexpr int kTipTitle = 242;
constexpr int kConfirmActivityEntry = 1077;
constexpr int kEntrySettled = 1598;
constexpr int kOfferJudging = 1082;
constexpr int kNothingToJudge = 1080;
// The service's answer for an entry that it has settled at once: the player goes to the feed.
constexpr int kCompetitionSettled = 1;
constexpr int kActivityPageSize = 10;
// The source name of a submission from the colour-egg show.
const char* const kBonusSource = "BonusLayer";
// The preview that a share uploads and whose link it shares.
const char* const kSharePreview = "SavedImage_640x640.jpg";
const char* const kScreenPreview = "SavedImage_640x640.png";
// Used as both width and height of the saved preview.
constexpr int kSharePreviewSide = 640;

// The shell's boxes and overlays stay for the whole run; only screens above the main screen go.
bool isOverlay(const BaseLayer* screen) {
    // Compares by pointer: an overlay that does not exist yet is null and so matches no screen
    // that is passed in.
    return screen == g_MessageBoxLayer || screen == g_AnimationMaskLayer || screen == g_LoadingLayer ||
           screen == g_ConnectingLayer;
}

// Accepts null and screens that are not attached, so callers can name every screen that might be
// open without checking first.
void detach(BaseLayer* screen) {
    if (screen && screen->getParent()) screen->removeFromParent();
}

}  // namespace

// Asks WorkSubmission whether the work can go out now and stops at the first obstacle; only a
// clean start opens the submit dialog. Nothing is uploaded here: that waits for the dialog's
// callback.
void PauseLayer::commitWork(const std::string& source) {
    const WorkSubmission::Start start = WorkSubmission::shared().begin(get_time_int());
    // With no work open there is nothing to tell the player, so this ends without a box, unlike
    // the two cases below.
    if (start == WorkSubmission::Start::NothingOpen) return;
    if (start == WorkSubmission::Start::NotSaved) {
        ShowMessageBox(getMessage(kNotSaved), getMessage(kFailureTitle), kBoxNotice);
        return;
    }
    if (start == WorkSubmission::Start::TooSoon) {
        ShowMessageBox(getMessage(WorkSubmission::kTooSoonMessage), " ", kBoxNotice);
        return;
    }
    if (!g_SubmmitWorkLayer) return;
    g_SubmmitWorkLayer->attachUnlessAttached();
    // source is captured by copy because the reference may be gone when the dialog answers. The
    // activity flag is read at that moment too, not when the dialog opens.
    g_SubmmitWorkLayer->setCallback([this, source] {
        if (!DrawManager::getInstance().inActivity) {
            commitWorkinnerfunction(source);
            return;
        }
        // An activity entry cannot be taken back, so the player confirms it first.
        ShowMessageBox(getMessage(kConfirmActivityEntry), getMessage(kNoticeTitle), kBoxConfirm);
        // Only the first callback uploads; the second is null, so nothing here runs for it and the
        // work stays unpublished.
        g_MessageBoxLayer->setCallback([this, source] { commitWorkinnerfunction(source); }, nullptr);
    });
}

// Takes the description and frame type out of the dialog at the moment of the call, then goes on
// in the result handler: bonus statistics, reward box, and afterUpload for where the player lands.
void PauseLayer::commitWorkinnerfunction(const std::string& source) {
    if (!g_SubmmitWorkLayer) return;
    // The upload clears the activity flag, and what follows it depends on the flag as it was.
    const bool activityWork = DrawManager::getInstance().inActivity;
    WorkSubmission::shared().upload(
        g_SubmmitWorkLayer->description, g_SubmmitWorkLayer->getUpLoadWorkFrameType(),
        [this, source, activityWork](WorkSubmission::Result result) {
            // A failure leaves every screen attached, because only afterUpload starts closing
            // them. No statistics are recorded and no reward is shown.
            if (result == WorkSubmission::Result::Failed) {
                const std::string explained = WorkSubmission::failureText();
                // An empty explanation means there is no specific text for this failure, so the
                // general one is shown.
                if (!explained.empty()) {
                    ShowMessageBox(explained, getMessage(kFailureTitle), kBoxNotice);
                } else {
                    ShowMessageBox(getMessage(WorkSubmission::kUploadFailedMessage), " ", kBoxNotice);
                }
                return;
            }
            // Both conditions are needed: the record is filled from the bonus screen itself, which
            // may no longer exist when the answer arrives.
            if (source == kBonusSource && g_BonusLayer) {
                StatBonusData record;
                // The id is text but the record wants a number: "1203" becomes 1203, and an id
                // that does not begin with a number becomes 0.
                record.image = std::atoi(g_BonusLayer->pictureId().c_str());
                record.isSubmmitInBonus = true;
                record.isBreak = g_BonusLayer->wasBroken();
                UserStatManager::getInstance()->StatBonusDataCount(record);
            }
            // The landing is passed on as a continuation, so screens do not change underneath a
            // reward box that is still waiting for the player.
            showReward([this, source, activityWork] { afterUpload(source, activityWork); });
        });
}

// Runs `then` at once when the answer carries no reward, otherwise when the player confirms the
// box. With res 0 the player lands immediately; with res 1 the reward text comes first.
void PauseLayer::showReward(std::function<void()> then) {
    const UploadWorkResult& answer = DataManager::getInstance()->uploadResult;
    if (answer.res <= 0) {
        then();
        return;
    }
    const std::string gift = AssetManager::getInstance()->getGiftDetailByGiftId(answer.award_gift).name;
    const std::string text = WorkSubmission::rewardText(answer, gift);
    // Sent before the box is shown, so it does not depend on the player answering the box.
    ProtocolManager::getInstance()->SendSyncExp(
        UserStatManager::getInstance()->stat_data.user_local_offset_exp);
    ShowMessageBox(text, getMessage(WorkSubmission::kRewardTitle), kBoxBonus);
    // The continuation is moved because this is its last use; the box's callback owns it from
    // here.
    g_MessageBoxLayer->setCallback(std::move(then), nullptr);
}

// Chooses between two landings. An activity entry closes the colouring screens now and goes to the
// activity's pages; other work leaves them open and lets jumpToFindByCommitSource close them after
// the reload.
void PauseLayer::afterUpload(const std::string& source, bool activityWork) {
    const bool fromBonus = source == kBonusSource && g_BonusLayer;
    const int share = SaveManager::getInstance()->getDefaultShateType();
    if (activityWork) {
        // The menu detaches itself but is still used below and in SubmmitActivityWork, so its life
        // must not hang on its parent alone.
        detach(this);
        detach(g_DrawLayer);
        detach(g_SubmmitWorkLayer);
        if (fromBonus) {
            g_BonusLayer->showCommitted();
            detach(g_BonusLayer);
        }
        // The share is only left with the feed here. It runs later, when jumpToFindByCommitSource
        // takes it out after the feed's reload.
        if (share != kShareNone && g_FindLayer) g_FindLayer->setPendingShareType(share);
        SubmmitActivityWork();
        return;
    }
    // The screens stay until the feed has reloaded its followed tab; the feed then closes them.
    if (fromBonus) g_BonusLayer->showCommitted();
    if (share != kShareNone && g_FindLayer) g_FindLayer->setPendingShareType(share);
    jumpToFindByCommitSource();
}

// Decides by two facts: whether the entry was resumed from the own entries, and whether the
// service settled it. An unsettled resumed entry opens the activity's page anew, an unsettled
// fresh one refreshes the page already there, and a settled one (competition_result 1) closes both
// pages and leads to the feed.
void PauseLayer::SubmmitActivityWork() {
    DrawManager& drawing = DrawManager::getInstance();
    const bool settled = DataManager::getInstance()->uploadResult.competition_result == kCompetitionSettled;
    if (drawing.activitySubmissionPending) {
        // The entry was resumed from the own entries: that list goes and the activity's page opens anew.
        drawing.activitySubmissionPending = false;
        detach(g_CompetitionWorkLayer);
        if (!settled && g_ActivityDetailLayer) {
            // The page gets its activity and the judging flag before it is attached, so it never
            // appears with the data of an earlier activity.
            g_ActivityDetailLayer->setActivity(drawing.currentActivity);
            g_ActivityDetailLayer->setGoJudging(true);
            g_ActivityDetailLayer->attachUnlessAttached();
            return;
        }
    } else if (!settled) {
        doActivityDetailLayerRefresh();
        return;
    }
    detach(g_ActivityDetailLayer);
    detach(g_CompetitionWorkLayer);
    ShowMessageBox(getMessage(kEntrySettled), getMessage(kNoticeTitle), kBoxNotice);
    // The jump to the feed waits until the player has confirmed the notice.
    g_MessageBoxLayer->setCallback([] { jumpToFindByCommitSource(); }, nullptr);
}

// Reloads the first entries of the activity's list, then offers judging if the activity's rules
// ask for it (rule_judge above 0). The offer comes on every path: without a usable page, after a
// successful reload and after a failed one.
void PauseLayer::doActivityDetailLayerRefresh() {
    const ActivityData activity = DrawManager::getInstance().currentActivity;
    const bool judging = activity.rule_judge > 0;
    ActivityDetailLayer* page = g_ActivityDetailLayer;
    if (!page || page->listType() == ActivityListType::Initial) {
        if (judging) jumpToJudgetLayer();
        return;
    }
    // The page's own paging goes back to 0 to match the request below, which also starts at 0.
    page->setPagingStart(0);
    const int listType = static_cast<int>(page->listType());
    ScreenRequest::send(
        *this,
        [id = activity.competitionid, listType] {
            ProtocolManager::getInstance()->SendActivityWorkList(id, 0, kActivityPageSize, listType);
        },
        [this, judging] {
            // The page may have been closed while the request was on its way, so it is checked
            // again before it is rebuilt.
            if (g_ActivityDetailLayer && g_ActivityDetailLayer->getParent())
                g_ActivityDetailLayer->initActivityWorkPanel(false);
            if (judging) jumpToJudgetLayer();
        },
        {.showFailureBox = false, .keepAlive = true},
        [this, judging] {
            if (judging) jumpToJudgetLayer();
        });
}

// Offers judging in a box, and only after a confirmation asks the service for a work to judge.
void PauseLayer::jumpToJudgetLayer() {
    ShowMessageBox(getMessage(kOfferJudging), getMessage(kTipTitle), kBoxConfirm);
    g_MessageBoxLayer->setCallback(
        [this] {
            // A copy, taken when the player confirms. Request and success handler both use it, so
            // judging opens for the activity that was asked about even if currentActivity changes
            // meanwhile.
            const ActivityData activity = DrawManager::getInstance().currentActivity;
            ScreenRequest::send(
                *this,
                [id = activity.competitionid] { ProtocolManager::getInstance()->SendGetJudgeWork(id); },
                [activity] {
                    // A successful answer can still hold no work; an empty image marks that case.
                    if (DataManager::getInstance()->judgeImage.image.empty()) {
                        ShowMessageBox(getMessage(kNothingToJudge), getMessage(kTipTitle), kBoxNotice);
                        return;
                    }
                    openJudging(activity);
                },
                {.keepAlive = true});
        },
        nullptr);
}

// Hands the feed what to do after its reload, then brings the feed's page to the front. Without a
// feed it does nothing, and the submission's screens stay open.
void PauseLayer::jumpToFindByCommitSource() {
    if (!g_FindLayer) return;
    g_FindLayer->jumpToFollowedAfterSubmission([] {
        // Closing comes before sharing, so the share starts from the main screen with the
        // submission's screens already gone.
        removeLayerByCommitSource();
        const int share = g_FindLayer ? g_FindLayer->takePendingShareType() : kShareNone;
        if (share != kShareNone && g_PauseLayer) g_PauseLayer->shareByMode(share, "", "");
    });
    if (g_MainLayer) g_MainLayer->setMode(static_cast<int>(MainPage::Find));
}

// Removes one screen per pass, starting from the last child, until a pass finds none. With main
// screen, colouring, menu and message box as children, the passes remove the menu, then the
// colouring screen, and the third ends the loop.
void PauseLayer::removeLayerByCommitSource() {
    if (!g_BaseScene) return;
    bool removed = true;
    while (removed) {
        removed = false;
        const auto& children = g_BaseScene->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            auto* screen = dynamic_cast<BaseLayer*>(child->get());
            // Children that are not a BaseLayer fail the cast and are left alone, as are the main
            // screen and the overlays.
            if (!screen || dynamic_cast<MainLayer*>(screen) || isOverlay(screen)) continue;
            screen->removeFromParent();
            removed = true;
            // Removal changes the list being walked and invalidates its iterators, so the scan
            // must start afresh.
            break;
        }
    }
}

// Checks the type and WeChat first, so an impossible share neither saves nor uploads anything.
// Then it saves, uploads the preview, and opens the chosen service's share from the success
// handler.
void PauseLayer::shareByMode(int type, const std::string& pictureId, const std::string& link) {
    if (!WorkSubmission::sharesSomething(type)) return;
    SDKManager* sdk = SDKManager::getInstance();
    if (WorkSubmission::needsWeChat(type) && !sdk->isWXAppInstalled()) {
        ShowMessageBox(getMessage(WorkSubmission::kNoWeChatMessage), getMessage(WorkSubmission::kShareTitle),
                       kBoxNotice);
        return;
    }
    DrawManager& drawing = DrawManager::getInstance();
    // A work opened for replay refuses to be saved, so the own files stay as they are.
    drawing.saveAll(true);
    const std::string folder = engine::writablePath();
    // The canvas is written out only when the open work itself is shared and the colouring screen
    // is still attached.
    if (pictureId.empty() && g_DrawLayer && g_DrawLayer->getParent() && g_DrawLayer->canvasView())
        g_DrawLayer->canvasView()->saveImageToFile(folder + kScreenPreview, kSharePreviewSide,
                                                   kSharePreviewSide);
    // The shared picture's id goes with the request only; the engine keeps the work it has open.
    const std::string shared = pictureId.empty() ? drawing.pictureId() : pictureId;
    ScreenRequest::send(
        *this,
        [path = folder + kSharePreview, shared] {
            // Cleared before sending, so that a link left by an earlier upload cannot pass for
            // this one's answer in the handler below.
            DataManager::getInstance()->uploadedPreviewUrl.clear();
            ProtocolManager::getInstance()->SendUploadPreview(path, WorkSubmission::shareGameId(shared));
        },
        [type, pictureId, link] {
            const std::string& answered = DataManager::getInstance()->uploadedPreviewUrl;
            // Without an answered link nothing is shared, even when the caller supplied a link of
            // its own.
            if (answered.empty()) return;
            const bool givenLink = !pictureId.empty();
            // With no picture id the answered link is shared; with one, the caller's link is
            // shared and the answer only shows that the upload worked.
            const std::string shown = givenLink ? link : answered;
            const int level = DrawManager::getInstance().calculatePicLevel();
            SDKManager* share = SDKManager::getInstance();
            if (type == kShareMicroblog) share->sendwbsharelink(shown, level, givenLink);
            if (type == kShareQZone) share->sendqqzonesharelink(shown, level);
            if (type == kShareChat) share->sendwxsharelink(false, shown, level, givenLink);
            if (type == kShareTimeline) share->sendwxsharelink(true, shown, level, givenLink);
            UserStatManager::getInstance()->StatPaintShare();
        },
        {.showFailureBox = false, .keepAlive = true},
        [type] {
            ShowMessageBox(getMessage(WorkSubmission::shareFailureMessage(type)),
                           getMessage(WorkSubmission::kShareTitle), kBoxNotice);
        });
}
