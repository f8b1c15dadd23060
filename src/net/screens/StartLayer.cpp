#include "net/screens/StartLayer.h"

#include "screens/user/PersonalLayer.h"
#include "ui/MainLayer.h"

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "net/screens/CoverLayer.h"
#include "platform/SDKManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

#include <algorithm>

StartLayer* g_StartLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 3, "g_StartLayer",
                                      [] { return g_StartLayer = StartLayer::create(); });

constexpr char kVersion[] = "1.2";
constexpr char kVersionPrefix[] = "Ver ";
constexpr char kLoginVersion[] = "1.0";
constexpr std::uint8_t kOpaque = 255;
constexpr float kFirstStartSeconds = 0.1f;
constexpr float kFadeSeconds = 0.5f;

constexpr char kFigureName[] = "opentest";
constexpr char kFigureSheet[] = "res/Anim/anim1/opentest0.png";
constexpr char kFigureFrames[] = "res/Anim/anim1/opentest0.plist";
constexpr char kFigureMovements[] = "res/Anim/anim1/opentest.ExportJson";
// Where the figures stand in the logo panel, for the first language and for the others.
constexpr engine::Vec2 kFigurePlace{310, 568};
constexpr engine::Vec2 kFigurePlaceOtherLanguage{265, 558};

const std::vector<StartMovement> kMovements = {
    {"open_03_Hd01_01", 0.0f, 0, -1, 0},
    {"open_03_Hd01_02", 0.0f, 1, 0, 1},
    {"open_02_en", 0.0f, 0, -1, 1},
};

void afterRequest(std::function<void()> success, std::function<void()> failure, bool overlay = true) {
    HTTPManager::getInstance()->setHttpCallback(std::move(success), std::move(failure), overlay);
}

}  // namespace

std::string StartLayer::versionText() {
    return std::string(kVersionPrefix) + kVersion;
}

Armature* StartLayer::armatureAt(int slot) const {
    return slot >= 0 && slot < kArmatureSlots ? armatures[slot].get() : nullptr;
}

void StartLayer::initUIData() {
    BaseLayer::initUIData();
    coverButton = refTo<Widget>("Button_cover");
    coverAnimButton = refTo<Widget>("Button_cover_anim");
    tipsText = refTo<Widget>("Text_tips");
    backgroundPanel = refTo<Widget>("Panel_bg");
    mainPanel = refTo<Widget>("Panel_main");
    titlePanel = refTo<Widget>("Panel_bgtitle");
    bottomPanel = refTo<Widget>("Panel_bgbuttom");
    logoPanel = refTo<Widget>("Panel_bglogo");
    textPanel = refTo<Widget>("Panel_text");
    versionLabel = refTo<Widget>("Text_ver");
}

void StartLayer::initFromLocalData() {
    setTextHelper("ver", versionText());
    UserStatManager* stats = UserStatManager::getInstance();
    stats->LoadUserStatInfo();
    setTextHelper("tips", getMessage(CoverLayer::tipMessageFor(stats->stat_data.startcount)), true);
    clearArmatures();
    // Asked as the phone would be; the screen offers nothing for it.
    (void)SDKManager::getInstance()->isGameCenterAvailable();
    movementTable = kMovements;
    playAnim();
}

void StartLayer::onButtonClick(Widget* button) {
    if (g_AnimationMaskLayer && g_AnimationMaskLayer->isLocked()) return;
    if (button->getCallbackName() == "onStart") onStart();
}

void StartLayer::onStart() {
    CoverLayer::signInDeviceAccount(
        [] {
            if (g_StartLayer) g_StartLayer->onLogin();
        },
        [this] {
            showRequestFailureBox();
            enterAfterFailure();
        });
}

void StartLayer::onLogin() {
    DataManager* hub = DataManager::getInstance();
    // A failed login must not go on as the account that was logged in before.
    hub->accessToken.clear();
    ProtocolManager::getInstance()->SendLogin(hub->account, CoverLayer::deviceAccountPassword(),
                                              kLoginVersion);
    afterRequest([this] { askForUpdate(); },
                 [this] {
                     showRequestFailureBox();
                     if (g_MessageBoxLayer)
                         g_MessageBoxLayer->setCallback([this] { enterAfterFailure(); }, nullptr);
                 });
}

