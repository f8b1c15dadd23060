#include "net/screens/CoverLayer.h"

#include "data/screens/CatalogListLayer.h"
#include "screens/user/PersonalLayer.h"
#include "ui/MainLayer.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "data/AssetManager.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/LocalSetting.h"
#include "data/MessageIds.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WebSocketManager.h"
#include "net/screens/CoverMessages.h"
#include "platform/SDKManager.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/Clock.h"
#include "util/Colors.h"
#include "util/MessageTable.h"
#include "util/Sha1.h"
#include "util/Strings.h"

CoverLayer* g_CoverLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 16, "g_CoverLayer",
                                      [] { return g_CoverLayer = CoverLayer::create(); });

constexpr float kFadeSeconds = 0.5f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kBusyOpacity = 192;
constexpr int kTitleCharacterLimit = 16;
constexpr int kLastNumberedTipCount = 21;
constexpr int kFirstTip = 20002;
constexpr int kFirstRandomTip = 20003;
constexpr int kLastRandomTip = 20024;
constexpr double kDarkGroundValue = 0.3;
constexpr engine::Color4B kLightText{225, 225, 225, 255};
constexpr engine::Color4B kDarkText{51, 51, 51, 255};
constexpr char kLoginVersion[] = "1.0";
constexpr int kNoticeTitle = 17;
constexpr int kNoticeFontSize = 20;
// Margins of the status line inside its card.
constexpr float kStatusRoom = 48.0f;

std::string settingOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The debug switch's two roots: production is the root the game started with.
const std::string& productionRoot() {
    static const std::string root = DataManager::getInstance()->baseServerAddress;
    return root;
}
const std::string& testRoot() {
    static const std::string root = settingOr("PINTAVO_TEST_SERVICE_URL", productionRoot().c_str());
    return root;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

void afterRequest(std::function<void()> success, std::function<void()> failure, bool overlay = true) {
    HTTPManager::getInstance()->setHttpCallback(std::move(success), std::move(failure), overlay);
}

}  // namespace

std::string CoverLayer::deviceAccountPassword() {
    return settingOr("PINTAVO_DEVICE_PASSWORD", "7093");
}

std::string CoverLayer::imPassword() {
    return settingOr("PINTAVO_IM_PASSWORD", "907381");
}

