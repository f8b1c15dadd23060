/*
 * Lists the recently invited users straight from the saved settings, without a request of its own.
 * Inviting one goes through the shared invitation chain, and the other buttons switch to the
 * friends tab or the search.
 */
#include "screens/social/LatestInviteLayer.h"

#include "data/SaveManager.h"
#include "screens/social/InviteChain.h"
#include "screens/social/InviteLayer.h"

LatestInviteLayer* g_LatestInviteLayer = nullptr;

namespace {
constexpr int kCountedAsRecentTab = 3;
}  // namespace

LatestInviteLayer* LatestInviteLayer::create() {
    return engine::create<LatestInviteLayer>();
}

LatestInviteLayer::LatestInviteLayer()
    : InviteTabLayer(
          {.list = "ListView_latestinvite", .row = "Panel_detail", .empty = "Text_nolatestinvite"}) {}

void LatestInviteLayer::initFromLocalData() {
    // The settings keep the latest invitation last; the tab shows it first.
    const std::vector<UserInfo>& recent = SaveManager::getInstance()->setting.recentInvite;
    // Saved as A, B, C the users become rows C, B, A; the reversed copy leaves the settings' order
    // alone.
    fillRows(std::vector<UserInfo>(recent.rbegin(), recent.rend()));
}

void LatestInviteLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onInvite") {
        inviteIntoRoom(*this, button->getTag(),
                       {.countedAs = kCountedAsRecentTab, .refill = [this] { initFromLocalData(); }});
    } else if (name == "onMyFriend") {
        // Refresh runs as the `opened` callback because its requests need the friends tab to be
        // attached.
        switchTo(g_InviteLayer, [] { g_InviteLayer->Refresh(); });
    } else if (name == "onSearch") {
        removeFromParent();
        openInviteSearch();
    }
}