void StartLayer::askForUpdate() {
    UpdateManager* updates = UpdateManager::getInstance();
    updates->GetUpdateAssetsDwonloadInfo();
    if (updates->downloadList().empty()) {
        onLoginSucceed();
        return;
    }
    // The update's progress and its end come back through this screen.
    updates->setPresenter(this);
    if (updates->totalSize() <= 0) {
        ShowMessageBox(getMessage(msg::UpdateTablesOnly), getMessage(msg::UpdateTitle), kBoxConfirm);
    } else {
        updates->showNewVersionMsg(msg::UpdateNewVersion);
    }
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        [] {
            std::string progress = getMessage(msg::UpdateProgress);
            string_replace(progress, "%percent%", "0");
            ShowMessageBox(progress, getMessage(msg::UpdateTitle), UpdateManager::kBoxModeText);
            UpdateManager::getInstance()->CreateThreadtoUpdate();
        },
        [this] { onLoginSucceed(); });
}

void StartLayer::onLoginSucceed() {
    WebSocketManager::getInstance();
    ProtocolManager::getInstance()->SendGetUserDetail(DataManager::getInstance()->userid);
    afterRequest(
        [this] {
            if (UserStatManager::getInstance()->stat_data.startcount != 1) {
                startLayeraddMainLayer(kFadeSeconds);
                return;
            }
            ShowMessageBox("", "", kBoxAvatarNotice);
            if (!g_MessageBoxLayer) return;
            g_MessageBoxLayer->setCallback(
                [this] {
                    startLayeraddMainLayer(kFirstStartSeconds);
                    if (g_PersonalLayer) g_PersonalLayer->attachUnlessAttached();
                },
                [this] { startLayeraddMainLayer(kFadeSeconds); });
        },
        [this] {
            showRequestFailureBox();
            enterAfterFailure();
        });
}

void StartLayer::enterAfterFailure() {
    ProtocolManager::getInstance()->SendGetNewsList();
    afterRequest([this] { showMainScreen(kFadeSeconds); }, [this] { showMainScreen(kFadeSeconds); });
}

void StartLayer::startLayeraddMainLayer(float seconds) {
    ProtocolManager::getInstance()->SendGetNewsList();
    afterRequest(
        [this, seconds] {
            showMainScreen(seconds);
            collectActions(true);
        },
        [this, seconds] {
            showMainScreen(seconds);
            collectActions(false);
        });
}

void StartLayer::showMainScreen(float seconds) {
    if (g_MainLayer) {
        g_MainLayer->initFromLocalData();
        // The main screen lies under the screens opened over it.
        if (!g_MainLayer->getParent() && g_BaseScene) g_BaseScene->addChildAtOrder(g_MainLayer, 0);
    }
    startLayerFadeOut(seconds);
}

void StartLayer::collectActions(bool signedIn) {
    // Once signed in the service takes the hub's copy of the user's data; otherwise the usage
    // statistics gathered on this device.
    const std::string data = signedIn ? DataManager::getInstance()->userServerData.saveToJson()
                                      : UserStatManager::getInstance()->stat_data.saveToJsonForNet();
    ProtocolManager::getInstance()->SendCollectActions(data, std::string());
    afterRequest([this] { sendLevelAndCounts(); }, [this] { sendLevelAndCounts(); }, false);
}

void StartLayer::sendLevelAndCounts() {
    const UserStatData& stats = UserStatManager::getInstance()->stat_data;
    ProtocolManager* service = ProtocolManager::getInstance();
    service->SendUpdateLevel(std::to_string(stats.user_level) + "-" + std::to_string(stats.user_innerlevel));
    afterRequest([] {}, [] {}, false);
    service->SendGetNewInviteCount();
    afterRequest([] {}, [] {}, false);
    service->SendGetNewApplyFriendCount();
    afterRequest([] {}, [] {}, false);
}

void StartLayer::startLayerFadeOut(float seconds) {
    setLocalZOrder(kDrawOrderWhileFading);
    if (g_AnimationMaskLayer) g_AnimationMaskLayer->lockUI(kLockInvisible);
    for (const auto& figure : armatures)
        if (figure) figure->runAction(engine::FadeTo::create(seconds, 0));
    for (const UiRef<Widget>* panel : {&mainPanel, &titlePanel, &bottomPanel, &logoPanel, &textPanel}) {
        if (*panel) (*panel)->runAction(engine::FadeTo::create(seconds, 0));
    }
    if (!backgroundPanel) {
        startLayerAnimCallback();
        return;
    }
    backgroundPanel->runAction(
        engine::Sequence::create({engine::FadeTo::create(seconds, 0),
                                  engine::CallFunc::create([this] { startLayerAnimCallback(); })}));
}

