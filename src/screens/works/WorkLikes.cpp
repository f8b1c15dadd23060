/*
 * Draws the like button, the like count, the row of likers and the follow button for the shown
 * work, and carries out the taps on them. A like or its cancel changes the hub's record as soon as
 * it is sent, and a failed answer corrects it through the same helper. A follow instead waits for
 * its answer before the record, the icon and the fan count change. The likers are the page's own
 * copy of the service's list. Answers find their record by the work id taken at the tap, since the
 * page can move to another work meanwhile.
 */
#include "screens/works/WorkLikes.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "screens/works/CommentDetailLayer.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {
constexpr int kShownLikers = 9;
constexpr int kLikersListType = 4;
constexpr int kLikersPageSize = 20;
constexpr int kFromPageStart = -1;
constexpr int kMessageOwnWorkLike = 243;
constexpr int kMessageOwnWorkLikeTitle = 242;
constexpr int kMessageNoLikers = 674;
constexpr int kMessageFans = 643;
constexpr int kCodeLikeExists = 4033;
constexpr int kCodeLikeMissing = 4000;
constexpr int kCodeNoData = 4038;
constexpr int kFollowStateNone = 0;
constexpr int kFollowStateFollowing = 1;
constexpr int kFollowStateMutual = 2;
constexpr int kFollowTypeFollow = 0;
constexpr int kFollowTypeUnfollow = 1;
const char* const kLikedImage = "res/UI/Painting_but_works_like02.png";
const char* const kNotLikedImage = "res/UI/Painting_but_works_like01.png";
const char* const kLikedIcon = "res/UI/icon_liked.png";
const char* const kNotLikedIcon = "res/UI/icon_like.png";

// State 0 and any value outside the known three get the plain follow picture, so the icon has an
// image whatever the record holds.
const char* followImage(int state) {
    switch (state) {
        case kFollowStateMutual:
            return "res/UI/Painting_but_works_Focus_on4.png";
        case kFollowStateFollowing:
            return "res/UI/Painting_but_works_Focus_on2.png";
        default:
            return "res/UI/Painting_but_works_Focus_on.png";
    }
}

void show(Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}
}  // namespace

WorkLikes::WorkLikes(CommentDetailLayer& owner) : page(owner) {}

// The flag before the tap picks the request, so a liked work sends its cancel without asking. For
// the user's own work nothing is sent until the box's callback runs.
void WorkLikes::onSendLike() {
    const WorkDetaile& work = page.work();
    const bool liked = work.alreadylike != 0;
    if (work.ownerid == DataManager::getInstance()->userid && !liked) {
        ShowMessageBox(getMessage(kMessageOwnWorkLike), getMessage(kMessageOwnWorkLikeTitle), kBoxConfirm);
        if (g_MessageBoxLayer)
            g_MessageBoxLayer->setCallback(page.whileOpen([this] { SendOrCancelZan(false); }), nullptr);
        return;
    }
    SendOrCancelZan(liked);
}

// Shared by the tap and both failure paths, so record, count and screens change in the same way.
// The change is a difference added to the record's count: 10 with a change of 1 gives 11, and the
// undo with -1 returns it to 10. The record is written before the hub's calls, so whatever they
// redraw can read the new values.
void WorkLikes::applyLike(int workId, bool liked, int countChange) {
    DataManager* hub = DataManager::getInstance();
    WorkDetaile& work = hub->workMap[workId];
    work.alreadylike = liked ? 1 : 0;
    work.likecounts += countChange;
    hub->RefreshLayerAboutLike(workId, work.ownerid, liked);
    // The page made the change itself and needs no reload for it.
    page.needsRefresh = false;
    hub->UpdateZanByWorkid(workId);
}