std::string CoverLayer::deviceAccountName(const std::string& writableFolder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    const std::string seed =
        writableFolder +
        fmt::format("{}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
        fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
    std::string digest = computeSHA1(seed);
    for (char& character : digest)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return digest;
}

int CoverLayer::tipMessageFor(int startCount) {
    if (startCount <= kLastNumberedTipCount) return kFirstTip + std::max(startCount, 0);
    return Random::between(kFirstRandomTip, kLastRandomTip);
}

void CoverLayer::initUIData() {
    BaseLayer::initUIData();
    mainPanel = refTo<engine::ui::Layout>("Panel_main");
    nameText = refTo<Widget>("Text_name");
    debugPanel = refTo<Widget>("Panel_debug");
    startButton = refTo<Widget>("Button_start");
    statusPanel = refTo<Widget>("Panel_status");
    // The hub's login sync ends by entering the game through the cover.
    dataLinks().enterGame = [] {
        if (g_CoverLayer) g_CoverLayer->onEnterGame();
    };
    dataLinks().openPersonalPage = [] {
        // Entering the game waits for the news list: until the main screen is up, the page waits too,
        // or the main screen would come up over it and hide it.
        if (g_CoverLayer && g_CoverLayer->getParent() && g_MainLayer && !g_MainLayer->getParent()) {
            g_CoverLayer->personalPageAfterEntry = true;
            return;
        }
        if (g_PersonalLayer) g_PersonalLayer->attachUnlessAttached();
    };
    dataLinks().showNotice = [](const std::string& content, const std::string& title) {
        ShowMessageBox(content, title, kBoxNotice);
    };
}

void CoverLayer::fadeIn() {
    if (mainPanel) mainPanel->setOpacity(0);
    SaveManager::getInstance()->loadCoverData();
    ProtocolManager::getInstance()->SendGetLaunchCover();
    afterRequest([this] { showLaunchNotice(); }, [] {});
    stopAllActions();
    if (mainPanel) {
        mainPanel->stopAllActions();
        mainPanel->runAction(engine::FadeTo::create(kFadeSeconds, kOpaque));
    }
    SaveManager::getInstance()->saveCoverData();
    initFromLocalData();
}

void CoverLayer::showLaunchNotice() {
    // The fetched cover is kept even when the cover has already left the scene.
    SaveManager::getInstance()->saveCoverData();
    if (!getUIRoot()) return;
    initFromLocalData();
    const LaunchDetail& detail = DataManager::getInstance()->launchDetail;
    if (detail.launchNotice == 0 || !g_MessageBoxLayer) return;
    // Notices are long: they get a smaller type for this one box.
    g_MessageBoxLayer->contentFontSize = kNoticeFontSize;
    ShowMessageBox(getMessage(detail.launchNotice), getMessage(kNoticeTitle),
                   detail.noticeMode == 0 ? kBoxConfirm : kBoxNotice);
    const auto restoreFont = [] {
        if (g_MessageBoxLayer) g_MessageBoxLayer->contentFontSize = MessageBoxLayer::kDefaultContentFontSize;
    };
    // A notice in mode 1 repeats: OK fetches the cover, and with it the notice, again.
    g_MessageBoxLayer->setCallback(
        [this, restoreFont, address = detail.confirmUrl, repeats = detail.noticeMode == 1] {
            restoreFont();
            if (!address.empty()) SDKManager::getInstance()->browserWebPageWithUrl(address);
            if (repeats && getParent()) fadeIn();
        },
        restoreFont);
}

void CoverLayer::initFromLocalData() {
    UserStatManager* stats = UserStatManager::getInstance();
    stats->LoadUserStatInfo();
    stats->LoadFriendHistory();
    stats->LoadLocalAssetsUpdateInfo();
    if (!getUIRoot()) return;

    const LaunchDetail& detail = DataManager::getInstance()->launchDetail;
    const bool hasWork = detail.workid != 0;
    const bool shortTitle = !detail.mdesc.empty() && utf8Length(detail.mdesc) <= kTitleCharacterLimit;
    setTextHelper("title", shortTitle ? detail.mdesc : getMessage(msg::DefaultCoverDescription));
    setTextHelper("name", detail.ownernickname);
    if (auto* owner = findAs<Widget>("Panel_owner"))
        owner->setVisible(hasWork && !detail.ownernickname.empty());
    if (auto* avatar = findAs<engine::ui::ImageView>("Image_avar"); avatar && !detail.owneravar.empty())
        PictureManager::getInstance()->addPicture(avatar, detail.owneravar, false);
    if (auto* cover = findAs<engine::ui::ImageView>("Image_cover"); cover && !detail.preview_big.empty())
        PictureManager::getInstance()->addPicture(cover, detail.preview_big, false);

    // Without a launch work the cover keeps its own warm ground.
    if (hasWork && mainPanel) {
        const Color3B ground{static_cast<std::uint8_t>((detail.covercorlor >> 16) & 0xFF),
                             static_cast<std::uint8_t>((detail.covercorlor >> 8) & 0xFF),
                             static_cast<std::uint8_t>(detail.covercorlor & 0xFF)};
        mainPanel->setBackgroundColor({ground.r, ground.g, ground.b, 255});
        const engine::Color4B ink =
            DataManager::getInstance()->getHsv(ground).v < kDarkGroundValue ? kLightText : kDarkText;
        if (auto* title = findAs<engine::ui::Text>("Text_title")) title->setTextColor(ink);
        if (auto* name = findAs<engine::ui::Text>("Text_name")) name->setTextColor(ink);
    }
    setTextHelper("tips", getMessage(tipMessageFor(stats->stat_data.startcount)), true);
    if (debugPanel) debugPanel->setVisible(DataManager::getInstance()->debug);
}

void CoverLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (!mainPanel || mainPanel->getOpacity() != kOpaque) return;
    if (name == "onStart") {
        startTapped();
    } else if (DataManager::getInstance()->debug &&
               (name == "onLoginTestServer" || name == "onToNormalServer")) {
        DataManager::getInstance()->baseServerAddress =
            name == "onLoginTestServer" ? testRoot() : productionRoot();
        startTapped();
    }
}

