#pragma once
// The discovery feed: other users' works, one card per work with its picture, author and like
// count, under a tab bar of sort types. Each tab keeps its own list in the data hub and its next
// page; the list pulls down to reload a tab and pulls up for its next page, and the service's
// no-more-data answer ends it. It is page 0 of the main screen.
#include <array>
#include <string>
#include <vector>

#include "data/RefreshTarget.h"
#include "screens/feed/GiftNewsTicker.h"
#include "ui/BaseLayer.h"
#include "ui/MainLayer.h"
#include "ui/PagedList.h"
#include "ui/TabStrip.h"

// The sort types that the service pages by; each has a tab.
enum class FeedSort { AutoSelected = 0, Latest = 2, Followed = 3 };

class FindLayer : public BaseLayer, public MainPageScreen, public RefreshTarget {
  public:
    static FindLayer* create() { return engine::create<FindLayer>(); }
    FindLayer();
    ~FindLayer() override;

    void doLayout() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "FindLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    void update(float delta) override;

    void atMainLayerRefresh() override;
    void saveScrollPosition() override { SaveLastPostion(static_cast<int>(sort)); }

    // What the data hub's like and comment updates reach.
    RefreshKind refreshKind() const override { return RefreshKind::Feed; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return true; }
    void markForRefresh() override { reloadOnShow = true; }
    bool showsWork(int workId) const override { return works.rowOf(workId) != nullptr; }
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;

    void SaveLastPostion(int sortType);
    void savePagesByType(int sortType, int page);
    int getCurrentPageByType(int sortType) const;
    std::vector<int> getListByType(int sortType) const;
    void clearlist();

    // Pull down: page 0 of the current tab again; pull up: its next page.
    void onHeadRefresh() override;
    void onUnderRefresh() override;

    // The gift-news ticker above the list.
    void resetWhl_news() { ticker.resetWhl_news(); }
    void initWhl_news() { ticker.initWhl_news(); }
    bool tickerShown() const { return ticker.isShown(); }
    float tickerX() const { return ticker.stripX(); }

    FeedSort currentSort() const { return sort; }
    int rowCount() const { return static_cast<int>(works.ids().size()); }
    bool listEnded() const { return works.hasEnded(); }
    const PagedList& workList() const { return works; }

  private:
    static int indexOf(FeedSort sortType);
    static int tabIndexOf(FeedSort sortType);
    std::vector<int>* hubListOf(FeedSort sortType) const;
    void changeTab(FeedSort next);
    void showTabs();
    void requestPage(int page);
    void pageAnswered(FeedSort asked, int page);
    void pageFailed(FeedSort asked, int page);
    void keepTabState();
    // Asks for the gift news, then reloads the tab; `failureBox`: a failed news request is reported.
    void reloadWithNews(bool failureBox);

    FeedSort sort = FeedSort::AutoSelected;
    std::array<int, 3> pages{};
    std::array<bool, 3> ended{};
    std::array<bool, 3> loaded{};
    std::array<float, 3> positions{};
    bool reloadOnShow = false;
    PagedList works;
    TabStrip tabs;
    GiftNewsTicker ticker{*this};
    RefreshRegistration refreshRegistration{this};
};

extern FindLayer* g_FindLayer;
