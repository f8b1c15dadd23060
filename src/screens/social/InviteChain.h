#pragma once
// Inviting a user into the current room, the same from every invitation tab: the invitation goes out,
// the invited user's details and the room are fetched again so that the room lists the user as
// invited, the user joins the recent invitations and the tab fills again.
#include <functional>

#include "ui/BaseLayer.h"

struct InviteChainOptions {
    // The statistics key of the tab the invitation came from.
    int countedAs = 0;
    // A refused invitation shows the service's error text instead of the tabs' plain notice.
    bool refusalShowsServiceText = false;
    // Fills the tab again once the room lists the user.
    std::function<void()> refill;
};

void inviteIntoRoom(BaseLayer& screen, int userId, InviteChainOptions options);
