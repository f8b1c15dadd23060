/*
 * Runs an invitation as a chain of three requests, each sent from the success callback of the one
 * before: the invitation, the invited user's details, the room. The closing step then shows the
 * notice, saves the invited user, lets the calling tab refill and records the statistic. A failure
 * at a step ends the chain there.
 */
#include "screens/social/InviteChain.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "screens/social/FriendRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

namespace {
constexpr int kInvitationSent = 25;
}  // namespace

void inviteIntoRoom(BaseLayer& screen, int userId, InviteChainOptions options) {
    DataManager* hub = DataManager::getInstance();
    const int room = hub->currentGame.info.gameid;
    hub->lastInvitedUser = std::to_string(userId);
    // The callbacks can outlive this call, so they hold the options together through one shared
    // pointer; `options` itself is moved from here on.
    auto shared = std::make_shared<InviteChainOptions>(std::move(options));
    BaseLayer* owner = &screen;
    auto finish = [shared] {
        ShowMessageBox(getMessage(kInvitationSent), "", kBoxNotice);
        // Saving comes before the refill, because the recent tab fills from the saved settings.
        SaveManager::getInstance()->SaveLastInvitedUser();
        if (shared->refill) shared->refill();
        UserStatManager::getInstance()->StatPaintInvite();
    };
    auto fetchRoom = [owner, finish] {
        ScreenRequest::send(
            *owner,
            [] {
                ProtocolManager::getInstance()->SendGetGameDetail(
                    DataManager::getInstance()->currentGame.info.gameid);
            },
            finish, {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
    };
    auto fetchUser = [owner, fetchRoom] {
        ScreenRequest::send(
            *owner,
            [] {
                ProtocolManager::getInstance()->SendGetUserDetail(
                    std::atoi(DataManager::getInstance()->lastInvitedUser.c_str()));
            },
            fetchRoom, {.showFailureBox = false}, [] { friend_rows::showRequestFailed(); });
    };
    const std::string invited = hub->lastInvitedUser;
    ScreenRequest::send(
        screen, [room, invited] { ProtocolManager::getInstance()->SendInviteUser(room, invited); }, fetchUser,
        {.showFailureBox = shared->refusalShowsServiceText},
        [shared] {
            // Just one message appears: with refusalShowsServiceText set, the request's own
            // failure box, otherwise this notice.
            if (!shared->refusalShowsServiceText) friend_rows::showRequestFailed();
        });
    // Counted outside the callbacks, so the number does not depend on the service's answer.
    UserStatManager::getInstance()->stat_data.history.invite_type[shared->countedAs] += 1;
}