void WorkLikes::SendOrCancelZan(bool cancel) {
    const int workId = page.getWorkId();
    // The page is held until the answer, which always settles the hub for the work it was sent for.
    engine::RefPtr<CommentDetailLayer> held(&page);
    if (cancel) {
        ProtocolManager::getInstance()->SendCancelLike(-1, workId);
        HTTPManager::getInstance()->setHttpCallback(
            [held] {}, [held, workId] { held->likes().unlikeFailed(workId); }, false);
    } else {
        // Must be read before applyLike below raises the count, or it would already include the
        // new like.
        const int countBefore = page.work().likecounts;
        ProtocolManager::getInstance()->SendLike(workId);
        HTTPManager::getInstance()->setHttpCallback(
            [held] {}, [held, workId, countBefore] { held->likes().likeFailed(workId, countBefore); }, false);
    }
    UserStatManager::getInstance()->StatPraiseCount();
    applyLike(workId, !cancel, cancel ? -1 : 1);
    if (!cancel && g_AnimationMaskLayer) g_AnimationMaskLayer->lockUI(kLockLikeBurst, "", {0, 0});
}

void WorkLikes::likeFailed(int workId, int countBefore) {
    showRequestFailureBox();
    DataManager* hub = DataManager::getInstance();
    WorkDetaile& work = hub->workMap[workId];
    // With 10 likes before the tap the record now says 11, so the change passed on is 10 - 11 = -1
    // and the count returns to 10 while the flag stays set. A difference, unlike a fixed -1,
    // reaches the old count even if the record changed in between.
    if (hub->lastErrorCode == kCodeLikeExists) {
        // The like was there already: it stays, with the count from before the tap.
        applyLike(workId, true, countBefore - work.likecounts);
        return;
    }
    UserStatManager::getInstance()->StatPraiseCount();
    applyLike(workId, false, -1);
}

void WorkLikes::unlikeFailed(int workId) {
    showRequestFailureBox();
    // Only the answer that no such like exists leaves the flag off; any other failure sets it
    // again. Either way the one that the cancel took is added back, as from 9 to 10.
    const bool stillLiked = DataManager::getInstance()->lastErrorCode != kCodeLikeMissing;
    UserStatManager::getInstance()->StatPraiseCount();
    applyLike(workId, stillLiked, 1);
}

// Touches only the signed-in user's own entry. Looking for it first keeps a repeated call from
// listing the user twice. A new entry goes to the end, so it gets a row only while fewer than nine
// others stand before it.
void WorkLikes::updateZanByWorkId(int /*workId*/) {
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;
    const auto mine = std::find_if(likers.begin(), likers.end(),
                                   [own](const UserInfo& user) { return user.userid == own; });
    if (page.work().alreadylike != 0) {
        if (mine == likers.end()) likers.push_back(hub->userMap[own]);
    } else if (mine != likers.end()) {
        likers.erase(mine);
    }
    initForLikes();
}

// Redraws from the hub's record and the local likers without asking the service, so it can run
// after any change to either.
void WorkLikes::initForLikes() {
    const WorkDetaile& work = page.work();
    const bool liked = work.alreadylike != 0;
    if (auto* button = page.findAs<engine::ui::Button>("Button_sendlike")) {
        button->setTag(page.getWorkId());
        button->loadTextureNormal(liked ? kLikedImage : kNotLikedImage);
    }
    if (auto* icon = page.findAs<engine::ui::ImageView>("Image_sendlike"))
        icon->loadTexture(liked ? kLikedIcon : kNotLikedIcon);
    page.setTextHelper("zan", std::to_string(work.likecounts), false, page.workPanel());
    updateZanListPanel();
    page.showzanlistorgiftlist();
}

// Rebuilds the rows from nothing on each call. Without likers the notice takes the place of the
// list and the two buttons, and no row is made.
void WorkLikes::updateZanListPanel() {
    auto* list = page.findAs<engine::ui::ListView>("ListView_zanlist");
    Widget* model = page.findInUI("Panel_zanavar");
    page.cleanListView(list, nullptr);
    const bool none = likers.empty();
    if (auto* empty = page.findInUI("Text_nozan")) {
        page.setTextHelper("nozan", getMessage(kMessageNoLikers));
        show(empty, none);
    }
    show(list, !none);
    show(page.findInUI("Button_tozanta"), !none);
    show(page.findInUI("Button_tozanta1"), !none);
    if (none || !list) return;
    // Four likers give four rows and twenty give nine, so the index below stays inside the vector.
    const int shown = std::min<int>(kShownLikers, static_cast<int>(likers.size()));
    for (int index = 0; index < shown; ++index) {
        Widget* row = page.seekListView(list, index, model);
        if (!row) break;
        const std::string& avatar = likers[static_cast<std::size_t>(index)].avar;
        if (auto* image = page.findAs<engine::ui::ImageView>("Image_zanavar", row); image && !avatar.empty())
            showImageAddress(image, avatar);
    }
    list->forceDoLayout();
}

