/*
 * Drives the feed's two paged lists, one shared by the three work tabs and one for album lines,
 * from id lists kept in the data hub. A list asks for a page through requestPage; the answer or
 * failure comes back to pageAnswered or pageFailed, which update the hub and the per-tab arrays
 * and touch the rows if the asked tab is still current. First pages of the tabbed form wait for a
 * gift news request before the list request goes out. The member `sort` decides which list is
 * active, so the order in which a tab change reads and sets it matters. A non-empty picture id
 * switches nearly every step to the one-picture form.
 */
#include "screens/feed/FindLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "screens/admin/ConsoleLayer.h"
#include "screens/feed/GiftNewsQueue.h"
#include "screens/feed/WorkCardTaps.h"
#include "screens/gifts/LookGiftUserLayer.h"
#include "screens/user/SearchUserAndWorkLayer.h"
#include "screens/works/CommentDetailLayer.h"
#include "screens/works/SampleAndCoverLayer.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "ui/WebViewLayer.h"
#include "ui/WorkCard.h"
#include "util/Clock.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

// The instance that serves as the main screen's Find page. One-picture forms are created
// separately and are not stored here.
FindLayer* g_FindLayer = nullptr;

namespace {

// The feed stops growing here; older works stay a pull-down away.
constexpr int kMostRows = 200;
// A tab whose first page is older than this loads again when it is shown.
constexpr std::time_t kStaleSeconds = 1800;
// A saved position that means "open at the top".
constexpr float kScrollToTop = 10000.0f;
// Albums are asked for by offset, not by page number: page 2 starts at 2 * 10 = 20.
constexpr int kAlbumsPerPage = 10;
// The tab bar's change of tab settles before the new tab fills.
constexpr float kTabChangeSeconds = 0.3f;
constexpr float kListFadeOutSeconds = 0.2f;
constexpr float kListFadeInSeconds = 0.3f;
constexpr float kSwipeSlideSeconds = 0.1f;
// A sideways move at least this long, and twice as long as it is high, is a swipe.
constexpr float kSwipeDistance = 120.0f;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerStaySeconds = 1.5f;

constexpr int kNoMoreWorksMessage = 681001;
constexpr int kNoMoreAlbumsMessage = 681005;
constexpr int kNewWorksMessage = 686;
constexpr int kOnePictureTitleMessage = 624;
constexpr int kFollowsNobodyCode = 4037;

// An entry's place in kTabs is also its index in pages, ended, refreshTimes and positions. Those
// arrays are sized 4 like kTabs, so another tab means widening them too. The FeedSort values
// cannot serve as indices, since Albums is 11.
struct TabButton {
    FeedSort sort;
    // The name onButtonClick compares with a tapped widget's callback name; `button` below is the
    // widget's own name, which the tab strip gets.
    const char* callback;
    const char* button;
    const char* label;  // the name of its text and underline, after "Text_" and "Image_"
};
// Left to right, as the swipes move through them.
constexpr std::array<TabButton, 4> kTabs = {{
    {FeedSort::AutoSelected, "onAutoSelect", "Button_autosort", "autosort"},
    {FeedSort::Albums, "onpaintings", "Button_paintings", "paintings"},
    {FeedSort::Followed, "onmyattention", "Button_myfollow", "myfollow"},
    {FeedSort::Latest, "onlatestwork", "Button_latestwork", "latestwork"},
}};

const ScreenRegistration registration(RegistryStep::First, 18, "g_FindLayer", [] {
    g_FindLayer = FindLayer::create();
    MainLayer::setPageScreen(MainPage::Find, g_FindLayer);
    return g_FindLayer;
});

// The works of one picture, whose first page the opener has just fetched.
const OpenerRegistration pictureWorksOpener(OpenedThing::PictureWorks,
                                            [](int pictureId, const std::vector<int>&) {
                                                // The ids handed to the opener are not used here:
                                                // the new screen reads the hub's openWorkIds when it
                                                // fills itself.
                                                FindLayer::showOnePicture(pictureId);
                                            });

// An album opens as the service's page of it, wherever it is asked for.
const OpenerRegistration albumOpener(OpenedThing::Album, [](int albumId, const std::vector<int>&) {
    const auto& albums = DataManager::getInstance()->albumMap;
    // Looked up with find, not [], so that an album the hub does not know adds no entry to the
    // map; its page then opens with an empty title.
    const auto found = albums.find(albumId);
    WebViewLayer* page = WebViewLayer::create();
    if (!page) return;
    page->address = ProtocolManager::getInstance()->GetServerUrl(static_cast<int>(ServerRoot::Files)) +
                    "painting/painting.php?albumid=" + std::to_string(albumId);
    page->title = found != albums.end() ? found->second.name : "";
    page->shareButton = 1;
    page->setTag(albumId);
    page->attachUnlessAttached();
});

std::time_t now() {
    return Clock::seconds();
}

// The screens other than the main screen that lie over it; the developer console does not count.
int screensOverMain() {
    int over = 0;
    if (!g_BaseScene) return over;
    for (const auto& child : g_BaseScene->getChildren()) {
        // Children of the scene that are not BaseLayers, and layers that are hidden, do not count
        // as lying over the feed.
        auto* layer = dynamic_cast<BaseLayer*>(child.get());
        if (layer && layer != g_MainLayer && layer != g_ConsoleLayer && layer->isVisible()) ++over;
    }
    return over;
}

// Walks up from the node's parent and returns the nearest page view, or null when there is none or
// the node itself is null. Callers use it to hold and release the main screen's page turning.
engine::ui::ScrollView* enclosingPageView(engine::Node* node) {
    for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (auto* pages = dynamic_cast<engine::ui::PageView*>(up)) return pages;
    }
    return nullptr;
}

}  // namespace

