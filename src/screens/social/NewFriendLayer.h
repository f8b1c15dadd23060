#pragma once
// The friend applications other users sent, each with accept and refuse, followed by the own friend
// events (applications sent and how they were answered), newest first. Answering an application
// reloads the list; leaving refreshes the friend list or the room invitation below.
#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class NewFriendLayer : public BaseLayer {
  public:
    static NewFriendLayer* create();

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "NewFriendLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }
    void onBackButtonClick(Widget* button) override;

  private:
    void answer(int applicationId, bool accept);

    UiRef<engine::ui::ListView> applications;
    UiRef<Widget> emptyText;
    engine::RefPtr<Widget> rowTemplate, statusTemplate, messageTemplate, acceptTemplate, refuseTemplate;
};

extern NewFriendLayer* g_NewFriendLayer;

// The text of a friend event's kind; empty for a kind that has none, where the row keeps its own.
std::string friendEventText(int eventKind);
