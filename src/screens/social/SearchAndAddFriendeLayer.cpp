/*
 * Shows for each found user whether they can be added as a friend, and sends the application when
 * the add button is pressed. The base class runs the search and the list, and calls
 * `showRowStatus` to mark a row. `onSearchStarted` notes the source under which `applyTo` later
 * counts an application. After a successful request only the row of the pressed button changes.
 */
#include "screens/social/SearchAndAddFriendeLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/social/FriendRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

SearchAndAddFriendeLayer* g_SearchAndAddFriendeLayer = nullptr;

namespace {

constexpr int kAlreadyFriends = 206;
constexpr int kAwaitingAnswer = 207;
constexpr int kApplicationSent = 57;
constexpr int kAddFromSearch = 0;
// The friend event a sent application is logged as until it is answered.
constexpr int kEventApplied = -2;

void showStatus(BaseLayer& screen, Widget* status, int message) {
    if (!status) return;
    status->setVisible(true);
    screen.setTextHelper(dynamic_cast<engine::ui::Text*>(status), getMessage(message));
}

}  // namespace

SearchAndAddFriendeLayer* SearchAndAddFriendeLayer::create() {
    return engine::create<SearchAndAddFriendeLayer>();
}

void SearchAndAddFriendeLayer::onEnter() {
    FoundUsersLayer::onEnter();
    moveIn();
}

void SearchAndAddFriendeLayer::initUIData() {
    FoundUsersLayer::initUIData();
    // The remembered button belongs to the previous layout, so the reference is emptied when the
    // widgets are set up anew.
    appliedButton = UiRef<Widget>();
}

void SearchAndAddFriendeLayer::showRowStatus(const UserInfo& user, Widget* status, Widget* button) {
    const auto& friends = DataManager::getInstance()->friends;
    const bool isFriend = std::any_of(friends.begin(), friends.end(),
                                      [&](const UserInfo& known) { return known.userid == user.userid; });
    // Friendship is checked first for the text: a user who is a friend and also has `waitaccept` 1
    // is shown as a friend. Both branches set both widgets, so the result does not depend on what
    // the row showed before.
    if (isFriend || user.waitaccept == 1) {
        showStatus(*this, status, isFriend ? kAlreadyFriends : kAwaitingAnswer);
        if (button) button->setVisible(false);
        return;
    }
    if (status) status->setVisible(false);
    if (button) button->setVisible(true);
}

void SearchAndAddFriendeLayer::onSearchStarted() {
    UserStatManager::getInstance()->addFriendType = kAddFromSearch;
}

void SearchAndAddFriendeLayer::refreshstatus(Widget* button) {
    Widget* row = rowOf(button);
    if (!row) return;
    // Makes the same change as `showRowStatus` does for a waiting application, but on the one row,
    // without filling the list again.
    showStatus(*this, findInUI("Text_invite", row), kAwaitingAnswer);
    if (Widget* add = findInUI("Button_invite", row)) add->setVisible(false);
}

void SearchAndAddFriendeLayer::onButtonClick(Widget* button) {
    // The base class gets the click first; only what it does not take is compared with the add
    // button's name.
    if (onSearchButton(button)) return;
    if (button->getCallbackName() == "onAddFriend") applyTo(button);
}

void SearchAndAddFriendeLayer::applyTo(Widget* button) {
    const int userId = button->getTag();
    DataManager* hub = DataManager::getInstance();
    UserStatManager* statistics = UserStatManager::getInstance();
    // Counted on the press, before the request is sent, so an application that fails is counted as
    // well. `addFriendType` is the index, set when a search starts.
    statistics->stat_data.history.addfriend_type[statistics->addFriendType] += 1;
    const auto found = std::find_if(hub->foundUsers.begin(), hub->foundUsers.end(),
                                    [userId](const UserInfo& user) { return user.userid == userId; });
    // The event is put together from the search result, because the request itself carries only
    // the user id.
    if (found != hub->foundUsers.end()) {
        FriendHistoryInfo& pending = hub->pendingFriendEvent;
        pending.minoruserid = found->userid;
        pending.minoruserid_username = found->nickname;
        pending.minoruserid_useravar = found->avar;
        pending.minoruserid_userlevel = found->level;
        pending.event_enum = kEventApplied;
    }
    // Kept in a member so that the success handler knows which row to mark.
    appliedButton = UiRef<Widget>(this, button);
    ScreenRequest::send(
        *this, [userId] { ProtocolManager::getInstance()->SendApplyFriend(userId); },
        [this] {
            ShowMessageBox(getMessage(kApplicationSent), "", kBoxNotice);
            refreshstatus(appliedButton.get());
        },
        {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
}
