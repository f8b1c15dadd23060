#pragma once
// The recent tab of the room invitation: the users invited lately from this phone, the latest first,
// each with an invite button or the mark of a user who plays in the room or is already invited.
#include "screens/social/InviteTabLayer.h"

class LatestInviteLayer : public InviteTabLayer {
  public:
    static LatestInviteLayer* create();
    LatestInviteLayer();

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "LatestInviteLayer"; }
    void initFromLocalData() override;
};

extern LatestInviteLayer* g_LatestInviteLayer;
