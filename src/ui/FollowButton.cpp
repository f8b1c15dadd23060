/*
 * Sends a follow or un-follow request and spreads the answer. `toggle` reads the wish from the
 * tapped image's tag, marks the user as busy and sends; the answer clears the mark, then updates
 * the hub's record, the statistics, the image, the other screens and last the caller. The busy set
 * is shared by all screens, so the same user cannot be asked about twice from two pages.
 */
#include "ui/FollowButton.h"

#include <memory>
#include <set>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "net/ProtocolManager.h"
#include "ui/ScreenRequest.h"

namespace {

constexpr const char* kFollowImage = "res/UI/Painting_but_works_Focus_on.png";
constexpr const char* kFollowingImage = "res/UI/Painting_but_works_Focus_on2.png";
constexpr const char* kEachOtherImage = "res/UI/Painting_but_works_Focus_on4.png";
// The service's follow types.
constexpr int kFollowType = 0;
constexpr int kUnfollowType = 1;

std::set<int>& busyUsers() {
    static std::set<int> busy;
    return busy;
}

}  // namespace

const char* FollowButton::imageOf(int state) {
    switch (state) {
        case kFollowing:
            return kFollowingImage;
        case kFollowingEachOther:
            return kEachOtherImage;
        default:
            return kFollowImage;
    }
}

void FollowButton::show(Widget* image, int state) {
    auto* view = dynamic_cast<engine::ui::ImageView*>(image);
    if (!view) return;
    view->loadTexture(imageOf(state));
    // `toggle` decides between following and stopping by this tag, so the picture and the tag must
    // change together.
    view->setTag(state);
}

bool FollowButton::isBusy(int userId) {
    return busyUsers().count(userId) > 0;
}

bool FollowButton::toggle(BaseLayer& screen, int userId, Widget* image,
                          std::function<void(int state)> shown) {
    DataManager* hub = DataManager::getInstance();
    if (isBusy(userId) || userId == hub->userid) return false;
    // What the user saw decides, not the hub; the hub's record is used only when there is no
    // image.
    const bool following = image ? image->getTag() != kNotFollowing : hub->userMap[userId].alreadyfollow != 0;
    busyUsers().insert(userId);
    UiRef<Widget> shownImage(&screen, image);
    // The answer settles the hub even after the screen closed; the screen's own part runs only
    // while it is open.
    auto answeredState = std::make_shared<int>(kNotFollowing);
    // The callback is wrapped before the answer is known, so the state reaches it through the
    // shared integer, which the answer fills in first.
    std::function<void()> tellScreen = screen.whileOpen([answeredState, shown = std::move(shown)] {
        if (shown) shown(*answeredState);
    });
    ScreenRequest::send(
        screen,
        [userId, following] {
            ProtocolManager::getInstance()->SendFollow(userId, following ? kUnfollowType : kFollowType);
        },
        [userId, shownImage, answeredState, tellScreen] {
            busyUsers().erase(userId);
            DataManager* answered = DataManager::getInstance();
            const int state = answered->followResult;
            // A result outside the three states changes nothing shown or stored, but the busy mark
            // is already gone, so the user can tap again.
            if (state != kNotFollowing && state != kFollowing && state != kFollowingEachOther) return;
            answered->userMap[userId].alreadyfollow = state;
            UserStatManager::getInstance()->StatAttentionCount(state != kNotFollowing);
            if (Widget* view = shownImage.get()) show(view, state);
            *answeredState = state;
            // The screen hears last, so that it may take back a refresh mark the hub just set on it.
            answered->RefreshLayerAboutFollow(userId, state);
            tellScreen();
        },
        {.keepAlive = true}, [userId] { busyUsers().erase(userId); });
    return true;
}