// Steps one place along kTabs and clamps the result. From Albums, place 1, Left gives 0,
// AutoSelected; from Latest, place 3, Right gives 4, which is clamped back to 3, Latest. A sort
// without a tab counts as place 0.
FeedSort sortAfterSwipe(FeedSort from, SwipeTo direction) {
    int place = 0;
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        if (kTabs[index].sort == from) place = static_cast<int>(index);
    }
    place += direction == SwipeTo::Left ? -1 : 1;
    place = std::clamp(place, 0, static_cast<int>(kTabs.size()) - 1);
    return kTabs[static_cast<std::size_t>(place)].sort;
}

void FindLayer::showOnePicture(int pictureId) {
    FindLayer* instance = FindLayer::create();
    if (!instance) return;
    // The picture id has to be set before the screen is attached, because onEnter and
    // initFromLocalData choose their form by it.
    instance->setPictureId(std::to_string(pictureId));
    instance->attachUnlessAttached();
}

void FindLayer::openOnePicture(int pictureId) {
    // No scene holds the screen while the request runs, so the reference copied into the answer's
    // callback keeps it alive until then.
    engine::RefPtr<FindLayer> instance(FindLayer::create());
    if (!instance) return;
    const std::string picture = std::to_string(pictureId);
    // The works come first: a picture that no one has shown yet opens nothing.
    ScreenRequest::send(
        *instance,
        [picture] { ProtocolManager::getInstance()->SendGetOpenWorkList(0, 0, picture, 0, "", "", ""); },
        [instance, picture] {
            instance->setPictureId(picture);
            instance->attachUnlessAttached();
        },
        {.showLoading = true, .showFailureBox = true, .keepAlive = true});
}

FindLayer::FindLayer() = default;
FindLayer::~FindLayer() = default;

// A sort without a tab falls back to index 0, which is the popular tab's slot. Code that starts
// from a plain number therefore checks isTab first, or it would overwrite that tab's bookkeeping.
int FindLayer::indexOf(FeedSort sortType) {
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        if (kTabs[index].sort == sortType) return static_cast<int>(index);
    }
    return 0;
}

bool FindLayer::isTab(int sortType) {
    return std::any_of(kTabs.begin(), kTabs.end(),
                       [sortType](const TabButton& tab) { return static_cast<int>(tab.sort) == sortType; });
}

// Returns the hub's own list, not a copy: clearing it or appending through the pointer changes
// what other readers of the hub see.
std::vector<int>* FindLayer::hubListOf(FeedSort sortType) const {
    auto& lists = DataManager::getInstance()->feedLists;
    switch (sortType) {
        case FeedSort::AutoSelected:
            return &lists.sortType0;
        case FeedSort::Latest:
            return &lists.sortType2;
        case FeedSort::Followed:
            return &lists.sortType3;
        case FeedSort::Albums:
            return &lists.albums;
    }
    return &lists.sortType0;
}

void FindLayer::initLogicData() {
    sort = FeedSort::AutoSelected;
    pages.fill(0);
    ended.fill(false);
    // A load time of 0 makes each tab stale from the start, so sortTypeChangeRefresh asks for its
    // first page as soon as the tab is shown.
    refreshTimes.fill(0);
    positions.fill(kScrollToTop);
    forceReload = false;
    followRedPoint = false;
    reloadOnShow = false;
}

