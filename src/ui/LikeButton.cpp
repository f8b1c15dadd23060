/*
 * Shows a like or un-like before the service has agreed, and corrects it on a refusal. Both
 * directions follow the same path: remember the count, mark the work as pending, change the hub's
 * record, send, and clear the mark when the answer or the failure comes. The pending marks and the
 * burst flag are shared by all screens. `toggle` chooses the direction and asks first when the
 * work is the user's own.
 */
#include "ui/LikeButton.h"

#include <set>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "net/ProtocolManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {

constexpr int kCodeLikeExists = 4033;
constexpr int kCodeLikeMissing = 4000;
constexpr int kOwnLikeQuestion = 243;
constexpr int kOwnLikeTitle = 242;
constexpr const char* kHeart = "res/UI/icon_like.png";
constexpr const char* kLikedHeart = "res/UI/icon_liked.png";
constexpr const char* kBurstPicture = "res/UI/BG_donghua01.png";
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrownScale = 1.6f;
constexpr float kFadeSeconds = 0.17f;
constexpr float kFadedScale = 2.5f;
// Above everything else on the row.
constexpr int kBurstDrawOrder = 1000;

// Holds work ids for likes and un-likes alike, so neither can start while the other waits for its
// answer.
std::set<int>& pendingLikes() {
    static std::set<int> pending;
    return pending;
}

bool& rowBurstPlaying() {
    static bool playing = false;
    return playing;
}

// A burst can play on a row or full screen through the input lock; both count, so the two kinds do
// not overlap.
bool anyBurstPlaying() {
    return rowBurstPlaying() || (g_AnimationMaskLayer && g_AnimationMaskLayer->isLikeAnimating());
}

// The heart grows out of the tapped icon and fades.
void burstOn(Widget* heart) {
    engine::Node* holder = heart->getParent();
    // Leaving here keeps the flag unset, as no action would run to clear it.
    if (!holder) return;
    auto* burst = engine::ui::ImageView::create(kBurstPicture);
    burst->setAnchorPoint({0.5f, 0.5f});
    burst->setPosition(heart->getPosition());
    burst->setTouchEnabled(false);
    // The burst is a sibling of the heart, placed at the same position, so the heart itself is
    // neither scaled nor faded.
    holder->addChild(burst, kBurstDrawOrder);
    rowBurstPlaying() = true;
    // The burst grows to 1.6 in 0.25 s, then grows on to 2.5 while fading for 0.17 s, 0.42 s in
    // all. The flag is cleared just before the picture removes itself.
    burst->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kGrowSeconds, kGrownScale),
         engine::Spawn::create(
             {engine::ScaleTo::create(kFadeSeconds, kFadedScale), engine::FadeOut::create(kFadeSeconds)}),
         engine::CallFunc::create([] { rowBurstPlaying() = false; }), engine::RemoveSelf::create()}));
}

void setLiked(int workId, int count, bool liked) {
    DataManager* hub = DataManager::getInstance();
    WorkDetaile& work = hub->workMap[workId];
    work.likecounts = count;
    work.alreadylike = liked ? 1 : 0;
    // The record must hold the new values before this call, since the screens redraw from it.
    hub->UpdateZanByWorkid(workId);
}

// A refused like or un-like: the count goes back, the state follows what the service said.
void settleRefused(int workId, int countBefore, bool liked) {
    showRequestFailureBox();
    setLiked(workId, countBefore, liked);
    // `setLiked` has already corrected the record; this also tells the screens concerned about the
    // state, together with the work's owner.
    DataManager* hub = DataManager::getInstance();
    hub->RefreshLayerAboutLike(workId, hub->workMap[workId].ownerid, liked);
}

}  // namespace

const char* LikeButton::heartOf(bool liked) {
    return liked ? kLikedHeart : kHeart;
}

bool LikeButton::isPending(int workId) {
    return pendingLikes().count(workId) > 0;
}

void LikeButton::burst(Widget* heart) {
    if (heart && !anyBurstPlaying()) burstOn(heart);
}

