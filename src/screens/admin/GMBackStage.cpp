/*
 * Builds the administrators' screens as global objects and takes the main screen through a chain
 * of server requests, each started from the success callback of the one before: login, login data,
 * open works, counts. The chain ends in a line art download, whose callback attaches the pages and
 * hides the connect panel. From then on, button clicks switch between the pages. Pages have no
 * parent until that callback has run, and the tab handlers use this to ignore earlier clicks.
 * initGMLayers has to run before the scene is entered, because onEnter attaches the main layer and
 * starts the login.
 */
#include "screens/admin/GMBackStage.h"

#include <iterator>
#include <string>

#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/UpdateManager.h"
#include "engine/scene/Director.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "net/screens/CoverLayer.h"
#include "screens/admin/GMSampleManagerLayer.h"
#include "screens/admin/GMSelectLuckPicLayer.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

GMBackStageScene* g_GMBackStageScene = nullptr;
GMMainLayer* g_GMMainLayer = nullptr;

namespace {

constexpr const char* kLoginVersion = "1.0";
constexpr int kMsgFailureTitle = 18;
constexpr int kMsgLoginFailed = 210;
constexpr int kMsgConnectFailed = 235;
constexpr int kMsgNewAssets = 30001;

constexpr int kReviewPage = 0;

// Each call in this code comes straight after the Send whose answer it handles; keep the two
// together when adding a step.
void afterRequest(std::function<void()> success, std::function<void()> failure) {
    HTTPManager::getInstance()->setHttpCallback(std::move(success), std::move(failure), true);
}

// Keeps an object made for the rest of the run.
template <typename T>
T* keep(T* made) {
    // No release matches this retain here, so the globals stay valid while their layers have no
    // parent. A null passes through, so a global can be null and is tested before use.
    if (made) made->retain();
    return made;
}

}  // namespace

// Call it once: each call builds and retains a new set of objects and points the globals at them.
bool initGMLayers() {
    g_GMUserSubmmitLayer = keep(GMUserSubmmitLayer::create());
    g_GMSampleManagerLayer = keep(GMSampleManagerLayer::create());
    g_GMMainLayer = keep(GMMainLayer::create());
    g_GMBackStageScene = keep(GMBackStageScene::create());
    g_GMSelectLuckPicLayer = keep(GMSelectLuckPicLayer::create());
    g_BaseScene = g_GMBackStageScene;
    return true;
}

// --- the scene ---------------------------------------------------------------------------------

bool GMBackStageScene::init() {
    if (!BaseScene::init()) return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    return true;
}

void GMBackStageScene::onEnter() {
    BaseScene::onEnter();
    // Raised before onGMLogin, so it is already set when the first request goes out.
    DataManager::getInstance()->backStage = true;
    // The parent test ties the login to attaching the layer: entering the scene again with the
    // layer still attached does not sign in a second time.
    if (g_GMMainLayer && !g_GMMainLayer->getParent()) {
        addChild(g_GMMainLayer);
        g_GMMainLayer->onGMLogin();
    }
}

// --- the main screen ---------------------------------------------------------------------------

void GMMainLayer::initUIData() {
    BaseLayer::initUIData();
    pageView = refTo<engine::ui::PageView>("PageView_main");
    userCommitButton = refTo<Widget>("Button_usercommit");
    sampleManagerButton = refTo<Widget>("Button_samplemanager");
    selectLuckPicButton = refTo<Widget>("Button_selectluckpic");
    connectPanel = refTo<Widget>("Panel_connet");
    connectText = refTo<Widget>("Text_connet");
}

void GMMainLayer::onGMLogin() {
    DataManager* hub = DataManager::getInstance();
    hub->account = SaveManager::getInstance()->setting.UserAccount;
    // Emptied before SendLogin, so no token from an earlier session is in place while the login is
    // sent.
    hub->accessToken.clear();
    ProtocolManager::getInstance()->SendLogin(hub->account, CoverLayer::deviceAccountPassword(),
                                              kLoginVersion);
    afterRequest(
        [this] {
            UpdateManager* updates = UpdateManager::getInstance();
            updates->GetUpdateAssetsDwonloadInfo();
            // Only an empty download list lets the chain go on to the login data.
            if (updates->downloadList().empty()) {
                onGMLoginSucceed();
                return;
            }
            // The back stage does not bring packages up to date: it says so and stays connecting.
            if (updates->totalCount() > 0) updates->showNewVersionMsg(kMsgNewAssets);
        },
        [this] {
            ShowMessageBox(getMessage(kMsgLoginFailed), getMessage(kMsgFailureTitle), kBoxNotice);
            onGMLoginFaild();
        });
}

void GMMainLayer::onGMLoginSucceed() {
    WebSocketManager::getInstance();
    ProtocolManager::getInstance()->SendGetLoginData(LoginDataParamList{});
    afterRequest([this] { requestWorkList(); }, [this] { failWithLastError(); });
}

// Runs once the login data has arrived and leads to the counts on success, so the requests of the
// chain go out one at a time.
void GMMainLayer::requestWorkList() {
    ProtocolManager::getInstance()->SendGetOpenWorkList(0, 0, "", 0, "", "", "");
    afterRequest([this] { requestCounts(); }, [this] { failWithLastError(); });
}

void GMMainLayer::requestCounts() {
    ProtocolManager::getInstance()->SendGetWorksCounts();
    afterRequest([this] { downloadLineArt(); }, [this] { failWithLastError(); });
}

