#include "ui/LikeButton.h"

#include <set>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/widgets/ImageView.h"
#include "net/ProtocolManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/ScreenRequest.h"

namespace {

constexpr const char* kHeart = "res/UI/icon_like.png";
constexpr const char* kLikedHeart = "res/UI/icon_liked.png";
constexpr const char* kBurstPicture = "res/UI/BG_donghua01.png";
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrownScale = 1.6f;
constexpr float kFadeSeconds = 0.17f;
constexpr float kFadedScale = 2.5f;
// Above everything else on the row.
constexpr int kBurstDrawOrder = 1000;

std::set<int>& pendingLikes() {
    static std::set<int> pending;
    return pending;
}

bool& rowBurstPlaying() {
    static bool playing = false;
    return playing;
}

bool anyBurstPlaying() {
    return rowBurstPlaying() || (g_AnimationMaskLayer && g_AnimationMaskLayer->isLikeAnimating());
}

// The heart grows out of the tapped icon and fades.
void burstOn(Widget* heart) {
    engine::Node* holder = heart->getParent();
    if (!holder) return;
    auto* burst = engine::ui::ImageView::create(kBurstPicture);
    burst->setAnchorPoint({0.5f, 0.5f});
    burst->setPosition(heart->getPosition());
    burst->setTouchEnabled(false);
    holder->addChild(burst, kBurstDrawOrder);
    rowBurstPlaying() = true;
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
    hub->UpdateZanByWorkid(workId);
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
    const WorkDetaile& work = hub->workMap[workId];
    if (work.alreadylike || isPending(workId)) return false;
    if (!anyBurstPlaying()) {
        if (heart && heart->getParent()) {
            burstOn(heart);
        } else if (g_AnimationMaskLayer) {
            g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", {0, burstHeight});
        }
    }
    const int countBefore = work.likecounts;
    pendingLikes().insert(workId);
    setLiked(workId, countBefore + 1, true);
    // The answer settles the hub whether or not the screen is still open.
    ScreenRequest::send(
        screen, [workId] { ProtocolManager::getInstance()->SendLike(workId); },
        [workId] { pendingLikes().erase(workId); }, {.showLoading = false, .keepAlive = true},
        [workId, countBefore] {
            pendingLikes().erase(workId);
            setLiked(workId, countBefore, false);
        });
    return true;
}