void FindLayer::initUIData() {
    BaseLayer::initUIData();
    // The load hook reads `sort` when a page is asked for, not when it is attached; this is how
    // one list serves three tabs. The one-picture form asks with AutoSelected and lets the picture
    // id narrow the request.
    works.attach(
        *this, {.list = "ListView_main",
                .row = "Panel_workcard",
                .load = [this](int page) { requestPage(onePicture() ? FeedSort::AutoSelected : sort, page); },
                .fill =
                    [this](Widget* card, int workId) {
                        // A work the hub no longer holds leaves its card as it is instead of being
                        // filled from a null pointer.
                        if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
                            WorkCard::fill(*this, card, *work, !onePicture());
                    },
                .endMessage = kNoMoreWorksMessage});
    albumRows.attach(*this, {.list = "ListView_albums",
                             .row = "Panel_paintings",
                             .load = [this](int page) { requestPage(FeedSort::Albums, page); },
                             .fill = [this](Widget* line, int index) { fillAlbumLine(line, index); },
                             .endMessage = kNoMoreAlbumsMessage});
    // Built in the order of kTabs, so the strip's indices match indexOf. The label "autosort"
    // becomes the widget names "Text_autosort" and "Image_autosortline".
    std::vector<TabStrip::Tab> shownTabs;
    for (const TabButton& tab : kTabs) {
        shownTabs.push_back(
            {tab.button, fmt::format("Text_{}", tab.label), fmt::format("Image_{}line", tab.label)});
    }
    tabs.attach(*this, std::move(shownTabs));
    showTabs();
    // The red point may have been set while the feed was detached, when setFollowRedPoint just
    // stores it; the stored value reaches the widget here.
    if (Widget* point = findInUI("Image_redpoint2")) point->setVisible(followRedPoint);
    if (Widget* mark = findInUI("Image_newimage"))
        mark->setVisible(!SaveManager::getInstance()->setting.isUsedAlbum);
    if (Widget* banner = findInUI("Panel_update")) banner->setVisible(false);
    showPanels();
    ticker.bind();
}

void FindLayer::onEnter() {
    BaseLayer::onEnter();
    // The one-picture form slides in and stops here: it gets neither the gift hook nor the swipe
    // watcher, since it has no tabs to change.
    if (onePicture()) {
        moveIn();
        return;
    }
    // The own gift just sent leads the ticker at once while the feed is on screen. The hook is
    // set here, where the feed is known not to be one picture's works (a screen that keeps its UI
    // builds it before it is told its picture), and it lapses when this opening ends.
    GiftNewsQueue::instance().onOwnGift = whileOpen([this] { ticker.resetWhl_news(); });
    // Sideways swipes over the list change the tab. The watcher sees every touch before the
    // widgets do and claims none, so taps and scrolling go on as before.
    auto* watcher = engine::EventListenerTouchOneByOne::create();
    // Since the watcher is not bound to the list's place on screen, it has to find out for itself
    // whether a touch is meant for the feed: the list must be visible, no screen may cover the
    // main screen, the main screen must be on the Find page, and the finger must be on the list.
    watcher->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        swiping = false;
        engine::ui::ListView* view = shownListView();
        if (!view || !view->isVisibleInTree() || screensOverMain() > 0) return false;
        if (g_MainLayer && g_MainLayer->currentPage() != static_cast<int>(MainPage::Find)) return false;
        if (!view->hitTest(touch->getLocation())) return false;
        swiping = true;
        swipeStartX = touch->getLocation().x;
        // The main screen's pages do not turn under a swipe that began on the feed.
        if (auto* pages = enclosingPageView(this)) pages->setScrollingEnabled(false);
        return true;
    };
    // Shared by the ended and cancelled callbacks. Page turning is switched on again before any
    // early return, so a touch that turns out not to be a swipe cannot leave the main screen's
    // pages stuck.
    auto finish = [this](engine::Touch* touch, bool ended) {
        const bool wasSwiping = swiping;
        swiping = false;
        if (auto* pages = enclosingPageView(this)) pages->setScrollingEnabled(true);
        if (!wasSwiping) return;
        const engine::Vec2 start = touch->getStartLocation();
        const float across = touch->getLocation().x - swipeStartX;
        const float down = touch->getLocation().y - start.y;
        // A move of 150 across and 60 down passes, as 150 is at least 120 and at least 2 * 60.
        // With 80 down it fails, because 2 * 80 = 160 is more than 150, and counts as scrolling.
        if (!ended || std::abs(across) < kSwipeDistance || std::abs(across) < 2 * std::abs(down)) return;
        // The content follows the finger: a move to the right brings in the tab on the left.
        ScrollLeftAndRightCallback(across > 0 ? SwipeTo::Left : SwipeTo::Right);
    };
    watcher->onTouchEnded = [finish](engine::Touch* touch, engine::Event*) { finish(touch, true); };
    watcher->onTouchCancelled = [finish](engine::Touch* touch, engine::Event*) { finish(touch, false); };
    getEventDispatcher()->addEventListenerWithFixedPriority(watcher, -1);
    swipeWatcher = engine::RefPtr<engine::EventListener>(watcher);
}

void FindLayer::onExit() {
    // The watcher's callbacks hold `this` and it was added with a fixed priority rather than tied
    // to a node, so it has to be removed by hand when the feed leaves the scene.
    if (swipeWatcher) {
        getEventDispatcher()->removeEventListener(swipeWatcher.get());
        swipeWatcher = nullptr;
    }
    BaseLayer::onExit();
}

