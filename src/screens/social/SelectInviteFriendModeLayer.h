#pragma once
// How to add a friend: invite a QQ friend, send the invitation link to WeChat, or search users.
// Whatever is chosen, the chooser closes.
#include "ui/BaseLayer.h"

class SelectInviteFriendModeLayer : public BaseLayer {
  public:
    static SelectInviteFriendModeLayer* create();

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SelectInviteFriendModeLayer"; }
    void initUIData() override;
    void initFromLocalData() override {}
    bool isBackClickable() const override { return false; }
};

extern SelectInviteFriendModeLayer* g_SelectInviteFriendModeLayer;