bool LikeButton::isBursting() {
    return anyBurstPlaying();
}

bool LikeButton::like(BaseLayer& screen, int workId, Widget* heart, float burstHeight) {
    DataManager* hub = DataManager::getInstance();
    // This is a reference into the hub, so it changes together with the record.
    const WorkDetaile& work = hub->workMap[workId];
    if (work.alreadylike || isPending(workId)) return false;
    if (!anyBurstPlaying()) {
        if (heart && heart->getParent()) {
            burstOn(heart);
        } else if (g_AnimationMaskLayer) {
            g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", {0, burstHeight});
        }
    }
    // Copied before `setLiked` writes the record; read afterwards, it would be one too high. With
    // 7 likes the work shows 8 at once, and a refusal brings back 7.
    const int countBefore = work.likecounts;
    pendingLikes().insert(workId);
    setLiked(workId, countBefore + 1, true);
    // The answer settles the hub whether or not the screen is still open.
    ScreenRequest::send(
        screen, [workId] { ProtocolManager::getInstance()->SendLike(workId); },
        [workId] { pendingLikes().erase(workId); },
        {.showLoading = false, .showFailureBox = false, .keepAlive = true},
        [workId, countBefore] {
            // The mark goes first, so screens that redraw during the correction already find the
            // work free to be tapped again.
            pendingLikes().erase(workId);
            // The service had the like already: it stays, with the count from before the tap.
            settleRefused(workId, countBefore, DataManager::getInstance()->lastErrorCode == kCodeLikeExists);
        });
    // Counted when the request is sent, whatever the service answers; `unlike` counts in the same
    // way.
    UserStatManager::getInstance()->StatPraiseCount();
    return true;
}

bool LikeButton::unlike(BaseLayer& screen, int workId) {
    DataManager* hub = DataManager::getInstance();
    const WorkDetaile& work = hub->workMap[workId];
    if (!work.alreadylike || isPending(workId)) return false;
    const int countBefore = work.likecounts;
    pendingLikes().insert(workId);
    // With 8 likes the work shows 7 at once. A refusal brings back 8, and the heart is filled
    // again unless the error code is 4000.
    setLiked(workId, countBefore - 1, false);
    ScreenRequest::send(
        screen, [workId] { ProtocolManager::getInstance()->SendCancelLike(-1, workId); },
        [workId] { pendingLikes().erase(workId); },
        {.showLoading = false, .showFailureBox = false, .keepAlive = true},
        [workId, countBefore] {
            pendingLikes().erase(workId);
            // The service had no such like: the work stays un-liked, with the count from before.
            settleRefused(workId, countBefore, DataManager::getInstance()->lastErrorCode != kCodeLikeMissing);
        });
    UserStatManager::getInstance()->StatPraiseCount();
    return true;
}

void LikeButton::toggle(BaseLayer& screen, int workId, Widget* heart, float burstHeight) {
    DataManager* hub = DataManager::getInstance();
    const WorkDetaile& work = hub->workMap[workId];
    // A liked work is un-liked without a question, even the user's own.
    if (work.alreadylike) {
        unlike(screen, workId);
        return;
    }
    // An owner id of 0 does not count as the user's own, so such a work is liked without the
    // question.
    if (work.ownerid != 0 && work.ownerid == hub->userid) {
        ShowMessageBox(getMessage(kOwnLikeQuestion), getMessage(kOwnLikeTitle), kBoxConfirm);
        // The heart may be gone by the time the user answers: the burst then plays full screen.
        UiRef<Widget> heldHeart(&screen, heart);
        if (g_MessageBoxLayer) {
            // The callback holds `screen` by reference; `whileOpen` keeps it from running once
            // that screen has closed.
            g_MessageBoxLayer->setCallback(screen.whileOpen([&screen, workId, heldHeart, burstHeight] {
                like(screen, workId, heldHeart.get(), burstHeight);
            }),
                                           nullptr);
        }
        // Nothing is liked yet at this point; only the box's callback does that.
        return;
    }
    like(screen, workId, heart, burstHeight);
}
