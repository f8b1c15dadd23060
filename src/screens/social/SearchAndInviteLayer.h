#pragma once
// The search tab of the room invitation: the users the service suggests for the room, or those whose
// id or nickname match, five to a page, each with an invite button or the mark of a user who plays in
// the room or is already invited.
#include "screens/social/FoundUsersLayer.h"

class SearchAndInviteLayer : public FoundUsersLayer {
  public:
    static SearchAndInviteLayer* create();

    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SearchAndInviteLayer"; }
    void initUIData() override;

  protected:
    int suggestionType() const override { return 1; }
    int suggestionRoom() const override;
    void showRowStatus(const UserInfo& user, Widget* status, Widget* button) override;
    void afterSearch(std::function<void()> done) override;
    void onSearchStarted() override;
};

extern SearchAndInviteLayer* g_SearchAndInviteLayer;