bool FindLayer::isBackClickable() const {
    // showPanels shows this header in the one-picture form alone, so its visibility tells whether
    // there is a screen to go back from. Before the UI exists the answer is false.
    const Widget* header = findInUI("Panel_otherhead");
    return header && header->isVisible();
}

void FindLayer::update(float delta) {
    // The ticker moves only while no other screen lies over the main screen.
    if (getUIRoot() && !onePicture()) {
        // Checked anew on every update, so screens that open or close over the feed need not tell
        // it.
        if (screensOverMain() == 0 && getParent()) {
            ticker.resume();
        } else {
            ticker.pause();
        }
    }
    BaseLayer::update(delta);
}

void FindLayer::doLayout() {
    BaseLayer::doLayout();
    if (onePicture()) return;
    // As a page of the main screen the feed fills its page, above the tab bar, not the whole screen.
    if (!fitUIToContentSize()) return;
    works.onListSizeChanged();
    albumRows.onListSizeChanged();
}

void FindLayer::showTabs() {
    tabs.select(indexOf(sort));
}

// The one-picture form gets the works list here because its `sort` stays at AutoSelected; tab
// swipes are refused there.
engine::ui::ListView* FindLayer::shownListView() const {
    return activeList().listView();
}

void FindLayer::showPanels() {
    const bool single = onePicture();
    const bool albumsShown = !single && sort == FeedSort::Albums;
    // Widgets missing from the layout are skipped. Each panel is set both ways, shown or hidden,
    // so the method can be called again after every change of tab.
    auto show = [this](const char* name, bool shown) {
        if (Widget* widget = findInUI(name)) widget->setVisible(shown);
    };
    show("ListView_main", !albumsShown);
    show("ListView_albums", albumsShown);
    show("Panel_head", !single);
    show("Panel_findhead", !single);
    show("Button_search_top", !single);
    show("Button_leaderboard", !single);
    show("Button_samples", !single);
    show("Panel_otherhead", single);
    show("Button_back", single);
    if (!single) return;
    show("Panel_whl", false);
    // One picture's list starts under its title bar, where the tabs and the ticker are not.
    Widget* list = findInUI("ListView_main");
    Widget* header = findInUI("Panel_otherhead");
    if (!list || !header || !getUIRoot()) return;
    engine::ui::FrameRule rule = list->getFrameRule();
    // initFromLocalData calls this method on each fill, so a rule that already fits ends the work
    // here and spares a layout pass.
    if (rule.top == header->getContentSize().height) return;
    rule.top = header->getContentSize().height;
    list->setFrameRule(rule);
    // The layout has to run before the works list is told about its size, or it would measure the
    // old height.
    getUIRoot()->doLayout();
    works.onListSizeChanged();
}

// --- per-tab bookkeeping ---------------------------------------------------------------

void FindLayer::SaveLastPostion(int sortType) {
    if (!isTab(sortType)) return;
    const FeedSort saved = static_cast<FeedSort>(sortType);
    const PagedList& list = saved == FeedSort::Albums ? albumRows : works;
    // The shared work list holds the position of the tab shown now only.
    if (saved != sort) return;
    // Must run before `sort` moves to another tab, as onButtonClick does: afterwards the same view
    // shows someone else's rows, and the check above drops the call.
    if (auto* view = list.listView()) positions[indexOf(saved)] = view->getInnerContainerPosition().y;
}

void FindLayer::savePagesByType(int sortType, int page) {
    // The stored number is the next page to ask for, not the last one loaded: 0 before the first
    // answer, 1 after page 0 has come. Sort types without a tab are ignored.
    if (isTab(sortType)) pages[indexOf(static_cast<FeedSort>(sortType))] = page;
}

int FindLayer::getCurrentPageByType(int sortType) const {
    return isTab(sortType) ? pages[indexOf(static_cast<FeedSort>(sortType))] : 0;
}

std::vector<int> FindLayer::getListByType(int sortType) const {
    // Sort type 1 has a list in the hub but no tab, so it is served apart from the others. The
    // result is a copy that later loads do not change.
    if (sortType == 1) return DataManager::getInstance()->feedLists.sortType1;
    return isTab(sortType) ? *hubListOf(static_cast<FeedSort>(sortType)) : std::vector<int>{};
}

void FindLayer::clearListByType(int sortType) {
    if (sortType == 1) {
        DataManager::getInstance()->feedLists.sortType1.clear();
        return;
    }
    if (!isTab(sortType)) return;
    const int index = indexOf(static_cast<FeedSort>(sortType));
    positions[index] = kScrollToTop;
    // Clearing counts as a fresh load: with the time set to now, the tab is not stale for another
    // 1800 seconds. The next page and the ended flag are left to the caller.
    refreshTimes[index] = now();
    hubListOf(static_cast<FeedSort>(sortType))->clear();
}

std::time_t FindLayer::getLastRefreshTimebyType(int sortType) const {
    return isTab(sortType) ? refreshTimes[indexOf(static_cast<FeedSort>(sortType))] : 0;
}

