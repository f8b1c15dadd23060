#pragma once
// The invitations into rooms that the player received: who invited and the room's picture as
// coloured so far. Invitations that arrived since the list was last shown carry a mark once.
// Accepting joins the room in the colouring screen; declining refuses it on the service.
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/RoomRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class OnLineModeInviteLayer : public BaseLayer {
  public:
    static OnLineModeInviteLayer* create() { return engine::create<OnLineModeInviteLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "OnLineModeInviteLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onBackButtonClick(Widget* button) override;

    void JoinGame(int gameid);
    // Hides the new marks of the rows.
    void UpdateNew();
    void refreshInviteList();
    void DeleteInvite(int inviteid);
    // Shows the current game detail in the row of the room joined last.
    void UpdateList();

    int joinedGameId = 0;

  private:
    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> inviteTemplate, inviterTemplate, followTemplate;
    std::vector<InviteInfo> kept;
};

extern OnLineModeInviteLayer* g_OnLineModeInviteLayer;
