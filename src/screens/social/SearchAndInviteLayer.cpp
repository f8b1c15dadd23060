/*
 * Marks the found users by their place in the current room and invites the chosen one. The base
 * class runs the search, `afterSearch` fetches the room's detail before the search goes on, and
 * `showRowStatus` reads the marks from that room in the hub. The other two tabs are reached by
 * removing this screen and attaching theirs.
 */
#include "screens/social/SearchAndInviteLayer.h"

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "screens/social/FriendRows.h"
#include "screens/social/InviteChain.h"
#include "screens/social/InviteLayer.h"
#include "screens/social/LatestInviteLayer.h"
#include "ui/ScreenRequest.h"

SearchAndInviteLayer* g_SearchAndInviteLayer = nullptr;

namespace {
constexpr int kInviteFromSearch = 0;
}  // namespace

SearchAndInviteLayer* SearchAndInviteLayer::create() {
    return engine::create<SearchAndInviteLayer>();
}

void SearchAndInviteLayer::initUIData() {
    FoundUsersLayer::initUIData();
    if (Widget* badge = findInUI("Image_newfriendnum")) badge->setVisible(false);
}

int SearchAndInviteLayer::suggestionRoom() const {
    return DataManager::getInstance()->currentGame.info.gameid;
}

void SearchAndInviteLayer::showRowStatus(const UserInfo& user, Widget* status, Widget* button) {
    // The mark is worked out from the hub's current room at the moment the row is filled, so a row
    // shows a change in the room only after a refill.
    friend_rows::showRoomMark(
        *this, status, button,
        friend_rows::roomMarkOf(user.userid, DataManager::getInstance()->currentGame.info));
}

void SearchAndInviteLayer::onSearchStarted() {
    // `onButtonClick` passes this value on with an invitation as the source it is counted under.
    UserStatManager::getInstance()->inviteType = kInviteFromSearch;
}

void SearchAndInviteLayer::afterSearch(std::function<void()> done) {
    // The marks need the room as it is now.
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetGameDetail(friend_rows::currentRoomId()); },
        std::move(done), {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}

void SearchAndInviteLayer::onButtonClick(Widget* button) {
    if (onSearchButton(button)) return;
    const std::string& name = button->getCallbackName();
    if (name == "onInvite") {
        // The button's tag holds the id of the user to invite. The refill builds the rows again
        // from local data, so that their marks are worked out anew.
        inviteIntoRoom(*this, button->getTag(),
                       {.countedAs = UserStatManager::getInstance()->inviteType,
                        .refusalShowsServiceText = true,
                        .refill = [this] { initFromLocalData(); }});
    } else if (name == "onMyFriend") {
        removeFromParent();
        // A tab is only attached if its screen exists already; nothing is created here, so
        // otherwise this screen just closes.
        if (g_InviteLayer && !g_InviteLayer->getParent()) {
            g_InviteLayer->attachUnlessAttached();
            g_InviteLayer->Refresh();
        }
    } else if (name == "onLatestInvite") {
        removeFromParent();
        if (g_LatestInviteLayer) g_LatestInviteLayer->attachUnlessAttached();
    }
}