void FindLayer::clearlist() {
    // Empties the rows of the shared work list; the ids in the hub stay and can fill it again.
    works.show({}, 0, false);
}

// --- filling -------------------------------------------------------------------------------

void FindLayer::initFromLocalData() {
    showPanels();
    if (onePicture()) {
        const PictureServerData picture = AssetManager::getInstance()->getPictureData(pictureId());
        setTextHelper("title", getMessage(kOnePictureTitleMessage) + " \"" + picture.zh_name + "\"", false,
                      findInUI("Panel_otherhead"));
        // The opener fetched the first page; a return from a work's page keeps what was paged since.
        if (works.ids().empty()) works.show(DataManager::getInstance()->openWorkIds, 1, false);
        return;
    }
    showTabs();
    const int index = indexOf(sort);
    if (sort == FeedSort::Albums) {
        // The hub's whole album list is placed anew in one call. Without clearing first, albums
        // placed earlier would be skipped as duplicates and their lines would be missing.
        albums.clear();
        const std::vector<int> lines = albums.place(
            *hubListOf(FeedSort::Albums),
            [](int id) { return DataManager::getInstance()->albumMap[id].name; },
            DataManager::getInstance()->debug);
        albumRows.show(lines, pages[index], ended[index]);
    } else {
        works.show(*hubListOf(sort), pages[index], ended[index]);
    }
    newWorksCount = sort == FeedSort::Followed ? DataManager::getInstance()->newWorkCount : 0;
    // kScrollToTop is a marker, not a real offset, so it is never applied to the view. The
    // position is set after the rows, because it refers to the filled list.
    if (auto* view = shownListView(); view && positions[index] != kScrollToTop) {
        view->setInnerContainerPosition(engine::Vec2(0, positions[index]));
    }
    ticker.initWhl_news();
}

void FindLayer::fillAlbumLine(Widget* line, int lineIndex) {
    const AlbumLines::Line* albumsOfLine = albums.line(lineIndex);
    auto* cells = findAs<engine::ui::ListView>("ListView_paintings", line);
    if (!albumsOfLine || !cells) return;
    for (int cell = 0; cell < 2; ++cell) {
        Widget* shown = findInUI(cell == 0 ? "Panel_painting" : "Panel_painting2", cells);
        const int albumId = (*albumsOfLine)[static_cast<std::size_t>(cell)];
        if (!shown) continue;
        // Set for both cells, so that a line with a single album hides its second one. For a line
        // {7, 0}, cell 0 shows album 7 and cell 1 is hidden.
        shown->setVisible(albumId != 0);
        if (albumId == 0) continue;
        const Albuminfo& album = DataManager::getInstance()->albumMap[albumId];
        setTextHelper("paintname", album.name, false, shown);
        // The tag carries the album id to onButtonClick, which opens the album from it.
        if (Widget* button = findInUI("Button_paintpic", shown)) button->setTag(albumId);
        loadServicePicture(findAs<engine::ui::ImageView>("Image_paintpic", shown), album.workpreview);
    }
}

// --- loading -------------------------------------------------------------------------------

void FindLayer::refreshLayer() {
    // Raised before the main screen is sent to the feed, since atMainLayerRefresh is where the
    // flag is read and lowered.
    reloadOnShow = true;
    DataManager::getInstance()->feedLists.sortType2.clear();
    DataManager::getInstance()->feedLists.sortType3.clear();
    if (g_MainLayer) g_MainLayer->setMode(static_cast<int>(MainPage::Find));
}

void FindLayer::atMainLayerRefresh() {
    if (onePicture()) return;
    // No sort is -1, so `from` and `to` always differ here: the tab bar is set and the delayed
    // refresh is scheduled even though the tab itself does not change.
    changeTitlebarWithAnimation(-1, static_cast<int>(sort), false);
    const auto& lists = DataManager::getInstance()->feedLists;
    const bool allEmpty = lists.sortType0.empty() && lists.sortType1.empty() && lists.sortType2.empty() &&
                          lists.sortType3.empty();
    // Age is not looked at here; the delayed sortTypeChangeRefresh does that. An empty album list
    // does not matter either: allEmpty covers the work lists alone.
    const bool due = allEmpty || forceReload || reloadOnShow ||
                     (sort == FeedSort::Followed && DataManager::getInstance()->newMyFollowWork > 0);
    if (!due) {
        if (g_MainLayer) g_MainLayer->initNews();
        return;
    }
    // Unlike this flag, forceReload stays up until a first page is answered or found empty,
    // because the waiting submission callback depends on it.
    reloadOnShow = false;
    reloadWithNews(true);
}

// Callers change `sort` after this call. The list faded out and put back at x 0 is therefore still
// the old tab's, while the delayed refresh, 0.3 seconds later, reads the new one. When both tabs
// are the same nothing happens, not even a refresh.
void FindLayer::changeTitlebarWithAnimation(int from, int to, bool fade) {
    if (from == to) return;
    tabs.select(isTab(to) ? indexOf(static_cast<FeedSort>(to)) : -1);
    if (auto* view = shownListView()) {
        if (fade) view->runAction(engine::FadeOut::create(kListFadeOutSeconds));
        view->setPositionX(0);
    }
    delayRun(kTabChangeSeconds, [this] { sortTypeChangeRefresh(); });
}