void StartLayer::startLayerAnimCallback() {
    setLocalZOrder(kDrawOrderAfterFade);
    if (g_AnimationMaskLayer) g_AnimationMaskLayer->unlockUI();
}

void StartLayer::reset() {
    setLocalZOrder(0);
    for (const UiRef<Widget>* widget : {&backgroundPanel, &mainPanel, &titlePanel, &bottomPanel, &logoPanel,
                                        &textPanel, &coverButton, &coverAnimButton}) {
        if (*widget) {
            (*widget)->stopAllActions();
            (*widget)->setOpacity(kOpaque);
        }
    }
    playDailyAnim();
}

void StartLayer::clearArmatures() {
    for (auto& figure : armatures) {
        if (figure) figure->removeFromParent();
        figure = nullptr;
    }
}

void StartLayer::playDailyAnim() {
    auto* holder = findInUI("Panel_animlogo");
    if (!holder) return;
    if (!Armature::hasArmatureFileInfo(kFigureName) &&
        !Armature::addArmatureFileInfo(kFigureSheet, kFigureFrames, kFigureMovements))
        return;
    if (movementTable.empty()) movementTable = kMovements;
    clearArmatures();
    const engine::Vec2 place =
        AssetManager::getInstance()->getLanguage() == 0 ? kFigurePlace : kFigurePlaceOtherLanguage;
    for (int slot = 0; slot < 2; ++slot) {
        Armature* figure = Armature::create(kFigureName);
        if (!figure) return;
        figure->setPosition(place);
        figure->setVisible(slot == 0);
        holder->addChild(figure);
        armatures[slot] = figure;
    }
    playStep(0, 0, [this](Armature* figure, MovementEvent event, const std::string& movement) {
        movementFirstCallback(figure, event, movement);
    });
}

void StartLayer::playStep(int slot, int step, Armature::MovementCallback callback) {
    Armature* figure = armatureAt(slot);
    if (!figure || step < 0 || step >= static_cast<int>(movementTable.size())) return;
    const StartMovement& entry = movementTable[step];
    figure->setMovementCallback(std::move(callback));
    figure->setVisible(true);
    auto start = [figure, entry] { figure->play(entry.name, entry.blendFrames, entry.loop); };
    if (entry.delay <= 0) {
        start();
        return;
    }
    figure->runAction(
        engine::Sequence::create({engine::DelayTime::create(entry.delay), engine::CallFunc::create(start)}));
}

void StartLayer::movementFirstCallback(Armature* /*armature*/, MovementEvent event,
                                       const std::string& movement) {
    // The ring has drawn itself: the halo passes over it on the second figure.
    if (event != MovementEvent::Complete || movementTable.empty() || movement != movementTable[0].name)
        return;
    playStep(1, 1, [this](Armature* figure, MovementEvent next, const std::string& name) {
        movementDailyCallback(figure, next, name);
    });
}

void StartLayer::movementDailyCallback(Armature* armature, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete) return;
    const auto step = std::find_if(movementTable.begin(), movementTable.end(),
                                   [&](const StartMovement& entry) { return entry.name == movement; });
    if (step == movementTable.end() || !step->chainsNext) return;
    const int next = static_cast<int>(step - movementTable.begin()) + 1;
    if (next >= static_cast<int>(movementTable.size())) return;
    // The halo is spent; the ring breathes on.
    if (armature) armature->setVisible(false);
    playStep(0, next, nullptr);
}

void StartLayer::showBox(const std::string& content, const std::string& title, int mode, int flag,
                         std::function<void()> onOk) {
    ShowMessageBox(content, title, mode, flag != 0);
    if (g_MessageBoxLayer && onOk) g_MessageBoxLayer->setCallback(std::move(onOk), nullptr);
}

bool StartLayer::isBoxShown() const {
    return g_MessageBoxLayer && g_MessageBoxLayer->getParent();
}

void StartLayer::setBoxTexts(const std::string& title, const std::string& content) {
    ShowMessageBox(content, title, UpdateManager::kBoxModeText);
}

void StartLayer::removeBox() {
    if (g_MessageBoxLayer) g_MessageBoxLayer->removeFromParent();
}
