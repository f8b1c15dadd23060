#pragma once
// The friends tab of the room invitation: the own friends by the initials of their nicknames, each
// with an invite button or the mark of a friend who plays in the room or is already invited. It also
// leads to the friend applications and to the ways of adding a friend.
#include "screens/social/InviteTabLayer.h"

class InviteLayer : public InviteTabLayer {
  public:
    static InviteLayer* create();
    InviteLayer();

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "InviteLayer"; }
    void initFromLocalData() override;

    // Asks for the friends and the room again, then fills the rows.
    void Refresh();

  private:
    void openApplications();
};

extern InviteLayer* g_InviteLayer;