void FindLayer::sortTypeChangeRefresh() {
    if (onePicture()) return;
    const int index = indexOf(sort);
    // A tab loaded 1799 seconds ago keeps its rows; at 1800 it loads again. New works by followed
    // users make the followed tab due at any age.
    const bool due = now() - refreshTimes[index] >= kStaleSeconds ||
                     (sort == FeedSort::Followed && DataManager::getInstance()->newMyFollowWork > 0);
    if (due) {
        // The kept rows stand until the new first page replaces them.
        if (!activeList().isLoading()) initFromLocalData();
        // The user did not ask for this reload, so a failed news request shows no box and keeps
        // the old news.
        reloadWithNews(false);
    } else if (!activeList().isLoading()) {
        initFromLocalData();
    }
    fadeInList();
}

void FindLayer::fadeInList() {
    engine::ui::ListView* view = shownListView();
    if (!view) return;
    // Stops a fade-out that may still be running, which would otherwise work against the fade-in
    // on the same opacity.
    view->stopAllActions();
    view->setOpacity(0);
    view->runAction(engine::FadeIn::create(kListFadeInSeconds));
}

void FindLayer::reloadWithNews(bool failureBox) {
    pages[indexOf(sort)] = 0;
    // This flag and the next are one-time messages to requestPage, which takes and resets them
    // when the list asks for page 0. They must be set before reload(). A pull by the user goes
    // through onHeadRefresh without them, and so deals the popular works anew.
    failureBoxForNews = failureBox;
    keepTopWorksOrder = true;
    activeList().reload();
}

void FindLayer::onHeadRefresh() {
    activeList().reload();
}

void FindLayer::onUnderRefresh() {
    activeList().loadMore();
}

void FindLayer::requestPage(FeedSort asked, int page) {
    PagedList& list = asked == FeedSort::Albums && !onePicture() ? albumRows : works;
    // Albums are counted one by one, not by line, so the limit means 200 albums rather than 200
    // lines of two.
    const int shown = list.ids().empty() ? 0 : (asked == FeedSort::Albums ? albumCount() : rowCount());
    // Page 0 is exempt, so a full list can still be reloaded. For later pages the list is told
    // there is no more data, which ends it without a request.
    if (page > 0 && shown >= kMostRows) {
        list.pageFailed(PagedList::kNoMoreDataCode);
        return;
    }
    // Copied into both callbacks of the news request below, so the list page is asked for whether
    // or not the news came. The asked tab is captured by value because `sort` may change while the
    // request runs.
    auto sendList = [this, asked, page] {
        ScreenRequest::send(
            *this,
            [this, asked, page] {
                if (asked == FeedSort::Albums) {
                    ProtocolManager::getInstance()->SendGetalbumlist(page * kAlbumsPerPage, kAlbumsPerPage);
                } else {
                    ProtocolManager::getInstance()->SendGetOpenWorkList(static_cast<int>(asked), page,
                                                                        picture, 0, "", "", "");
                }
            },
            [this, asked, page] { pageAnswered(asked, page); },
            {.showLoading = page == 0, .showFailureBox = false, .keepAlive = !onePicture()},
            [this, asked, page] { pageFailed(asked, page); });
    };
    if (page > 0 || onePicture()) {
        sendList();
        return;
    }
    // A first page comes with the gift news, which the ticker shows above it.
    const bool failureBox = std::exchange(failureBoxForNews, false);
    const bool keepOrder = std::exchange(keepTopWorksOrder, false);
    ticker.pause();
    ScreenRequest::send(
        *this, [] { ProtocolManager::getInstance()->SendGetGiftNews(); },
        [this, asked, keepOrder, sendList] {
            ticker.SaveGiftLogs();
            // A pull on the popular works deals them anew; a reload the feed starts itself keeps
            // the order dealt at login.
            if (asked == FeedSort::AutoSelected && !keepOrder)
                shuffleTopWorks(DataManager::getInstance()->loginData.m_workids_top200);
            sendList();
        },
        {.showLoading = false, .showFailureBox = failureBox, .keepAlive = true},
        [failureBox, sendList] {
            if (failureBox) DataManager::getInstance()->giftNews.giftLogs.clear();
            sendList();
        });
}