void GMMainLayer::downloadLineArt() {
    PictureManager* pictures = PictureManager::getInstance();
    // Entries left from an earlier run are dropped first. With picture ids 0, 12 and 15, and draw
    // data found for 12, only 15 is queued.
    pictures->clearDrawDataQueue();
    for (const PictureServerData& picture : DataManager::getInstance()->loginData.m_picinfo) {
        if (picture.picid == 0) continue;
        const std::string id = std::to_string(picture.picid);
        if (!DrawManager::getInstance().checkDrawDataExist(id)) pictures->addDrawData(id);
    }
    // The callback and the progress flag are set before doDownload, so they are in place however
    // soon it finishes.
    pictures->setCallback([] {
        if (g_GMMainLayer) g_GMMainLayer->initFromLocalData();
    });
    pictures->showProgress = true;
    pictures->doDownload();
}

// Shared by the steps after the login; it shows the last error's own text, where a failed login
// shows a fixed message.
void GMMainLayer::failWithLastError() {
    ShowMessageBox(DataManager::getInstance()->lastErrorText, getMessage(kMsgFailureTitle), kBoxNotice);
    onGMLoginFaild();
}

// Changes only the text: the connect panel is not hidden and no retry is started.
void GMMainLayer::onGMLoginFaild() {
    setTextHelper("connet", getMessage(kMsgConnectFailed));
}

// Last step of the chain. It can run again, since the parent test below keeps a page from being
// added twice.
void GMMainLayer::initFromLocalData() {
    if (!g_GMUserSubmmitLayer || !pageView) return;
    g_GMUserSubmmitLayer->initFromLocalData();
    for (BaseLayer* page : pageLayers()) {
        if (page && !page->getParent()) pageView->addPage(page);
    }
    // The review layer comes first in pageLayers(), so it is page 0.
    pageView->setCurrentPageIndex(kReviewPage);
    if (userCommitButton) userCommitButton->setBright(false);
    if (sampleManagerButton) sampleManagerButton->setBright(true);
    if (connectPanel) connectPanel->setVisible(false);
}

// The tab changes at once, but the page is switched only when the samples have arrived. They are
// those of the first picture in the first top catalogue.
void GMMainLayer::openSamples() {
    if (!g_GMSampleManagerLayer || !g_GMSampleManagerLayer->getParent()) return;
    brightenTabs(g_GMSampleManagerLayer);
    AssetManager* assets = AssetManager::getInstance();
    const std::vector<CatelogServerData> catalogues = assets->getTopCatelogList();
    if (catalogues.empty()) return;
    const std::vector<PictureServerData> pictures = assets->getSubPictureList(catalogues.front(), false);
    if (pictures.empty()) return;
    const std::string pictureId = std::to_string(pictures.front().picid);
    ScreenRequest::send(
        *this, [pictureId] { ProtocolManager::getInstance()->SendGetSamples(pictureId); },
        [this] {
            showPage(g_GMSampleManagerLayer);
            g_GMSampleManagerLayer->setSamples(DataManager::getInstance()->adminSamples);
            g_GMSampleManagerLayer->initFromLocalData();
        });
}

// The back stage's pages in tab order.
std::vector<BaseLayer*> GMMainLayer::pageLayers() const {
    return {g_GMUserSubmmitLayer, g_GMSampleManagerLayer, g_GMSelectLuckPicLayer};
}

// The chosen page's tab is shown pressed, the other two not.
void GMMainLayer::brightenTabs(const BaseLayer* chosen) {
    // Must keep the order of pageLayers(), because one index picks both the page and its button.
    UiRef<Widget>* buttons[] = {&userCommitButton, &sampleManagerButton, &selectLuckPicButton};
    const std::vector<BaseLayer*> pages = pageLayers();
    for (size_t tab = 0; tab < pages.size() && tab < std::size(buttons); ++tab) {
        if (Widget* button = buttons[tab]->get()) button->setBright(pages[tab] != chosen);
    }
}

void GMMainLayer::showPage(BaseLayer* shown) {
    brightenTabs(shown);
    if (!pageView || !shown) return;
    // The page is searched for because its position can differ from its tab: null layers are not
    // added, so without the sample layer the third tab's page would be at 1, not 2. A layer that
    // is not found leaves the current page.
    for (int at = 0; at < pageView->getPageCount(); ++at) {
        if (pageView->getPage(at) == shown) pageView->setCurrentPageIndex(at);
    }
}

void GMMainLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onUserCommit") {
        if (!g_GMUserSubmmitLayer || !g_GMUserSubmmitLayer->getParent()) return;
        showPage(g_GMUserSubmmitLayer);
        g_GMUserSubmmitLayer->updateUI();
        g_GMUserSubmmitLayer->hideDetail();
        // The page is already showing what it has; the counts refresh it when they arrive, and a
        // failure leaves it as it is without a message.
        ProtocolManager::getInstance()->SendGetWorksCounts();
        afterRequest(
            [] {
                if (g_GMUserSubmmitLayer) g_GMUserSubmmitLayer->initFromLocalData();
            },
            [] {});
    } else if (name == "onSampleManager") {
        openSamples();
    } else if (name == "onSelectLuckPic") {
        if (!g_GMSelectLuckPicLayer || !g_GMSelectLuckPicLayer->getParent()) return;
        showPage(g_GMSelectLuckPicLayer);
        g_GMSelectLuckPicLayer->initFromLocalData();
    }
}
