/*
 * Drives the tab bar and the page view of the main screen and passes each page's events to the
 * screen that fills it. Screens are kept in file-level pointers, so they can be registered through
 * static calls without a layer at hand. initUIData enables the tabs from those pointers;
 * initFromLocalData then adds the pages, selects the current one and sets the red points, and a
 * tab press runs that same path again. The shared state is `page`, an index into the four pages
 * and not into the five buttons. Work on a newly shown page waits for a short delay, and the
 * catalogue waits for its button's bounce to end.
 */
#include "ui/MainLayer.h"

#include <filesystem>
#include <system_error>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

MainLayer* g_MainLayer = nullptr;

namespace {

// The page shown after a switch is refreshed a moment later, once the page view has settled.
constexpr float kPageRefreshDelay = 0.1f;
// Scale factors and durations of the bounce: up to 1.3 in 0.12 s, down to 0.9 in 0.08 s, back to
// 1.0 in 0.05 s. The catalogue therefore opens 0.25 s after the press at the earliest.
constexpr float kBounceGrow = 1.3f, kBounceGrowSeconds = 0.12f;
constexpr float kBounceShrink = 0.9f, kBounceShrinkSeconds = 0.08f;
constexpr float kBounceRestSeconds = 0.05f;
// Tab buttons in layout order; the middle one opens the catalogue.
constexpr int kCatalogueTab = 2;

constexpr int kSignInAgainMessage = 202;

// Indexed by MainPage; null marks a page without a screen. The array needs no run-time
// construction, so a registration made while other globals are still being built finds it ready.
std::array<BaseLayer*, kMainPageCount> pageScreens{};
BaseLayer* catalogueScreen = nullptr;
// Kept outside the layer because reLogin runs it after the main screen has left the scene.
LayerCallback loginRestart;

// What a fresh install has in the writable folder, for clearCache.
const char* const kClearedFolders[] = {"pic/", "Gallery/"};
const char* const kClearedFilePrefixes[] = {"Saved", "binaryzation", "Indexed"};
constexpr int kDefaultCanvasWidth = 512;
constexpr int kDefaultCanvasHeight = 908;

// The tab of each page, by index into the five buttons.
constexpr std::array<int, kMainPageCount> kTabOfPage = {0, 1, 3, 4};

// The selected tab in the accent colour, the others in the secondary one, missing pages greyed.
constexpr engine::Color3B kSelectedTab{233, 149, 41};
constexpr engine::Color3B kOtherTab{98, 98, 98};
constexpr engine::Color3B kMissingTab{189, 186, 179};

// The lambda sets g_MainLayer as it makes the layer, so the global is null until the registry has
// run it. That is why code reached from elsewhere, such as the callback in reLogin, tests it
// first.
const ScreenRegistration registration(RegistryStep::Second, 2, "g_MainLayer",
                                      [] { return g_MainLayer = MainLayer::create(); });

}  // namespace

// Stores the bare pointer. Register before the main layer is built: initUIData reads the array to
// enable the tabs, and addAllPages fills the page view a single time, so a later screen would get
// neither.
void MainLayer::setPageScreen(MainPage which, BaseLayer* screen) {
    pageScreens[static_cast<std::size_t>(which)] = screen;
}

BaseLayer* MainLayer::pageScreen(MainPage which) {
    return pageScreens[static_cast<std::size_t>(which)];
}

void MainLayer::setCatalogueScreen(BaseLayer* screen) {
    catalogueScreen = screen;
}

BaseLayer* MainLayer::getCatalogueScreen() {
    return catalogueScreen;
}

// Handing a screen to this method refreshes its contents and leaves its parent as it was. Plain
// nodes, and this layer's own UI root, go on to BaseLayer::addChild and are really attached.
void MainLayer::addChild(engine::Node* child) {
    // Other screens hand themselves here to be refilled; the main screen never adopts them.
    auto* screen = dynamic_cast<BaseLayer*>(child);
    if (screen && child != getUIRoot() && screen != this) {
        // A screen without a UI root has no widgets to fill yet, so it is passed over.
        if (screen->getUIRoot()) screen->initFromLocalData();
        return;
    }
    BaseLayer::addChild(child);
}

