#include "screens/feed/FindLayer.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/gifts/LookGiftUserLayer.h"
#include "ui/BaseScene.h"
#include "ui/LikeButton.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"

FindLayer* g_FindLayer = nullptr;

namespace {

// The feed stops growing here; older works stay a pull-down away.
constexpr int kMostRows = 200;
// A saved position that means "open at the top".
constexpr float kScrollToTop = 10000.0f;
// The foot's text once a tab has shown every work.
constexpr int kNoMoreWorksMessage = 681001;

struct TabButton {
    FeedSort sort;
    const char* callback;
    const char* button;
    const char* label;  // the name of its text and underline, after "Text_" and "Image_"
};
constexpr std::array<TabButton, 3> kTabs = {{
    {FeedSort::AutoSelected, "onAutoSelect", "Button_autosort", "autosort"},
    {FeedSort::Followed, "onmyattention", "Button_myfollow", "myfollow"},
    {FeedSort::Latest, "onlatestwork", "Button_latestwork", "latestwork"},
}};

const ScreenRegistration registration(RegistryStep::First, 18, "g_FindLayer", [] {
    g_FindLayer = FindLayer::create();
    MainLayer::setPageScreen(MainPage::Find, g_FindLayer);
    return g_FindLayer;
});

}  // namespace

FindLayer::FindLayer() = default;
FindLayer::~FindLayer() = default;

int FindLayer::indexOf(FeedSort sortType) {
    switch (sortType) {
        case FeedSort::AutoSelected:
            return 0;
        case FeedSort::Latest:
            return 1;
        case FeedSort::Followed:
            return 2;
    }
    return 0;
}

std::vector<int>* FindLayer::hubListOf(FeedSort sortType) const {
    auto& lists = DataManager::getInstance()->feedLists;
    switch (sortType) {
        case FeedSort::AutoSelected:
            return &lists.sortType0;
        case FeedSort::Latest:
            return &lists.sortType2;
        case FeedSort::Followed:
            return &lists.sortType3;
    }
    return &lists.sortType0;
}

void FindLayer::initLogicData() {
    sort = FeedSort::AutoSelected;
    pages.fill(0);
    ended.fill(false);
    loaded.fill(false);
    positions.fill(kScrollToTop);
}

void FindLayer::initUIData() {
    BaseLayer::initUIData();
    works.attach(*this, {.row = "Panel_workcard",
                         .load = [this](int page) { requestPage(page); },
                         .fill =
                             [this](Widget* card, int workId) {
                                 if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
                                     WorkCard::fill(*this, card, *work);
                             },
                         .endMessage = kNoMoreWorksMessage});
    std::vector<TabStrip::Tab> shownTabs;
    for (const TabButton& tab : kTabs) {
        shownTabs.push_back(
            {tab.button, fmt::format("Text_{}", tab.label), fmt::format("Image_{}line", tab.label)});
    }
    tabs.attach(*this, std::move(shownTabs));
    showTabs();
    ticker.bind();
    // The own gift just sent leads the ticker at once while the feed is on screen.
    GiftNewsQueue::instance().onOwnGift = [this] {
        if (getParent()) ticker.resetWhl_news();
    };
}

void FindLayer::update(float delta) {
    // The ticker moves only while no other screen lies over the main screen.
    if (getUIRoot() && g_BaseScene) {
        int over = 0;
        for (const auto& child : g_BaseScene->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child.get());
            if (layer && layer != g_MainLayer && layer->isVisible()) ++over;
        }
        if (over == 0 && getParent()) {
            ticker.resume();
        } else {
            ticker.pause();
        }
    }
    BaseLayer::update(delta);
}

void FindLayer::reloadWithNews(bool failureBox) {
    ticker.pause();
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetGiftNews(); },
        [this] {
            ticker.SaveGiftLogs();
            if (getUIRoot()) ticker.initWhl_news();
        },
        {.showLoading = false, .showFailureBox = failureBox, .keepAlive = true},
        [failureBox] {
            if (failureBox) DataManager::getInstance()->giftNews.giftLogs.clear();
        });
    works.reload();
}

void FindLayer::doLayout() {
    BaseLayer::doLayout();
    // As a page of the main screen the feed fills its page, above the tab bar, not the whole screen.
    Widget* root = getUIRoot();
    const engine::Size page = getContentSize();
    if (!root || page.width <= 0 || page.height <= 0 || root->getContentSize() == page) return;
    root->setContentSize(page);
    root->doLayout();
    works.onListSizeChanged();
}

int FindLayer::tabIndexOf(FeedSort sortType) {
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        if (kTabs[index].sort == sortType) return static_cast<int>(index);
    }
    return 0;
}

void FindLayer::showTabs() {
    tabs.select(tabIndexOf(sort));
}

void FindLayer::SaveLastPostion(int sortType) {
    auto* view = works.listView();
    if (!view) return;
    for (const TabButton& tab : kTabs) {
        if (static_cast<int>(tab.sort) == sortType) {
            positions[indexOf(tab.sort)] = view->getInnerContainerPosition().y;
        }
    }
}

void FindLayer::savePagesByType(int sortType, int page) {
    for (const TabButton& tab : kTabs) {
        if (static_cast<int>(tab.sort) == sortType) pages[indexOf(tab.sort)] = page;
    }
}

