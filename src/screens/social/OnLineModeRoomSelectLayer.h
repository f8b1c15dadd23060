#pragma once
// The open rooms, three to a page: each room's picture as coloured so far, with up to three of its
// players, the host first. A tap joins the room and switches the colouring screen to it; the bar
// below asks for the next page of rooms or opens the room creation.
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/UserRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}
struct GameInfo;

class OnLineModeRoomSelectLayer : public BaseLayer {
  public:
    static OnLineModeRoomSelectLayer* create() { return engine::create<OnLineModeRoomSelectLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "OnLineModeRoomSelectLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onBackButtonClick(Widget* button) override;

    void JoinGame(int gameid);
    // Shows the current game detail in the row of the room being joined.
    void UpdateList();

    int currentPage = 0;
    int joiningGameId = 0;
    // Set once a room joined here opened in the colouring screen.
    bool joined = false;

  private:
    void nextPage();
    void openCreateRoom();
    void fillHeads(Widget* row, const GameInfo& room, bool addMissing);

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> roomTemplate, closing;
    engine::RefPtr<Widget> headTemplates[3];
};

extern OnLineModeRoomSelectLayer* g_OnLineModeRoomSelectLayer;

// The members in the order the rooms show them: the first host after the first member moves to
// the front, in the place of the first member.
void putHostFirst(std::vector<UserInfo>& members);
