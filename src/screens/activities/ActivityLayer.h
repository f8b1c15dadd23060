#pragma once
// The activity list, the main screen's second page: one row per activity (cover, title and
// subtitle), ten at a time as the user scrolls down, reloaded from the first page each time the
// user turns to the page. A tapped row opens its activity, a web activity as a web page.
#include <vector>

#include "records/ActivityRecords.h"
#include "ui/BaseLayer.h"
#include "ui/MainLayer.h"

namespace engine::ui {
class ListView;
}

class ActivityLayer : public BaseLayer, public MainPageScreen {
  public:
    static ActivityLayer* create() { return engine::create<ActivityLayer>(); }

    std::string getLayerName() const override { return "ActivityLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return false; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void onButtonClick(Widget* button) override;
    void atMainLayerRefresh() override { refreshLayer(); }

    void initLadderPanel();
    void onUnderRefresh() override;
    int shownCount() const { return shown; }
    const std::vector<ActivityData>& shownActivities() const { return activities; }

  private:
    void openActivityAt(int index);
    void setFooter(int messageId);

    UiRef<engine::ui::ListView> list;
    UiRef<Widget> rowTemplate;
    int shown = 0;
    std::vector<ActivityData> activities;
    bool loadingMore = false;
};

extern ActivityLayer* g_ActivityLayer;
