#pragma once
// The player's own activity entries in two tabs: running activities, and finished ones with the
// final rank, score and ladder result. The running tab first lists the activities joined on this
// phone whose work was not entered yet, from which colouring goes on. Each row opens its work or its
// activity; like and gift counts follow changes made elsewhere.
#include <vector>

#include "data/RefreshTarget.h"
#include "engine/scene/RefPtr.h"
#include "records/ActivityRecords.h"
#include "screens/activities/ActivityDetailLayer.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

// The row's figures that follow likes and gifts made elsewhere, with the rule they were shown by.
struct CompetitionRowPoints {
    WorkInfoPoints points;
    int ruleJudge = 0;
    // The total follows the counts only for entries whose results are not yet settled.
    bool hasTotal = false;
};

class CompetitionWorkLayer : public BaseLayer, public RefreshTarget {
  public:
    enum class Tab { Playing = 0, Finished = 1 };

    static CompetitionWorkLayer* create() { return engine::create<CompetitionWorkLayer>(); }
    CompetitionWorkLayer();

    std::string getLayerName() const override { return "CompetitionWorkLayer"; }
    bool isFullScreenLayer() const override { return true; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;
    void onFadeIn() override;
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;
    void onUnderRefresh() override;

    // RefreshTarget
    RefreshKind refreshKind() const override { return RefreshKind::CompetitionWork; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return true; }
    void markForRefresh() override {}
    bool showsWork(int workId) const override;
    void updateZanByWorkId(int workId) override;
    void updateGiftByWorkId(int workId) override;

    // Set by the opener before the screen is added.
    void setTab(Tab value) { tab = value; }
    void setPagingStart(int value) { start = value; }
    Tab currentTab() const { return tab; }
    int pagingStart() const { return start; }
    int rowCount() const { return rows; }
    const std::vector<int>& shownWorkIds() const { return shownIds; }

    void requestActivityWorks();
    void setStatus();
    void initActivityWorkPanel();
    void loadData();
    // The entry of the latest answered page for a work; an empty record when it has none.
    ActivityWorkListData getActivityWorkListDataByWorkId(int workId) const;

  private:
    Widget* nextRow(Widget* model);
    void initLocalRow(const JoinActivityInfo& joined, int index);
    void initServerRows();
    void initDetail0Panel(Widget* row, const ActivityWorkListData& entry);
    void initDetail1Panel(Widget* row, const ActivityWorkListData& entry);
    void fillCommonRow(Widget* row, const ActivityWorkListData& entry);
    void fillCounts(Widget* row, const ActivityWorkListData& entry, bool finished);
    void showLadderResult(Widget* row, const WorkDetaile& work);
    void removeRows();
    void finishList();
    void setFooter(int messageId);
    void resumeLocalEntry(int index);
    void openActivity(int activityId);
    const CompetitionRowPoints* pointsOf(int workId) const;

    Tab tab = Tab::Playing;
    int start = 0;
    int rows = 0;
    bool loadingMore = false;
    std::vector<CompetitionRowPoints> refreshRows;
    std::vector<int> shownIds;
    UiRef<engine::ui::ListView> list;
    // Rows are fresh copies of these, so that nothing of an earlier row stays on a new one.
    engine::RefPtr<Widget> playingTemplate;
    engine::RefPtr<Widget> finishedTemplate;
    RefreshRegistration refreshRegistration{this};
};

extern CompetitionWorkLayer* g_CompetitionWorkLayer;

// Opens the own entries on the running tab.
void openOwnEntries();