void MainLayer::reLogin() {
    ShowMessageBox(getMessage(kSignInAgainMessage), "", kBoxConfirm);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        [] {
            // An open catalogue is closed and refilled for the next user.
            if (catalogueScreen && catalogueScreen->getParent()) {
                // Removed first, then refilled: addChild here does not attach the catalogue again,
                // it only calls its initFromLocalData.
                catalogueScreen->removeFromParent();
                if (g_MainLayer) g_MainLayer->addChild(catalogueScreen);
            }
            // The main screen leaves before the restart runs, so the login does not begin with it
            // still in the scene.
            if (g_MainLayer && g_MainLayer->getParent()) g_MainLayer->removeFromParent();
            runCallback(loginRestart);
        },
        nullptr);
}

void MainLayer::setLoginRestart(LayerCallback restart) {
    loginRestart = std::move(restart);
}

// Errors go into `ignored`, so a missing folder or a file that can't be removed doesn't stop the
// rest. If the folder itself can't be opened, the iterator starts at its end and the loop is
// skipped. Subfolders other than the two listed are not entered.
void MainLayer::clearCache() {
    namespace fs = std::filesystem;
    const fs::path folder = engine::writablePath();
    std::error_code ignored;
    for (const char* name : kClearedFolders) fs::remove_all(folder / name, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        for (const char* prefix : kClearedFilePrefixes) {
            // With the prefix "Saved", a file "Saved_3.png" goes, while "Saved" (no dot) and
            // "MySaved.png" (prefix not at the start) stay.
            const std::string start = prefix;
            // "Saved*.*": the prefix, then a name with a dot in it.
            if (name.rfind(start, 0) == 0 && name.find('.', start.size()) != std::string::npos &&
                entry.is_regular_file(ignored)) {
                fs::remove(entry.path(), ignored);
            }
        }
    }
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setIntegerForKey("Width", kDefaultCanvasWidth);
    defaults->setIntegerForKey("Height", kDefaultCanvasHeight);
    SaveManager* saves = SaveManager::getInstance();
    // The whole object is replaced, so each setting returns to its LocalSetting default. initNews
    // reads signDate and unreadSystemMess from this same object, so the red points follow at its
    // next run.
    saves->setting = LocalSetting{};
    saves->SaveSetting();
    defaults->setBoolForKey("Debug", false);
    defaults->flush();
}

void MainLayer::initLogicData() {
    page = 0;
}

void MainLayer::initUIData() {
    BaseLayer::initUIData();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Widget names count from 1 and the array from 0: tabs[2] is "Button_3", the catalogue
        // button.
        tabs[i] = refTo<engine::ui::Button>("Button_" + std::to_string(i + 1));
    }
    container = refTo<engine::ui::Layout>("Panel_container");
    pageView = refTo<engine::ui::PageView>("PageView_main");
    // Tabs of pages whose screens do not exist look disabled and do nothing.
    for (int index = 0; index < kMainPageCount; ++index) {
        auto* tab = tabOf(index);
        // The catalogue button is outside this loop, because tabOf returns page tabs only.
        if (tab) tab->setEnabled(pageScreens[static_cast<std::size_t>(index)] != nullptr);
    }
    // Lets onPageChanged write its log line once for this build of the UI.
    announced = false;
}

// Maps a page to its button, stepping over the middle one: page 1 gives tabs[1], page 2 gives
// tabs[3], page 3 gives tabs[4].
engine::ui::Button* MainLayer::tabOf(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= kMainPageCount) return nullptr;
    return tabs[static_cast<std::size_t>(kTabOfPage[static_cast<std::size_t>(pageIndex)])].get();
}

void MainLayer::addAllPages() {
    auto* view = pageView.get();
    // initFromLocalData runs on each tab change; without the count test it would append four more
    // pages every time.
    if (!view || view->getPageCount() > 0) return;
    for (BaseLayer* screen : pageScreens) {
        if (screen) {
            view->addPage(screen);
        } else {
            // An empty page keeps the page numbers of the pages after it.
            view->addPage(engine::create<engine::ui::Layout>());
        }
    }
}

// The pages have to be in the view before setMode asks it for an index.
void MainLayer::initFromLocalData() {
    addAllPages();
    setMode(page);
    initNews();
}

