#include "app/GameApplication.h"

#include <memory>

#include "app/LoadingScene.h"
#include "app/NativeEntry.h"
#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/layout/LayoutTexts.h"
#include "engine/scene/Director.h"
#include "engine/system/Settings.h"
#include "net/screens/CoverLayer.h"
#include "platform/SDKManager.h"
#include "screens/social/RoomScreens.h"
#include "screens/user/PersonalLayer.h"
#include "ui/BackKey.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShellTransport.h"
#include "util/MessageTable.h"

namespace {

// A root the host gave, ending in "/" so that script names join it.
std::string hostRoot(const char* key, const std::string& fallback) {
    std::string root = engine::Settings::getInstance()->get(key, fallback);
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

// The game installs itself as the application the native entry points start.
const bool installed = [] {
    pintavo::setApplicationFactory([] { return std::make_unique<GameApplication>(); });
    return true;
}();

}  // namespace

void GameApplication::initGLContextAttrs(engine::GLContextAttributes& attributes) {
    attributes = engine::GLContextAttributes{8, 8, 8, 8, 24, 8};
}

bool GameApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    if (director->getFrameSize().width > kContentScaleThreshold)
        director->setContentScaleFactor(kLargeContentScale);
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);

    // A save that was cut off by the end of the process leaves its temporary file beside the whole
    // one; nothing is writing yet, so those can go before anything reads the folder.
    if (const std::size_t leftovers = engine::removeReplacementLeftovers(engine::writablePath())) {
        engine::log("removed {} unfinished file replacements", leftovers);
    }
    // Nothing may show a text before the tables and messages are loaded.
    AssetManager::getInstance()->init();
    engine::ui::setMessageResolver([](int id) -> std::optional<std::string> {
        if (!MessageTable::instance().contains(id)) return std::nullopt;
        return getMessage(id);
    });
    SaveManager::getInstance()->init();
    // The host's service addresses win over the built-in ones.
    DataManager* hub = DataManager::getInstance();
    hub->baseServerAddress = hostRoot(engine::Settings::kServer, hub->baseServerAddress);
    hub->baseWSAddress = hostRoot(engine::Settings::kWebsocket, hub->baseWSAddress);
    DrawManager::getInstance().initBrushes();
    SDKManager* sdk = SDKManager::getInstance();
    sdk->wxapiregisterApp();
    initGloablLayers_step1();
    // Removing first keeps at most one reminder pending.
    sdk->removeNoticfy(kReminderIdentifier);
    sdk->addNoticfy(getMessage(kReminderTitleMessage), getMessage(kReminderTextMessage), kReminderSeconds,
                    kReminderIdentifier, kReminderRepeats);
    installShellTransport();
    installRoomScreens();
    // Signing in again leaves the personal data and goes back to the start of the login.
    MainLayer::setLoginRestart([] {
        if (g_PersonalLayer && g_PersonalLayer->getParent()) g_PersonalLayer->removeFromParent();
        if (g_CoverLayer) g_CoverLayer->reset();
    });
    // The base scene shows the launch cover whenever it enters.
    if (g_BaseScene) {
        g_BaseScene->setEnterHook([] {
            if (!g_CoverLayer) return;
            g_CoverLayer->attachUnlessAttached(kCoverDrawOrder);
            g_CoverLayer->fadeIn();
        });
    }

    director->runWithScene(LoadingScene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    // The GL context may have been lost while in the background.
    DrawManager::getInstance().initCustomShaders();
    DrawManager::getInstance().initLayerForeground();
}

bool initGloablLayers_step1() {
    ScreenRegistry::instance().createStep(RegistryStep::First);
    // The phone's system alerts show as the game's notice box.
    SDKManager::getInstance()->setSystemAlert(
        [](const std::string& text, const std::string& title) { ShowMessageBox(text, title, kBoxNotice); });
    SDKManager::getInstance()->setBackKeyHandler(handleBackKey);
    return true;
}

bool initGloablLayers_step2() {
    ScreenRegistry::instance().createStep(RegistryStep::Second);
    return true;
}
