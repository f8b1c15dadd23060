#pragma once
// Finding friends: the users the service suggests, or those whose id or nickname match, five to a
// page, each with an add button that sends a friend application, or the mark of a friend or of an
// application that awaits an answer.
#include "screens/social/FoundUsersLayer.h"

class SearchAndAddFriendeLayer : public FoundUsersLayer {
  public:
    static SearchAndAddFriendeLayer* create();

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SearchAndAddFriendeLayer"; }
    void initUIData() override;

    // Marks the row of an add button as applied.
    void refreshstatus(Widget* button);

  protected:
    int suggestionType() const override { return 0; }
    int suggestionRoom() const override { return 0; }
    void showRowStatus(const UserInfo& user, Widget* status, Widget* button) override;
    void onSearchStarted() override;

  private:
    void applyTo(Widget* button);

    UiRef<Widget> appliedButton;
};

extern SearchAndAddFriendeLayer* g_SearchAndAddFriendeLayer;
