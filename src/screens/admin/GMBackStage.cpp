#include "screens/admin/GMBackStage.h"

#include <string>

#include "colouring/DrawManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/UpdateManager.h"
#include "engine/scene/Director.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "net/screens/CoverLayer.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

GMBackStageScene* g_GMBackStageScene = nullptr;
GMMainLayer* g_GMMainLayer = nullptr;

namespace {

constexpr const char* kLoginVersion = "1.0";
constexpr int kMsgFailureTitle = 18;
constexpr int kMsgLoginFailed = 210;
constexpr int kMsgConnectFailed = 235;
constexpr int kMsgNewAssets = 30001;

enum Page { kReviewPage = 0, kSamplePage = 1, kLuckPicPage = 2 };

void afterRequest(std::function<void()> success, std::function<void()> failure) {
    HTTPManager::getInstance()->setHttpCallback(std::move(success), std::move(failure), true);
}

// Keeps an object made for the rest of the run.
template <typename T>
T* keep(T* made) {
    if (made) made->retain();
    return made;
}

}  // namespace

bool initGMLayers() {
    g_GMUserSubmmitLayer = keep(GMUserSubmmitLayer::create());
    g_GMMainLayer = keep(GMMainLayer::create());
    g_GMBackStageScene = keep(GMBackStageScene::create());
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
    DataManager::getInstance()->backStage = true;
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
    // Only the pages that exist get a tab.
    if (sampleManagerButton) sampleManagerButton->setVisible(false);
    if (selectLuckPicButton) selectLuckPicButton->setVisible(false);
}

void GMMainLayer::onGMLogin() {
    DataManager* hub = DataManager::getInstance();
    hub->account = SaveManager::getInstance()->setting.UserAccount;
    hub->accessToken.clear();
    ProtocolManager::getInstance()->SendLogin(hub->account, CoverLayer::deviceAccountPassword(),
                                              kLoginVersion);
    afterRequest(
        [this] {
            UpdateManager* updates = UpdateManager::getInstance();
            updates->GetUpdateAssetsDwonloadInfo();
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
    pictures->clearDrawDataQueue();
    for (const PictureServerData& picture : DataManager::getInstance()->loginData.m_picinfo) {
        if (picture.picid == 0) continue;
        const std::string id = std::to_string(picture.picid);
        if (!DrawManager::getInstance().checkDrawDataExist(id)) pictures->addDrawData(id);
    }
    pictures->setCallback([] {
        if (g_GMMainLayer) g_GMMainLayer->initFromLocalData();
    });
    pictures->showProgress = true;
    pictures->doDownload();
}

void GMMainLayer::failWithLastError() {
    ShowMessageBox(DataManager::getInstance()->lastErrorText, getMessage(kMsgFailureTitle), kBoxNotice);
    onGMLoginFaild();
}

void GMMainLayer::onGMLoginFaild() {
    setTextHelper("connet", getMessage(kMsgConnectFailed));
}

void GMMainLayer::initFromLocalData() {
    if (!g_GMUserSubmmitLayer || !pageView) return;
    g_GMUserSubmmitLayer->initFromLocalData();
    if (!g_GMUserSubmmitLayer->getParent()) pageView->addPage(g_GMUserSubmmitLayer);
    pageView->setCurrentPageIndex(kReviewPage);
    if (userCommitButton) userCommitButton->setBright(false);
    if (sampleManagerButton) sampleManagerButton->setBright(true);
    if (connectPanel) connectPanel->setVisible(false);
}

void GMMainLayer::showPage(int index) {
    UiRef<Widget>* buttons[] = {&userCommitButton, &sampleManagerButton, &selectLuckPicButton};
    for (int page = 0; page < 3; ++page) {
        if (Widget* button = buttons[page]->get()) button->setBright(page != index);
    }
    if (pageView) pageView->setCurrentPageIndex(index);
}

void GMMainLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onUserCommit") {
        if (!g_GMUserSubmmitLayer || !g_GMUserSubmmitLayer->getParent()) return;
        showPage(kReviewPage);
        g_GMUserSubmmitLayer->updateUI();
        g_GMUserSubmmitLayer->hideDetail();
        ProtocolManager::getInstance()->SendGetWorksCounts();
        afterRequest(
            [] {
                if (g_GMUserSubmmitLayer) g_GMUserSubmmitLayer->initFromLocalData();
            },
            [] {});
    }
}
