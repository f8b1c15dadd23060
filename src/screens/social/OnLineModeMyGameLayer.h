#pragma once
// The rooms the player is in, each with its picture as coloured so far and who created it, to
// resume or to leave. The order is the player's own and is kept in the settings: rooms new to it
// come first, and the room last resumed moves to the front on coming back from it.
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/RoomRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class OnLineModeMyGameLayer : public BaseLayer {
  public:
    static OnLineModeMyGameLayer* create() { return engine::create<OnLineModeMyGameLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "OnLineModeMyGameLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onBackButtonClick(Widget* button) override;

    void refreshGameList();
    void ResumeGame(int gameid);
    void LeaveGame(int gameid);
    // On coming back from a room: moves the room resumed to the front, or shows its new colouring.
    void UpdateList();

    const std::vector<GameInfo>& keptGames() const { return kept; }
    int resumedGameId() const { return resumed; }

  private:
    void fillRow(Widget* row, const GameInfo& game);

    UiRef<engine::ui::ListView> list;
    engine::RefPtr<Widget> gameTemplate, nameTemplate, followTemplate, stripTemplate;
    std::vector<GameInfo> kept;
    int resumed = -1;
};

extern OnLineModeMyGameLayer* g_OnLineModeMyGameLayer;

// The stored order of the own rooms after a list from the service: the rooms it does not know yet
// in the service's order, then the stored ones the service still lists, in their order.
std::vector<std::string> orderOwnGames(const std::vector<std::string>& stored,
                                       const std::vector<GameInfo>& games);
