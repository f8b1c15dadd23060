#pragma once
// The discovery feed: other users' works, one card per work with its picture, author and counters,
// under a bar of four tabs (popular works, albums, works of followed users, newest works). Each tab
// keeps its own list in the data hub, its next page, its scroll position and the time it was last
// loaded from its first page; a tab older than half an hour loads again when it is shown. The list
// pulls down to reload a tab and pulls up for its next page, and a sideways swipe moves to the
// neighbouring tab. It is page 0 of the main screen.
//
// A second form lists the works of one picture: made per use with a picture id, it has a back
// button instead of the tabs and slides in over the other screens.
#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/RefreshTarget.h"
#include "engine/scene/EventListener.h"
#include "screens/feed/AlbumLines.h"
#include "screens/feed/GiftNewsTicker.h"
#include "screens/works/SwipeListScreen.h"
#include "ui/BaseLayer.h"
#include "ui/MainLayer.h"
#include "ui/PagedList.h"
#include "ui/TabStrip.h"

// The sort types that the service pages by; each has a tab. Albums come from their own request.
enum class FeedSort { AutoSelected = 0, Latest = 2, Followed = 3, Albums = 11 };

// Where a sideways swipe moves: 1 one tab to the left, 2 one tab to the right.
enum class SwipeTo { Left = 1, Right = 2 };

// The tab a swipe lands on; the outermost tabs stay where they are.
FeedSort sortAfterSwipe(FeedSort from, SwipeTo direction);

class FindLayer : public BaseLayer, public MainPageScreen, public RefreshTarget, public SwipeListScreen {
  public:
    static FindLayer* create() { return engine::create<FindLayer>(); }
    // Makes the one-picture form, asks for the picture's first page and shows it once that came.
    static void openOnePicture(int pictureId);
    // Shows the one-picture form with the first page the hub holds now.
    static void showOnePicture(int pictureId);

    FindLayer();
    ~FindLayer() override;

    void onEnter() override;
    void onExit() override;
    void doLayout() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "FindLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void refreshLayer() override;
    bool isBackClickable() const override;
    bool isFullScreenLayer() const override { return onePicture(); }
    void update(float delta) override;

    void atMainLayerRefresh() override;

    // --- SwipeListScreen: a work's page opened here scrolls the works back to the one it showed.
    engine::ui::ListView* swipedWorkList() override;
    float swipedRowHeight() override;
    void saveScrollPosition() override { SaveLastPostion(static_cast<int>(sort)); }

    // What the data hub's like, comment, gift and naming updates reach.
    RefreshKind refreshKind() const override { return RefreshKind::Feed; }
    bool isAttached() const override { return getParent() != nullptr; }
    bool isRegistryInstance() const override { return !onePicture(); }
    void markForRefresh() override { reloadOnShow = true; }
    bool showsWork(int workId) const override { return works.rowOf(workId) != nullptr; }
    void updateZanByWorkId(int workId) override;
    void updateCommentByWorkId(int workId) override;
    void updateGiftByWorkId(int workId) override;
    void updateGuanming(int workId) override;

    // The tab bar and the tab change that ends it, 0.3 s later.
    void changeTitlebarWithAnimation(int from, int to, bool fade);
    void sortTypeChangeRefresh();
    // The list swipe of the screen base stays callable beside the feed's own tab swipe.
    using BaseLayer::ScrollLeftAndRightCallback;
    void ScrollLeftAndRightCallback(SwipeTo direction);

    void SaveLastPostion(int sortType);
    void savePagesByType(int sortType, int page);
    int getCurrentPageByType(int sortType) const;
    std::vector<int> getListByType(int sortType) const;
    void clearListByType(int sortType);
    std::time_t getLastRefreshTimebyType(int sortType) const;
    void clearlist();

    // The pause menu's jump to the followed tab after a submission: the tab reloads when the main
    // screen shows it next, and `shown` runs once its first page came.
    void jumpToFollowedAfterSubmission(std::function<void()> shown);
    // The share target chosen for the submitted work; it is shared once the followed tab reloaded.
    void setPendingShareType(int type) { pendingShareType = type; }
    int takePendingShareType() { return std::exchange(pendingShareType, 0); }
    // The followed tab is reloading for a submission, which it closes when the first page came.
    bool isFromCommit() const { return afterSubmissionShown != nullptr; }
    // The main screen's red point of the followed tab.
    void setFollowRedPoint(bool shown);
    void showNewsPoint(bool shown) override { setFollowRedPoint(shown); }

    // Pull down: page 0 of the current tab again; pull up: its next page.
    void onHeadRefresh() override;
    void onUnderRefresh() override;

    // The gift-news ticker above the list.
    void resetWhl_news() { ticker.resetWhl_news(); }
    void initWhl_news() { ticker.initWhl_news(); }
    bool tickerShown() const { return ticker.isShown(); }
    float tickerX() const { return ticker.stripX(); }

    FeedSort currentSort() const { return sort; }
    const std::string& pictureId() const { return picture; }
    void setPictureId(const std::string& id) { picture = id; }
    bool onePicture() const { return !picture.empty(); }
    int rowCount() const { return static_cast<int>(works.ids().size()); }
    int albumCount() const { return albums.albumCount(); }
    int newWorksShown() const { return newWorksCount; }
    bool listEnded() const { return activeList().hasEnded(); }
    const PagedList& workList() const { return works; }
    const PagedList& albumList() const { return albumRows; }

  private:
    static int indexOf(FeedSort sortType);
    static bool isTab(int sortType);
    std::vector<int>* hubListOf(FeedSort sortType) const;
    const PagedList& activeList() const { return sort == FeedSort::Albums ? albumRows : works; }
    PagedList& activeList() { return sort == FeedSort::Albums ? albumRows : works; }
    engine::ui::ListView* shownListView() const;
    void showTabs();
    void showPanels();
    void requestPage(FeedSort asked, int page);
    void pageAnswered(FeedSort asked, int page);
    void pageFailed(FeedSort asked, int page);
    // Asks for the gift news, then for page 0 of the current tab; `failureBox`: a failed news
    // request is reported and empties the hub's news.
    void reloadWithNews(bool failureBox);
    void afterFirstPage(FeedSort asked);
    void showNewFollowWorks();
    void fadeInList();
    void openWorkFrom(int workId);
    void openAlbumPage(int albumId);
    void fillAlbumLine(Widget* line, int lineIndex);

    FeedSort sort = FeedSort::AutoSelected;
    std::string picture;
    std::array<int, 4> pages{};
    std::array<bool, 4> ended{};
    std::array<std::time_t, 4> refreshTimes{};
    std::array<float, 4> positions{};
    bool forceReload = false;
    std::function<void()> afterSubmissionShown;
    int pendingShareType = 0;
    int newWorksCount = 0;
    bool reloadOnShow = false;
    bool followRedPoint = false;
    bool newsBeforeList = false;
    bool failureBoxForNews = false;
    // The next first page comes from a reload of the feed's own, not from a pull.
    bool keepTopWorksOrder = false;
    float swipeStartX = 0;
    bool swiping = false;
    engine::RefPtr<engine::EventListener> swipeWatcher;
    PagedList works;
    PagedList albumRows;
    AlbumLines albums;
    TabStrip tabs;
    GiftNewsTicker ticker{*this};
    RefreshRegistration refreshRegistration{this};
};

extern FindLayer* g_FindLayer;