void FindLayer::pageAnswered(FeedSort asked, int page) {
    DataManager* hub = DataManager::getInstance();
    if (onePicture()) {
        works.pageLoaded(hub->openWorkIds);
        return;
    }
    const int index = indexOf(asked);
    const std::vector<int> answer = asked == FeedSort::Albums ? hub->albumIds : hub->openWorkIds;
    if (page == 0) {
        // The old ids are dropped when the new first page arrives, not when it is asked for, so a
        // request that fails for lack of connection leaves them in place.
        clearListByType(static_cast<int>(asked));
        ended[index] = false;
    }
    std::vector<int>& hubList = *hubListOf(asked);
    hubList.insert(hubList.end(), answer.begin(), answer.end());
    pages[index] = page + 1;
    if (asked == FeedSort::Followed && page == 0) {
        newWorksCount = hub->newWorkCount;
        // Has to be reset, or both refresh checks would find the followed tab due again each time
        // it is shown.
        hub->newMyFollowWork = 0;
        setFollowRedPoint(false);
    }
    if (g_MainLayer) g_MainLayer->initNews();
    // The answer may belong to a tab the user has left. Its ids are then kept in the hub, and
    // initFromLocalData shows them when that tab comes back.
    if (asked == sort) {
        if (asked == FeedSort::Albums) {
            // A reloaded first page mostly brings albums that are already placed; they would be
            // skipped if the lines were not cleared.
            if (page == 0) albums.clear();
            albumRows.pageLoaded(albums.place(
                answer, [hub](int id) { return hub->albumMap[id].name; }, hub->debug));
        } else {
            works.pageLoaded(answer);
        }
    }
    if (page != 0) return;
    if (asked == sort) showNewFollowWorks();
    if (getUIRoot()) ticker.initWhl_news();
    if (std::exchange(forceReload, false) && afterSubmissionShown) {
        // The callback is taken out of the member before it runs, so isFromCommit() is already
        // false inside it, and a new one set from within is not lost.
        std::exchange(afterSubmissionShown, nullptr)();
    }
}

void FindLayer::pageFailed(FeedSort asked, int page) {
    const int code = DataManager::getInstance()->lastErrorCode;
    if (onePicture()) {
        works.pageFailed(code);
        return;
    }
    const int index = indexOf(asked);
    int shownCode = code;
    if (page == 0 && asked == FeedSort::Followed &&
        (code == kFollowsNobodyCode || code == PagedList::kNoMoreDataCode)) {
        // Following no one, or no one who has shown a work: the tab is empty, not failed.
        clearListByType(static_cast<int>(asked));
        shownCode = PagedList::kNoMoreDataCode;
    }
    // No more data on page 3 ends the tab and keeps the rows so far; on page 0 it empties the
    // hub's list as well. Other codes leave both alone, so the page can be asked for again.
    if (shownCode == PagedList::kNoMoreDataCode) {
        ended[index] = true;
        if (page == 0) hubListOf(asked)->clear();
    }
    if (asked == sort) activeList().pageFailed(shownCode);
    if (page == 0 && getUIRoot()) ticker.initWhl_news();
    // An empty followed tab has been reloaded as well: a submission waiting for it goes on.
    if (page == 0 && shownCode == PagedList::kNoMoreDataCode && std::exchange(forceReload, false) &&
        afterSubmissionShown) {
        std::exchange(afterSubmissionShown, nullptr)();
    }
}

void FindLayer::showNewFollowWorks() {
    if (sort != FeedSort::Followed || newWorksCount < 1) return;
    Widget* banner = findInUI("Panel_update");
    Widget* bar = findInUI("Panel_findhead");
    if (!banner || !bar) return;
    std::string text = getMessage(kNewWorksMessage);
    string_replace(text, "%num%", std::to_string(newWorksCount));
    setTextHelper("update", text, false, banner);
    // The banner drops out from under the tab bar, stays a moment and goes back.
    const engine::Vec2 hidden = banner->getPosition();
    banner->stopAllActions();
    banner->setVisible(true);
    // Y grows upwards: a banner 60 high resting at y 1000 drops to 940, just its own height.
    const engine::Vec2 shown{hidden.x, hidden.y - banner->getContentSize().height};
    banner->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kBannerSlideSeconds, shown), engine::DelayTime::create(kBannerStaySeconds),
         engine::MoveTo::create(kBannerSlideSeconds, hidden), engine::CallFunc::create([this] {
             if (Widget* shownBanner = findInUI("Panel_update")) shownBanner->setVisible(false);
         })}));
}

// --- tabs ------------------------------------------------------------------------------------

void FindLayer::ScrollLeftAndRightCallback(SwipeTo direction) {
    if (onePicture()) return;
    // At an outermost tab `next` equals `sort`: the tab bar call does nothing and no refresh is
    // scheduled, but the same list still slides in again.
    const FeedSort next = sortAfterSwipe(sort, direction);
    changeTitlebarWithAnimation(static_cast<int>(sort), static_cast<int>(next), false);
    sort = next;
    // The kept rows are shown at once, so that the list sliding in is not blank; the check for
    // stale data follows with the delayed refresh.
    if (!activeList().isLoading()) initFromLocalData();
    showPanels();
    engine::ui::ListView* view = shownListView();
    if (!view) return;
    // The new tab slides in from the side the finger came from.
    const float width = view->getContentSize().width;
    const float y = view->getPositionY();
    // With a list 720 wide, Left starts it at x -720 and Right at 720; both run to 0.
    view->setPositionX(direction == SwipeTo::Left ? -width : width);
    view->runAction(engine::MoveTo::create(kSwipeSlideSeconds, engine::Vec2(0, y)));
}