// Shows a page without asking which one was shown before; saving the scroll position and stopping
// the voice are selectTab's work. The number is stored before the range test, so onPageChanged
// tests it again.
void MainLayer::setMode(int newPage) {
    page = newPage;
    if (page < 0 || page >= kMainPageCount) return;
    for (auto& tab : tabs) {
        if (tab) tab->setBright(true);
    }
    // A tab that is not bright is the shown one; selectTab relies on this to ignore a second
    // press.
    if (auto* tab = tabOf(page)) tab->setBright(false);
    paintTabs();
    if (page == static_cast<int>(MainPage::Own)) {
        if (auto* own = screenOf(MainPage::Own)) own->showLookModeLayer();
    }
    if (auto* view = pageView.get()) view->setCurrentPageIndex(page);
    // The callback reads `page` when it runs. After two quick switches it refreshes the page then
    // shown, not the one it was queued for.
    delayRun(kPageRefreshDelay, [this] { onPageChanged(); });
}

// Gives null for a missing screen and also for a screen that does not implement MainPageScreen, so
// callers test the result.
MainPageScreen* MainLayer::screenOf(MainPage which) const {
    return dynamic_cast<MainPageScreen*>(pageScreens[static_cast<std::size_t>(which)]);
}

void MainLayer::clearLookModeLayer() {
    if (auto* own = screenOf(MainPage::Own)) own->clearLookModeLayer();
}

void MainLayer::paintTabs() {
    for (int index = 0; index < kMainPageCount; ++index) {
        const bool exists = pageScreens[static_cast<std::size_t>(index)] != nullptr;
        // A missing screen outranks the selection, so its tab stays grey even while its empty page
        // is shown.
        const engine::Color3B colour = !exists ? kMissingTab : index == page ? kSelectedTab : kOtherTab;
        const std::string number = std::to_string(kTabOfPage[static_cast<std::size_t>(index)] + 1);
        if (auto* icon = findInUI("Image_tab" + number)) icon->setColor(colour);
        if (auto* text = findAs<engine::ui::Text>("Text_tab" + number)) {
            text->setTextColor(engine::Color4B{colour.r, colour.g, colour.b, 255});
        }
    }
}

void MainLayer::onPageChanged() {
    if (page < 0 || page >= kMainPageCount) return;
    // The own page is left out because setMode has just shown its drawer.
    if (page != static_cast<int>(MainPage::Own)) clearLookModeLayer();
    if (auto* shown = screenOf(static_cast<MainPage>(page))) shown->atMainLayerRefresh();
    if (!announced && getUIRoot()) {
        announced = true;
        engine::log("main screen shown");
    }
}

// Sets the red points from the counters in DataManager and the saved settings. It sends no
// request, so it can run at any refresh and again when news arrives.
void MainLayer::initNews() {
    const auto* hub = DataManager::getInstance();
    const LocalSetting& setting = SaveManager::getInstance()->setting;
    auto showPoint = [this](const std::string& name, bool shown) {
        if (auto* point = findInUI(name)) point->setVisible(shown);
    };
    const bool followedNews = hub->newMyFollowWork > 0;
    showPoint("Image_rp_find", followedNews);
    if (auto* feed = screenOf(MainPage::Find)) feed->showNewsPoint(followedNews);
    showPoint("Image_rp_mes", hub->newCommentMe > 0 || hub->newSystemNotify > 0 ||
                                  setting.unreadSystemMess > 0 || hub->unreadPrivateMessages > 0);
    // The daily sign-in has not been done today.
    showPoint("Image_rp_sign", setting.signDate != get_date_now(0));
}

