#pragma once
// The users who gave gifts to one work, ranked by the service: the own row first when the answer
// carries one, then the ranked givers, ten per page. A row unfolds to list the gifts that user gave
// to the work, kind by kind. The work's page makes one per use once the first page has arrived.
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "records/GiftRecords.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class GiftLeadLayer : public BaseLayer {
  public:
    static GiftLeadLayer* create();

    std::string getLayerName() const override { return "GiftLeadLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;

    void setWorkId(int id) { workId = id; }
    int getWorkId() const { return workId; }
    void setRowCount(int count) { rowCount = count; }

    void onHeadRefresh() override;
    void onUnderRefresh() override;
    void LoadData();

    // What the screen shows, for its tests.
    int rowsShown() const { return rowCount; }
    int rankedRowsShown() const { return rankedRows; }
    bool ownRowShown() const { return ownRow; }
    // The unfolded gift lists in the list.
    int unfoldedLists() const;

  private:
    void initLeadPanel(const GiftLeaderboardData& row, bool own);
    void insertgiftlistPanel(const GiftLeaderboardData& row, int index, bool own, int rowTag);
    void requestGetWorkGiftLeaderboard(int start, bool more);
    void fitInnerContainer();
    Widget* take(const std::string& name);

    int rowCount = 0;
    int rankedRows = 0;
    bool ownRow = false;
    bool loading = false;
    int workId = 0;
    std::vector<GiftLeaderboardData> rows;
    std::vector<engine::RefPtr<Widget>> templates;
    Widget* giftListTemplate = nullptr;
    Widget* giftTemplate = nullptr;
    Widget* spaceTemplate = nullptr;
    UiRef<Widget> rowTemplate;
    UiRef<engine::ui::ListView> list;
};

// Opens the top givers of a work from its page: the first page is fetched first.
void openGiftLeadLayer(BaseLayer& page, int workId);