void CoverLayer::startTapped() {
    showStatus("");
    onRegister();
    if (mainPanel) mainPanel->runAction(engine::FadeTo::create(kFadeSeconds, kBusyOpacity));
}

void CoverLayer::onRegister() {
    UserStatManager::getInstance()->StatStartCount();
    signInDeviceAccount(
        [] {
            if (g_CoverLayer) g_CoverLayer->onLogin();
        },
        [this] {
            // The start button comes back so that the user can try again.
            if (mainPanel) {
                mainPanel->stopAllActions();
                mainPanel->setOpacity(kOpaque);
            }
            showFailure(nullptr);
        });
}

void CoverLayer::signInDeviceAccount(LayerCallback logIn, LayerCallback registrationFailed) {
    DataManager* hub = DataManager::getInstance();
    LocalSetting& settings = SaveManager::getInstance()->setting;
    if (!settings.UserAccount.empty()) {
        hub->account = settings.UserAccount;
        runCallback(logIn);
        return;
    }
    hub->account = deviceAccountName(engine::writablePath(), Clock::seconds());
    ProtocolManager::getInstance()->SendRegister(hub->account, deviceAccountPassword());
    afterRequest(
        [logIn] {
            SaveManager* saves = SaveManager::getInstance();
            saves->setting.UserAccount = DataManager::getInstance()->account;
            saves->SaveSetting();
            runCallback(logIn);
        },
        std::move(registrationFailed));
}

void CoverLayer::onLogin() {
    DataManager* hub = DataManager::getInstance();
    // A failed login must not go on as the account that was logged in before.
    hub->accessToken.clear();
    ProtocolManager::getInstance()->SendLogin(hub->account, deviceAccountPassword(), kLoginVersion);
    afterRequest(
        [] {
            // The messaging name says which service root the account belongs to.
            const DataManager* signedIn = DataManager::getInstance();
            const std::string prefix = signedIn->baseServerAddress == productionRoot() ? "s1_" : "st_";
            SDKManager::getInstance()->loginWithUsername(prefix + std::to_string(signedIn->userid),
                                                         imPassword());
            if (g_CoverLayer) g_CoverLayer->onLoginSucceed();
        },
        [this] { showFailure([this] { onEnterGame(); }); });
}

void CoverLayer::onLoginSucceed() {
    // The rooms' socket exists from here on; only the room screens open it.
    WebSocketManager::getInstance();
    ProtocolManager::getInstance()->SendGetLoginData(LoginDataParamList{});
    afterRequest(
        [] {
            UserStatManager* stats = UserStatManager::getInstance();
            if (stats->stat_data.startcount == 1) {
                // The first start asks for a name and an avatar; OK goes on to the personal data.
                ShowMessageBox("", "", kBoxAvatarNotice);
                if (g_MessageBoxLayer) {
                    g_MessageBoxLayer->setCallback(
                        [] { DataManager::getInstance()->UpDataAndSyncExpWhenLogin(true); },
                        [] { DataManager::getInstance()->UpDataAndSyncExpWhenLogin(false); });
                }
                return;
            }
            ProtocolManager* service = ProtocolManager::getInstance();
            service->SendUpdateLevel(
                fmt::format("{}-{}", stats->stat_data.user_level, stats->stat_data.user_innerlevel));
            afterRequest([] {}, [] {}, false);
            const std::string deviceToken = SDKManager::getInstance()->GetDevicetoken();
            if (!deviceToken.empty()) {
                service->sendUpdateuserDevicetoken(deviceToken);
                afterRequest([] {}, [] {}, false);
            }
            DataManager::getInstance()->UpDataAndSyncExpWhenLogin(false);
        },
        [this] {
            showFailure(nullptr);
            onEnterGame();
        });
}