void FindLayer::jumpToFollowedAfterSubmission(std::function<void()> shown) {
    sort = FeedSort::Followed;
    // Makes atMainLayerRefresh reload whatever the tab's age. The callback then runs from
    // pageAnswered, or from pageFailed if the tab proves empty; after other failures it keeps
    // waiting. A second call replaces a callback still waiting.
    forceReload = true;
    afterSubmissionShown = std::move(shown);
    DataManager::getInstance()->feedLists.sortType3.clear();
}

void FindLayer::setFollowRedPoint(bool shown) {
    followRedPoint = shown;
    if (!getParent()) return;
    if (Widget* point = findInUI("Image_redpoint2")) point->setVisible(shown);
}

// --- rows ------------------------------------------------------------------------------------

void FindLayer::updateZanByWorkId(int workId) {
    WorkCard::redraw(*this, works.rowOf(workId), workId, WorkCard::Part::Like);
}

void FindLayer::updateCommentByWorkId(int workId) {
    WorkCard::redraw(*this, works.rowOf(workId), workId, WorkCard::Part::Comments);
}

void FindLayer::updateGiftByWorkId(int workId) {
    WorkCard::redraw(*this, works.rowOf(workId), workId, WorkCard::Part::Gifts);
}

void FindLayer::updateGuanming(int workId) {
    // Passes the same last flag as the fill hook, so a redrawn naming part matches the card as it
    // was first filled.
    WorkCard::redraw(*this, works.rowOf(workId), workId, WorkCard::Part::Naming, !onePicture());
}

void FindLayer::openWorkFrom(int workId) {
    // The page swipes on from the tapped work to the end of the list.
    openWorkPage(workId, works.ids(), WorkPageOpener::Feed, this);
}

engine::ui::ListView* FindLayer::swipedWorkList() {
    return findAs<engine::ui::ListView>("ListView_main");
}

float FindLayer::swipedRowHeight() {
    const Widget* card = findInUI("Panel_workcard");
    return card ? card->getContentSize().height : 0;
}

void FindLayer::onButtonClick(Widget* button) {
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked()) return;
    const std::string& name = button->getCallbackName();
    // The paged lists get the click first, and a name they claim goes no further. After them come
    // the tabs, the ticker, the shared card taps and the feed's own buttons.
    if (works.onClick(name) || albumRows.onClick(name)) return;
    const int id = button->getTag();
    for (const TabButton& tab : kTabs) {
        if (name != tab.callback) continue;
        // The position is saved first, while `sort` still names the tab whose rows are on screen.
        SaveLastPostion(static_cast<int>(sort));
        changeTitlebarWithAnimation(static_cast<int>(sort), static_cast<int>(tab.sort), true);
        sort = tab.sort;
        if (tab.sort == FeedSort::Albums) {
            if (Widget* mark = findInUI("Image_newimage")) mark->setVisible(false);
            SaveManager::getInstance()->setting.isUsedAlbum = true;
            SaveManager::getInstance()->SaveSetting();
        }
        if (tab.sort == FeedSort::Followed) {
            // Hides the widget alone; followRedPoint stays set until the tab's first page has come
            // and pageAnswered clears it.
            if (Widget* point = findInUI("Image_redpoint2")) point->setVisible(false);
        }
        return;
    }
    if (name == "onToLookGiftUserLayer") {
        if (g_LookGiftUserLayer) {
            // Set before the ticker opens the screen, so that closing it rebuilds the ticker,
            // provided the feed is still attached by then.
            g_LookGiftUserLayer->onClosed = [this] {
                if (getParent()) ticker.initWhl_news();
            };
        }
        ticker.openFirstEvent();
    } else if (WorkCardTaps::onClick(*this, works, name, button)) {
        return;
    } else if (name == "onToCommentDetailLayer" || name == "onWork" || name == "onComment") {
        openWorkFrom(id);
    } else if (name == "onToPaintingWeb") {
        openAlbum(id);
    } else if (name == "onToSearch") {
        if (g_SearchUserAndWorkLayer) g_SearchUserAndWorkLayer->openFresh();
    } else if (name == "onToLeaderBoardLayer") {
        if (g_LeaderBoardLayer) {
            g_LeaderBoardLayer->setUserId(DataManager::getInstance()->userid);
            g_LeaderBoardLayer->refreshLayer(true, static_cast<int>(LevelPage::Global));
        }
    } else if (name == "onToSampleAndCoverLayer") {
        openSampleAndCoverLayer();
    } else if (name == "onback") {
        removeFromParent();
    }
}
