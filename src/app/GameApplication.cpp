#include "app/GameApplication.h"

#include <memory>

#include "app/LoadingScene.h"
#include "app/NativeEntry.h"
#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "data/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutTexts.h"
#include "engine/scene/Director.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShellTransport.h"
#include "util/MessageTable.h"

namespace {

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

    // Nothing may show a text before the tables and messages are loaded.
    AssetManager::getInstance()->init();
    engine::ui::setMessageResolver([](int id) -> std::optional<std::string> {
        if (!MessageTable::instance().contains(id)) return std::nullopt;
        return getMessage(id);
    });
    SaveManager::getInstance()->init();
    DrawManager::getInstance().initBrushes();
    initGloablLayers_step1();
    installShellTransport();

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
    return true;
}

bool initGloablLayers_step2() {
    ScreenRegistry::instance().createStep(RegistryStep::Second);
    return true;
}