// The ids are copied into the sending closure, so it asks for this work even if it runs after the
// page has moved on.
void WorkLikes::requestLikes() {
    const int workId = page.getWorkId();
    const int ownerId = page.work().ownerid;
    const ScreenRequestOptions options = page.quietLoadOptions();
    ScreenRequest::send(
        page,
        [=] {
            ProtocolManager::getInstance()->SendGetCommentOrLikeOrFansOrFollowLogList(
                kLikersListType, ownerId, 0, kFromPageStart, kLikersPageSize, workId);
        },
        [this] {
            // Takes a copy out of the message centre, so adding or removing the user later leaves
            // the hub's list alone.
            likers = DataManager::getInstance()->messageCentre.fansOrfollowlist;
            initForLikes();
        },
        options,
        [this] {
            if (DataManager::getInstance()->lastErrorCode == kCodeNoData) return;
            likers.clear();
            initForLikes();
        });
}

// The tags carry what a tap needs later: the button holds the owner's id and the icon the follow
// state, and onFollow reads both back.
void WorkLikes::showFollow() {
    const WorkDetaile& work = page.work();
    Widget* panel = page.workPanel();
    if (auto* button = page.findInUI("Button_guanzhu", panel)) {
        button->setVisible(work.ownerid != DataManager::getInstance()->userid);
        button->setTag(work.ownerid);
    }
    if (auto* icon = page.findAs<engine::ui::ImageView>("Image_guanzhu", panel)) {
        icon->loadTexture(followImage(work.alreadyfollow));
        icon->setTag(work.alreadyfollow);
    }
}

void WorkLikes::onFollow(Widget* button) {
    if (!button) return;
    auto* icon = page.findInUI("Image_guanzhu", button);
    if (!icon) return;
    // States 1 and 2 both mean the user follows already, so either leads to an unfollow.
    dofollow(button->getTag(), icon->getTag() != 0 ? kFollowTypeUnfollow : kFollowTypeFollow);
}

// Nothing is changed at the tap, because only the answer tells whether the new state is following
// or mutual.
void WorkLikes::dofollow(int userId, int followType) {
    const int workId = page.getWorkId();
    engine::RefPtr<CommentDetailLayer> held(&page);
    ProtocolManager::getInstance()->SendFollow(userId, followType);
    HTTPManager::getInstance()->setHttpCallback(
        [held, userId, workId] {
            DataManager* hub = DataManager::getInstance();
            const int state = hub->followResult;
            WorkDetaile& work = hub->workMap[workId];
            // The record is updated whatever the page shows by now, but the widgets only while it
            // is open on the same work. Otherwise another work's icon and fan count would be
            // overwritten.
            const bool showing = held->isOpen() && held->getWorkId() == workId;
            auto* icon =
                showing ? held->findAs<engine::ui::ImageView>("Image_guanzhu", held->workPanel()) : nullptr;
            if (icon) icon->setTag(state);
            if (state >= kFollowStateNone && state <= kFollowStateMutual) {
                const bool follows = state != kFollowStateNone;
                work.alreadyfollow = state;
                // States 1 and 2 add a fan and 0 takes one away, so 50 becomes 51 or 49.
                work.fans_count += follows ? 1 : -1;
                UserStatManager::getInstance()->StatAttentionCount(follows);
                if (icon) icon->loadTexture(followImage(state));
            }
            if (showing) {
                held->setTextHelper("fansnum", getMessage(kMessageFans), false, held->workPanel());
                held->setTextHelper("fansnum1", std::to_string(work.fans_count), false, held->workPanel());
            }
            hub->RefreshLayerAboutFollow(userId, state);
            // Cleared after the hub's refresh call, so that a reload mark set during that call
            // does not remain.
            held->needsRefresh = false;
        },
        [held] { showRequestFailureBox(); }, true);
}
