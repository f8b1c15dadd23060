#pragma once
// The discovery feed: other users' works, one card per work with its picture, author and like
// count, under a tab bar of sort types. Each tab keeps its own list in the data hub and its next
// page; pulling up asks for that page, and the service's no-more-data answer ends the list. It is
// page 0 of the main screen.
#include <array>
#include <string>
#include <vector>

#include "ui/BaseLayer.h"
#include "ui/MainLayer.h"

namespace engine::ui {
class ListView;
}

// The sort types that the service pages by; each has a tab.
enum class FeedSort { AutoSelected = 0, Latest = 2, Followed = 3 };

class FindLayer : public BaseLayer, public MainPageScreen {
  public:
    static FindLayer* create() { return engine::create<FindLayer>(); }

    void doLayout() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "FindLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;

    void atMainLayerRefresh() override;
    void saveScrollPosition() override { SaveLastPostion(static_cast<int>(sort)); }

    void SaveLastPostion(int sortType);
    void savePagesByType(int sortType, int page);
    int getCurrentPageByType(int sortType) const;
    std::vector<int> getListByType(int sortType) const;
    void clearlist();

    // Pull down: page 0 of the current tab again; pull up: its next page.
    void onHeadRefresh();
    void onUnderRefresh();

    FeedSort currentSort() const { return sort; }
    int rowCount() const { return rows; }
    bool listEnded() const { return ended[indexOf(sort)]; }

  private:
    static int indexOf(FeedSort sortType);
    std::vector<int>* hubListOf(FeedSort sortType) const;
    void changeTab(FeedSort next);
    void showTabs();
    void requestPage(int page, bool fromTop);
    void pageAnswered(int page, bool fromTop);
    void pageFailed(bool fromTop);
    void initPanelPicDetail(const std::vector<int>& workIds);
    void setFooter(int messageId, bool loading);
    void showPicture(engine::ui::ImageView* view, const std::string& address);

    FeedSort sort = FeedSort::AutoSelected;
    int rows = 0;
    std::vector<int> shownWorks;
    std::array<int, 3> pages{};
    std::array<bool, 3> ended{};
    std::array<bool, 3> loaded{};
    std::array<float, 3> positions{};
    bool loading = false;
    bool reloadOnShow = false;
    UiRef<engine::ui::ListView> list;
    UiRef<Widget> rowTemplate;
};

extern FindLayer* g_FindLayer;