int FindLayer::getCurrentPageByType(int sortType) const {
    for (const TabButton& tab : kTabs) {
        if (static_cast<int>(tab.sort) == sortType) return pages[indexOf(tab.sort)];
    }
    return 0;
}

std::vector<int> FindLayer::getListByType(int sortType) const {
    for (const TabButton& tab : kTabs) {
        if (static_cast<int>(tab.sort) == sortType) return *hubListOf(tab.sort);
    }
    return {};
}

void FindLayer::clearlist() {
    works.show({}, 0, false);
}

void FindLayer::initFromLocalData() {
    showTabs();
    const int index = indexOf(sort);
    works.show(*hubListOf(sort), pages[index], ended[index]);
    auto* view = works.listView();
    if (!view) return;
    const float saved = positions[index];
    if (saved != kScrollToTop) view->setInnerContainerPosition(engine::Vec2(0, saved));
    ticker.initWhl_news();
}

void FindLayer::refreshLayer() {
    reloadOnShow = true;
    DataManager::getInstance()->feedLists.sortType2.clear();
    DataManager::getInstance()->feedLists.sortType3.clear();
    if (g_MainLayer) g_MainLayer->setMode(static_cast<int>(MainPage::Find));
}

void FindLayer::atMainLayerRefresh() {
    showTabs();
    const bool due = !loaded[indexOf(sort)] || reloadOnShow ||
                     (sort == FeedSort::Followed && DataManager::getInstance()->newMyFollowWork > 0);
    if (!due) {
        if (g_MainLayer) g_MainLayer->initNews();
        return;
    }
    reloadOnShow = false;
    reloadWithNews(true);
}

void FindLayer::onHeadRefresh() {
    reloadWithNews(false);
}

void FindLayer::onUnderRefresh() {
    if (rowCount() >= kMostRows) {
        works.pageFailed(PagedList::kNoMoreDataCode);
        return;
    }
    works.loadMore();
}

void FindLayer::requestPage(int page) {
    const FeedSort asked = sort;
    // The answer lands in the hub's list of its tab whatever happens to the screen; the cards change
    // only while that tab is still shown.
    ScreenRequest::send(
        *this,
        [asked, page] {
            ProtocolManager::getInstance()->SendGetOpenWorkList(static_cast<int>(asked), page, "", 0, "", "",
                                                                "");
        },
        [this, asked, page] { pageAnswered(asked, page); },
        {.showLoading = page == 0, .showFailureBox = false, .keepAlive = true},
        [this, asked, page] { pageFailed(asked, page); });
}

void FindLayer::pageAnswered(FeedSort asked, int page) {
    const int index = indexOf(asked);
    std::vector<int>& hubList = *hubListOf(asked);
    const std::vector<int>& answer = DataManager::getInstance()->openWorkIds;
    if (page == 0) {
        hubList.clear();
        positions[index] = kScrollToTop;
        ended[index] = false;
    }
    hubList.insert(hubList.end(), answer.begin(), answer.end());
    pages[index] = page + 1;
    loaded[index] = true;
    if (asked == FeedSort::Followed && page == 0) DataManager::getInstance()->newMyFollowWork = 0;
    if (g_MainLayer) g_MainLayer->initNews();
    if (asked == sort) works.pageLoaded(answer);
    if (page == 0 && getUIRoot()) ticker.initWhl_news();
}

void FindLayer::pageFailed(FeedSort asked, int page) {
    const int index = indexOf(asked);
    const int code = DataManager::getInstance()->lastErrorCode;
    if (code == PagedList::kNoMoreDataCode) {
        ended[index] = true;
        if (page == 0) hubListOf(asked)->clear();
    }
    // An empty first page is an answer too: the tab holds nothing yet.
    if (page == 0) loaded[index] = true;
    if (asked == sort) works.pageFailed(code);
    if (page == 0) ticker.initWhl_news();
}

void FindLayer::keepTabState() {
    SaveLastPostion(static_cast<int>(sort));
}

void FindLayer::changeTab(FeedSort next) {
    if (next == sort) return;
    keepTabState();
    sort = next;
    showTabs();
    if (!loaded[indexOf(sort)]) {
        works.show({}, 0, false);
        works.reload();
    } else {
        initFromLocalData();
    }
}

void FindLayer::updateZanByWorkId(int workId) {
    if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
        WorkCard::showLike(*this, works.rowOf(workId), *work);
}

void FindLayer::updateCommentByWorkId(int workId) {
    if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
        WorkCard::showComments(*this, works.rowOf(workId), *work);
}

void FindLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (works.onClick(name)) return;
    for (const TabButton& tab : kTabs) {
        if (name == tab.callback) changeTab(tab.sort);
    }
    const int id = button->getTag();
    if (name == "onToLookGiftUserLayer") {
        if (g_LookGiftUserLayer) {
            g_LookGiftUserLayer->onClosed = [this] {
                if (getParent()) ticker.initWhl_news();
            };
        }
        ticker.openFirstEvent();
    } else if (name == "onWork" || name == "onComment") {
        openWork(id, works.ids());
    } else if (name == "onAuthor") {
        openUser(id);
    } else if (name == "onLike") {
        LikeButton::like(*this, id, WorkCard::heartOf(*this, works.rowOf(id)));
    }
}
