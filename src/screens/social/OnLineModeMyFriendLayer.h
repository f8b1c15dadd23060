#pragma once
// The own friends, ordered by the initials of their nicknames, each row with avatar, nickname, id and
// painting level; a swipe to the left uncovers a row's delete button. The screen leads to the friend
// applications and to the ways of adding a friend, and shows the number of new applications.
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class ScrollView;
}  // namespace engine::ui

class OnLineModeMyFriendLayer : public BaseLayer {
  public:
    static OnLineModeMyFriendLayer* create();

    void onEnter() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "OnLineModeMyFriendLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Asks for the friend list again and fills the rows from it.
    void refresh();

    // The friends as the rows were last built.
    const std::vector<UserInfo>& shownFriends() const { return shown; }

  private:
    void openApplications();
    void deleteFriend(int userId);
    engine::ui::ScrollView* swipeViewOf(Widget* row) const;

    UiRef<engine::ui::ListView> friendList;
    UiRef<Widget> emptyText;
    engine::RefPtr<Widget> rowTemplate, deleteTemplate, deletePanelTemplate, coverTemplate;
    std::vector<UserInfo> shown;
    // The row a finger last touched; opening another row closes it.
    engine::ui::ScrollView* touchedView = nullptr;
};

extern OnLineModeMyFriendLayer* g_OnLineModeMyFriendLayer;
