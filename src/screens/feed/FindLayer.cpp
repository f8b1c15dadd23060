#include "screens/feed/FindLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "ui/ScreenRegistry.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

FindLayer* g_FindLayer = nullptr;

namespace {

// The service's answer when a page holds nothing more.
constexpr int kNoMoreData = 4038;
// The feed stops growing here; older works stay a pull-down away.
constexpr int kMostRows = 200;
// A saved position that means "open at the top".
constexpr float kScrollToTop = 10000.0f;
constexpr float kTopScrollSeconds = 0.1f;

namespace feedmsg {
constexpr int PullToLoad = 96;
constexpr int Loading = 98;
constexpr int NoMoreWorks = 681001;
constexpr int LoadMoreFailed = 681002;
}  // namespace feedmsg

// The shown tab reads in ink over its underline; the others in the secondary colour.
constexpr engine::Color4B kShownTabColour{51, 51, 51, 255};
constexpr engine::Color4B kOtherTabColour{98, 98, 98, 255};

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
    rows = 0;
    pages.fill(0);
    ended.fill(false);
    loaded.fill(false);
    positions.fill(kScrollToTop);
}

void FindLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    rowTemplate = refTo<Widget>("Panel_picdetail");
    if (auto* view = list.get()) {
        view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType type) {
            // Reaching the end, or pulling past it, asks for the next page.
            if (type == engine::ui::ScrollEventType::BounceBottom ||
                type == engine::ui::ScrollEventType::ScrollToBottom) {
                onUnderRefresh();
            }
            if (type == engine::ui::ScrollEventType::BounceTop) onHeadRefresh();
        });
    }
    showTabs();
}

void FindLayer::doLayout() {
    BaseLayer::doLayout();
    // As a page of the main screen the feed fills its page, above the tab bar, not the whole screen.
    Widget* root = getUIRoot();
    const engine::Size page = getContentSize();
    if (!root || page.width <= 0 || page.height <= 0 || root->getContentSize() == page) return;
    root->setContentSize(page);
    root->doLayout();
}

void FindLayer::showTabs() {
    for (const TabButton& tab : kTabs) {
        const bool shown = tab.sort == sort;
        if (auto* button = findAs<engine::ui::Button>(tab.button)) button->setBright(!shown);
        if (auto* text = findAs<engine::ui::Text>(fmt::format("Text_{}", tab.label))) {
            text->setTextColor(shown ? kShownTabColour : kOtherTabColour);
        }
        if (auto* line = findInUI(fmt::format("Image_{}line", tab.label))) line->setVisible(shown);
    }
}

void FindLayer::SaveLastPostion(int sortType) {
    auto* view = list.get();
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
    if (auto* view = list.get()) {
        cleanListView(view, rowTemplate.get());
        view->forceDoLayout();
    }
    rows = 0;
    shownWorks.clear();
}

void FindLayer::initFromLocalData() {
    clearlist();
    showTabs();
    initPanelPicDetail(*hubListOf(sort));
    setFooter(ended[indexOf(sort)] ? feedmsg::NoMoreWorks : feedmsg::PullToLoad, false);
    auto* view = list.get();
    if (!view) return;
    view->forceDoLayout();
    float& saved = positions[indexOf(sort)];
    if (saved == kScrollToTop) {
        view->jumpToTop();
    } else {
        view->setInnerContainerPosition(engine::Vec2(0, saved));
    }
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
    requestPage(0, true);
}

void FindLayer::onHeadRefresh() {
    requestPage(0, true);
}

void FindLayer::onUnderRefresh() {
    if (loading) return;
    if (ended[indexOf(sort)] || rows >= kMostRows) {
        setFooter(feedmsg::NoMoreWorks, false);
        return;
    }
    requestPage(pages[indexOf(sort)], false);
}

void FindLayer::requestPage(int page, bool fromTop) {
    if (loading) return;
    loading = true;
    if (!fromTop) setFooter(feedmsg::Loading, true);
    const FeedSort asked = sort;
    ProtocolManager::getInstance()->SendGetOpenWorkList(static_cast<int>(asked), page, "", 0, "", "", "");
    // The answer lands in the hub whatever happens to the screen; the list is only touched when the
    // same tab is still shown.
    HTTPManager::getInstance()->setHttpCallback(
        [this, asked, page, fromTop] {
            loading = false;
            if (asked == sort) {
                pageAnswered(page, fromTop);
            } else if (!loaded[indexOf(sort)]) {
                requestPage(0, true);  // the tab changed while this page was on its way
            }
        },
        [this, asked, fromTop] {
            loading = false;
            if (asked == sort) pageFailed(fromTop);
        },
        fromTop);
}

