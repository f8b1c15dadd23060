#pragma once
// The works of all users that the service lists as samples or as launch covers, in two tabs over one
// long list that pulls down to reload and up for more. Each row is a work card: the picture opens
// the work's page, the painter opens the home page, the activity tag the activity, and the heart
// likes the work (the own work after a question) or takes the like back. The screen lives for the whole run
// and keeps its tab between openings.
#include <string>

#include "data/RefreshTarget.h"
#include "records/WorkRecords.h"
#include "ui/BaseLayer.h"
#include "ui/PagedList.h"
#include "ui/TabStrip.h"

// The service's sort types of the two tabs.
enum class SampleCoverSort { Samples = 9, Covers = 10 };

class SampleAndCoverLayer : public BaseLayer, public RefreshTarget {
  public:
    static SampleAndCoverLayer* create() { return engine::create<SampleAndCoverLayer>(); }

    std::string getLayerName() const override { return "SampleAndCoverLayer"; }
    bool isBackClickable() const override { return true; }
    void onEnter() override;
    void onFadeIn() override;
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    // Shows the tab's first page again.
    void requestworkList(int page);
    void ChangeSortButtonStatus(SampleCoverSort sort);
    SampleCoverSort sortType() const { return sort; }
    const PagedList& works() const { return list; }

    // --- RefreshTarget ---
    RefreshKind refreshKind() const override { return RefreshKind::SampleAndCover; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return true; }
    bool showsWork(int workId) const override { return list.rowOf(workId) != nullptr; }
    void markForRefresh() override {}
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;
    void updateGiftByWorkId(int workId) override;
    void updateGuanming(int workId) override;

  private:
    void fillRow(Widget* card, const WorkDetaile& work);

    SampleCoverSort sort = SampleCoverSort::Covers;
    PagedList list;
    TabStrip tabs;
    RefreshRegistration refreshRegistration{this};
};

// Opens the list of samples and covers on its kept tab.
void openSampleAndCoverLayer();

extern SampleAndCoverLayer* g_SampleAndCoverLayer;
