/*
 * Fills the friends tab from the data hub and turns its button names into actions. Data takes one
 * path: Refresh requests the friends and then the room, the answers land in the hub, and
 * initFromLocalData sorts the friends and builds the rows from it. An invitation runs through
 * inviteIntoRoom and comes back to Refresh.
 */
#include "screens/social/InviteLayer.h"

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "screens/social/FriendRows.h"
#include "screens/social/InviteChain.h"
#include "screens/social/LatestInviteLayer.h"
#include "screens/social/NewFriendLayer.h"
#include "screens/social/SearchAndInviteLayer.h"
#include "screens/social/SelectInviteFriendModeLayer.h"
#include "ui/ScreenRequest.h"

InviteLayer* g_InviteLayer = nullptr;

namespace {
constexpr int kCountedAsFriendsTab = 2;
// How the invitation search was reached, for the statistics.
constexpr int kSearchFromFriendsTab = 1;
}  // namespace

InviteLayer* InviteLayer::create() {
    return engine::create<InviteLayer>();
}

InviteLayer::InviteLayer()
    : InviteTabLayer(
          {.list = "ListView_friends", .row = "Panel_frienddetail", .empty = "Text_nofriendmess"}) {}

void InviteLayer::initFromLocalData() {
    DataManager* hub = DataManager::getInstance();
    if (Widget* badge = findInUI("Image_newfriendnum")) {
        // One waiting application is enough to show the badge; at 0 it is hidden and its number is
        // left as it was.
        badge->setVisible(hub->newApplyCount >= 1);
        if (hub->newApplyCount >= 1) setTextHelper("newfriendnum", std::to_string(hub->newApplyCount));
    }
    // Sorts the hub's own list in place, and fillRows keeps that order.
    friend_rows::sortByInitial(hub->friends);
    fillRows(hub->friends);
    friend_rows::reportFriendCount(static_cast<int>(hub->friends.size()));
}

void InviteLayer::Refresh() {
    // The room comes second and the rows last, because fillRows checks each friend against the
    // current room to choose between button and mark.
    auto fetchRoom = [this] {
        ScreenRequest::send(
            *this, [] { ProtocolManager::getInstance()->SendGetGameDetail(friend_rows::currentRoomId()); },
            [this] { initFromLocalData(); }, {.showFailureBox = false},
            [] { friend_rows::showRequestFailed(); });
    };
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetMyFriendsList(); }, fetchRoom,
        {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}

void InviteLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onInviteFriend") {
        if (g_SelectInviteFriendModeLayer) g_SelectInviteFriendModeLayer->attachUnlessAttached();
    } else if (name == "onNewFriend") {
        openApplications();
    } else if (name == "onInvite") {
        inviteIntoRoom(*this, button->getTag(),
                       {.countedAs = kCountedAsFriendsTab, .refill = [this] { Refresh(); }});
    } else if (name == "onLatestInvite") {
        switchTo(g_LatestInviteLayer);
    } else if (name == "onSearch") {
        removeFromParent();
        // The statistics note this way in only if the search really opened, not when it was open
        // already or does not exist.
        if (openInviteSearch()) UserStatManager::getInstance()->inviteType = kSearchFromFriendsTab;
    }
}

void InviteLayer::openApplications() {
    if (!g_NewFriendLayer || g_NewFriendLayer->getParent()) return;
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetApplyFriendList(); },
        [] {
            // Reset in the success callback, so a failed request leaves the count for the badge.
            DataManager::getInstance()->newApplyCount = 0;
            if (g_NewFriendLayer) g_NewFriendLayer->attachUnlessAttached();
        },
        {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}