void FindLayer::pageAnswered(int page, bool fromTop) {
    const int index = indexOf(sort);
    std::vector<int>& hubList = *hubListOf(sort);
    const std::vector<int>& answer = DataManager::getInstance()->openWorkIds;
    if (fromTop) {
        hubList.clear();
        positions[index] = kScrollToTop;
        ended[index] = false;
    }
    hubList.insert(hubList.end(), answer.begin(), answer.end());
    pages[index] = page + 1;
    loaded[index] = true;
    if (sort == FeedSort::Followed && fromTop) DataManager::getInstance()->newMyFollowWork = 0;
    if (g_MainLayer) g_MainLayer->initNews();
    if (!getUIRoot()) return;
    if (fromTop) {
        initFromLocalData();
        return;
    }
    initPanelPicDetail(answer);
    setFooter(feedmsg::PullToLoad, false);
    if (auto* view = list.get()) view->forceDoLayout();
}

void FindLayer::pageFailed(bool fromTop) {
    const int index = indexOf(sort);
    const int code = DataManager::getInstance()->lastErrorCode;
    if (code == kNoMoreData) ended[index] = true;
    if (fromTop) {
        // An empty first page is an answer too: the tab holds nothing yet.
        loaded[index] = true;
        if (code == kNoMoreData) {
            hubListOf(sort)->clear();
            if (getUIRoot()) initFromLocalData();
        }
        if (auto* view = list.get()) view->scrollToTop(kTopScrollSeconds);
        return;
    }
    setFooter(code == kNoMoreData ? feedmsg::NoMoreWorks : feedmsg::LoadMoreFailed, false);
}

void FindLayer::setFooter(int messageId, bool busy) {
    setTextHelper("undermes", getMessage(messageId));
    if (auto* icon = findInUI("Image_load")) icon->setVisible(busy);
}

void FindLayer::showPicture(engine::ui::ImageView* view, const std::string& address) {
    if (!view || address.empty()) return;
    if (PictureManager::isPictureExist(address)) {
        view->loadTexture(PictureManager::GetCacheFilePath(address));
    } else {
        PictureManager::getInstance()->addPicture(view, address, false);
    }
}

void FindLayer::initPanelPicDetail(const std::vector<int>& workIds) {
    auto* view = list.get();
    if (!view) return;
    auto* hub = DataManager::getInstance();
    for (int workId : workIds) {
        if (std::find(shownWorks.begin(), shownWorks.end(), workId) != shownWorks.end()) continue;
        WorkDetaile* work = hub->getWork(workId);
        if (!work) continue;
        Widget* row = seekListView(view, rows, rowTemplate.get());
        if (!row) return;
        if (work->mdesc.empty()) work->mdesc.push_back(' ');  // an empty description reads as one space
        if (auto* pic = findAs<engine::ui::Button>("Button_pic", row)) pic->setTag(workId);
        showPicture(findAs<engine::ui::ImageView>("Image_pic", row),
                    work->preview_m.empty() ? work->preview : work->preview_m);
        showPicture(findAs<engine::ui::ImageView>("Image_avar", row), work->owneravar);
        setTextHelper("name", work->ownernickname, false, row);
        setTextHelper("date", getSmartDate(work->uploadtime, true, false), false, row);
        if (auto* description = findAs<engine::ui::Text>("Text_comment", row)) {
            setTextLimitHelper(description, work->mdesc, description->getContentSize().width);
        }
        setTextHelper("zan", std::to_string(work->likecounts), false, row);
        if (auto* heart = findAs<engine::ui::ImageView>("Image_zan", row)) {
            heart->loadTexture(work->alreadylike ? "res/UI/icon_liked.png" : "res/UI/icon_like.png");
        }
        if (auto* like = findAs<engine::ui::Button>("Button_sendlike", row)) like->setTag(workId);
        if (auto* owner = findAs<engine::ui::Button>("Button_avar", row)) owner->setTag(work->ownerid);
        shownWorks.push_back(workId);
        ++rows;
    }
}

void FindLayer::changeTab(FeedSort next) {
    if (next == sort) return;
    SaveLastPostion(static_cast<int>(sort));
    sort = next;
    if (!loaded[indexOf(sort)]) {
        clearlist();
        showTabs();
        requestPage(0, true);
    } else {
        initFromLocalData();
    }
}

void FindLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    for (const TabButton& tab : kTabs) {
        if (name == tab.callback) changeTab(tab.sort);
    }
}