void MainLayer::selectTab(Widget* tab) {
    int target = -1;
    for (int index = 0; index < kMainPageCount; ++index) {
        if (tabOf(index) == tab) target = index;
    }
    // `target` is still -1 for a widget that is not a page tab.
    if (target < 0 || !pageScreens[static_cast<std::size_t>(target)]) return;
    if (!tab->isBright()) return;  // the shown tab
    for (auto& each : tabs) {
        if (each) each->setBright(true);
    }
    MainPageScreen* own = screenOf(MainPage::Own);
    // Moving to another page stops the own page's voice, except towards the own page itself; the
    // message tab stops it even when its page is shown.
    const bool stopsVoice = target != static_cast<int>(MainPage::Own) &&
                            (target != page || target == static_cast<int>(MainPage::Message));
    if (stopsVoice && own) own->stopPlayVoice();
    if (target != page) {
        // Must come before `page` changes, since the test asks which page is being left.
        if (page == static_cast<int>(MainPage::Find)) {
            if (auto* feed = screenOf(MainPage::Find)) feed->saveScrollPosition();
        }
        clearLookModeLayer();
        page = target;
    }
    tab->setBright(false);
    // Both callbacks only redraw the points. initFromLocalData below switches the page at once,
    // without waiting for the answer.
    ProtocolManager::getInstance()->SendGetNewsList();
    HTTPManager::getInstance()->setHttpCallback(whileOpen([this] { initNews(); }),
                                                whileOpen([this] { initNews(); }), false);
    initFromLocalData();
}

// `page` keeps its value, as the catalogue opens over the current page. A catalogue that has a
// parent is already open, so the press starts no bounce.
void MainLayer::openCatalogue() {
    if (page == static_cast<int>(MainPage::Find)) {
        if (auto* feed = screenOf(MainPage::Find)) feed->saveScrollPosition();
    }
    if (auto* own = screenOf(MainPage::Own)) own->stopPlayVoice();
    if (!catalogueScreen || catalogueScreen->getParent()) return;
    bounceCatalogueButton();
}

void MainLayer::bounceCatalogueButton() {
    auto* button = tabs[kCatalogueTab].get();
    if (!button) return;
    // The button bounces about its centre and comes to rest where the layout put it.
    if (button->getNumberOfRunningActions() == 0) {
        // Measured only while no action runs, because in mid-bounce the scale would shift the
        // result. With anchor (0, 0), size 100 by 80 and scale 1, the centre lies 50 right of and
        // 40 above the position.
        const engine::Vec2 anchor = button->getAnchorPoint();
        const engine::Size size = button->getContentSize();
        catalogueButtonCentre =
            button->getPosition() + engine::Vec2((0.5f - anchor.x) * size.width * button->getScaleX(),
                                                 (0.5f - anchor.y) * size.height * button->getScaleY());
    }
    // A second press restarts the bounce and drops the earlier sequence with its final callback,
    // so one run opens the catalogue.
    button->stopAllActions();
    button->setBright(false);
    // Anchor and position change together: moving the anchor alone would make the button jump, and
    // scaling about another anchor would not keep its centre still.
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(catalogueButtonCentre);
    auto arrived = whileOpen([this] {
        if (auto* middle = tabs[kCatalogueTab].get()) {
            middle->setBright(true);
            middle->setPosition(catalogueButtonCentre);
        }
        if (!catalogueScreen) return;
        // The day's first opening fetches the login data again: the catalogue's daily content
        // comes with it. Either answer opens the catalogue.
        if (get_date_now(0) != DataManager::getInstance()->loginData.m_updateDate) {
            auto open = [] {
                if (catalogueScreen) catalogueScreen->attachUnlessAttached();
            };
            // The failure box is off because `open` serves as the failure path too. It uses
            // attachUnlessAttached, as the catalogue may have been opened while the request was
            // under way.
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendGetLoginData(LoginDataParamList{}); }, open,
                {.showLoading = true, .showFailureBox = false}, open);
        } else {
            catalogueScreen->attachUnlessAttached();
        }
    });
    button->runAction(engine::Sequence::create({engine::ScaleTo::create(kBounceGrowSeconds, kBounceGrow),
                                                engine::ScaleTo::create(kBounceShrinkSeconds, kBounceShrink),
                                                engine::ScaleTo::create(kBounceRestSeconds, 1.0f),
                                                engine::CallFunc::create(arrived)}));
}

void MainLayer::onButtonClick(Widget* button) {
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // The names come from the layout. For the four page tabs they only tell that a page tab was
    // pressed; selectTab finds the page by comparing widgets.
    const std::string& name = button->getCallbackName();
    if (name == "onCatelog") {
        openCatalogue();
    } else if (name == "onFind" || name == "onActivity" || name == "onMessage" || name == "onMore") {
        selectTab(button);
    }
}
