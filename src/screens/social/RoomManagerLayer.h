#pragma once
// The panel of the room being coloured: its players, host first, each with the steps they coloured
// in the room and whether they colour now. The host swipes another player's row to the left to
// remove them; the others find a notice there. The panel opens or closes the room, invites a friend
// while seats are free, and leaves the room.
#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
class ScrollView;
}  // namespace engine::ui
struct UserInfo;

class RoomManagerLayer : public BaseLayer {
  public:
    static RoomManagerLayer* create() { return engine::create<RoomManagerLayer>(); }

    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "RoomManagerLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void SetLock(bool lock);
    bool isLocked() const { return locked; }

  private:
    void fillMember(const UserInfo& member, bool ownIsHost);
    void leave();
    void toggleLock();
    void kick(int userId);

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> userTemplate, inviteRow, detailTemplate, scrollTemplate, kickTemplate,
        statusTemplate, noticeTemplate, kickPanelTemplate;
    // The row whose details were swiped open last; at most that one stays open.
    engine::RefPtr<engine::ui::ScrollView> openRow;
    bool locked = false;
};

extern RoomManagerLayer* g_RoomManagerLayer;

// The level a room panel shows for a player: the level text "n-m" as the own statistics or the
// service give it, empty for any other text.
std::string roomLevelText(const UserInfo& member, bool own);