void CoverLayer::onEnterGame() {
    if (DataManager::getInstance()->isOnlineMode()) {
        ProtocolManager::getInstance()->SendGetNewsList();
        afterRequest(
            [this] {
                showNextScreen(true);
                if (g_MainLayer && g_MainLayer->getUIRoot()) g_MainLayer->initNews();
            },
            [this] { showNextScreen(true); });
        return;
    }
    AssetManager::getInstance()->loadPictureData();
    showNextScreen(false);
}

// The screen the game continues on: the main screen once logged in, the catalogue of the pictures
// the game carries when offline.
static BaseLayer* nextScreenAfterStart(bool online) {
    return online ? static_cast<BaseLayer*>(g_MainLayer) : static_cast<BaseLayer*>(g_CatalogListLayer);
}

void CoverLayer::showNextScreen(bool online) {
    if (BaseLayer* next = nextScreenAfterStart(online)) {
        // The screen the game goes on from lies under the screens opened over it.
        if (!next->getParent() && g_BaseScene) g_BaseScene->addChildAtOrder(next, 0);
        if (!online) next->moveIn();
        if (std::exchange(personalPageAfterEntry, false) && online && g_PersonalLayer)
            g_PersonalLayer->attachUnlessAttached();
        fadeOut();
        return;
    }
    // Without a screen to go on to, the cover stays and says where the user stands, with the
    // start button back for another try when offline.
    if (mainPanel) {
        mainPanel->stopAllActions();
        mainPanel->setOpacity(kOpaque);
    }
    if (online) {
        const DataManager* hub = DataManager::getInstance();
        std::string name = hub->loginData.m_userinfo.nickname;
        if (name.empty()) name = fmt::format("#{}", hub->userid);
        if (startButton) startButton->setVisible(false);
        std::string text = getMessage(msg::SignedInAs);
        string_replace(text, "{}", name);
        showStatus(text);
        engine::log("signed in as user {}", hub->userid);
    } else {
        showStatus(getMessage(msg::PlayingOffline));
    }
}

void CoverLayer::fadeOut() {
    if (startButton) startButton->setVisible(false);
    stopAllActions();
    if (!mainPanel) return;
    mainPanel->runAction(
        engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, 0),
                                  engine::CallFunc::create([this] { delayTimeCallback(); })}));
}

void CoverLayer::delayTimeCallback() {
    removeFromParent();
}

void CoverLayer::reset() {
    attachUnlessAttached(kCoverDrawOrder);
    if (startButton) startButton->setVisible(true);
    fadeIn();
}

void CoverLayer::showFailure(LayerCallback onOk) {
    showRequestFailureBox();
    if (onOk && g_MessageBoxLayer) g_MessageBoxLayer->setCallback(std::move(onOk), nullptr);
}

void CoverLayer::showStatus(const std::string& text) {
    status = text;
    if (statusPanel) statusPanel->setVisible(!text.empty());
    // The line fills its card, centred.
    if (auto* line = findAs<engine::ui::Text>("Text_status"); line && statusPanel) {
        const engine::Size card = statusPanel->getContentSize();
        const float width = card.width - kStatusRoom;
        const float height = line->getContentSize().height;
        line->setTextAreaSize({width, height});
        line->setString(text.empty() ? " " : text);
    }
    // The status card stands where the tip is.
    if (auto* tips = findInUI("Text_tips")) tips->setVisible(text.empty());
}

std::string CoverLayer::statusText() const {
    return statusPanel && statusPanel->isVisible() ? status : std::string();
}
