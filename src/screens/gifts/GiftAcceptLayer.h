#pragma once
// The gifts one user has received, in three tabs: the totals per gift kind with the user's gift
// experience, the users who gave (paged), and every gift event (paged). A user's home page opens
// one per use; the registry keeps one more for the gift centre.
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/GiftRecords.h"
#include "ui/RuntimeLayer.h"

namespace engine::ui {
class ListView;
}

enum class GiftAcceptMode { Totals = 0, Givers = 1, Log = 2 };

class GiftAcceptLayer : public RuntimeLayer {
  public:
    static GiftAcceptLayer* create();

    std::string getLayerName() const override { return "GiftAcceptLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;

    void setUserId(int id) { userId = id; }
    int getUserId() const { return userId; }
    void setMode(GiftAcceptMode next) { mode = next; }
    GiftAcceptMode getMode() const { return mode; }

    void changeTitlebar();
    void initTotalModeLayer();
    void initDetailModeLayerOrFriendModeLayer(bool loadMore);
    void onHeadRefresh() override;
    void onUnderRefresh() override;
    // A sideways swipe over the list moves one tab back or on.
    void ScrollLeftAndRightCallback(engine::ui::ListView* swiped, int direction) override;

    // What the screen shows, for its tests.
    int logRowsHeld() const { return static_cast<int>(logs.size()); }
    int giversHeld() const { return static_cast<int>(givers.size()); }
    // The icon count and the ellipsis of the totals row of the kind `kindId`; -1 without one.
    int totalsIconsOf(int kindId) const;

  private:
    void switchTo(GiftAcceptMode next);
    void requestGetMyGiftAll();
    void requestList(bool loadMore, bool pulled);
    void initfriendpanel();
    Widget* take(const std::string& name);

    GiftAcceptMode mode = GiftAcceptMode::Totals;
    int userId = 0;
    std::vector<GiftLog> logs;
    std::vector<GiftFriendData> givers;
    bool loading = false;
    std::vector<engine::RefPtr<Widget>> templates;
    Widget* iconTemplate = nullptr;
    UiRef<Widget> totalsRowTemplate, logRowTemplate, giverRowTemplate;
    UiRef<engine::ui::ListView> list;
};

extern GiftAcceptLayer* g_GiftAcceptLayer;

// Opens the gifts `user` received, on a new screen, once their totals have arrived.
void openGiftAcceptLayer(BaseLayer& from, int user);
