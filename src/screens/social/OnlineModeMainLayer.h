#pragma once
// The hub of the online rooms: the open rooms, the invitations received, the own games and the
// friends, each fetched from the service before its screen opens, under a card with the count of
// new friend requests. While the hub is open, a dropped room websocket reconnects by itself.
#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class OnlineModeMainLayer : public BaseLayer {
  public:
    static OnlineModeMainLayer* create() { return engine::create<OnlineModeMainLayer>(); }

    // The hub's entries, by the tag of their buttons.
    enum Entry { OpenRooms = 0, Invitations = 1, OwnGames = 2, Friends = 3, EntryCount = 4 };

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "OnlineModeMainLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // Shows the count of new friend requests here and on the friend screens that are open.
    void initUserInfo();
    void runEntry(int entry);

  private:
    void openRoomList();

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> header, divider, item;
};

extern OnlineModeMainLayer* g_OnlineModeMainLayer;

// Makes the online room screens unless they exist and shows the hub under its own name.
void openOnlineHub();
// Puts a room screen on top of the base scene, where it builds its layout and fills itself.
void openRoomScreen(BaseLayer* screen);
