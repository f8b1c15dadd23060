/*
 * Exposes the game to its host as C functions and keeps the run's state in one Host. pintavo_start
 * checks the folders, creates the application and the view, and launches the first scene;
 * pintavo_frame then draws one frame per call, and the input functions pass events to the
 * director's dispatcher, turning window points into design points. The running flag guards the
 * frame, input and life-cycle calls, which do nothing before a start or after a stop. pintavo_stop
 * takes it all down, so a later pintavo_start can begin again.
 */
#include "app/NativeEntry.h"

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UserDefault.h"
#include "engine/system/Settings.h"
#include "engine/text/Label.h"

namespace pintavo {
namespace {

// The director gets these 640 by 1136 units as its design size whatever the window measures; the
// same numbers are the window size when the host gives none.
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;

// Until the game registers its start-up: a plain scene that says what it is.
class PlainApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        const engine::Size size = director->getVisibleSize();
        auto* ground = engine::DrawNode::create();
        // The ground is added before the title so that it is drawn beneath it. Its colour is in
        // fractions of 1, while the label takes 0 to 255.
        ground->drawSolidRect({0, 0}, {size.width, size.height},
                              {0xF6 / 255.0f, 0xF5 / 255.0f, 0xF2 / 255.0f, 1});
        scene->addChild(ground);
        auto* title = engine::Label::create("Pintavo", 34);
        title->setTextColor({0x33, 0x33, 0x33, 255});
        title->setPosition(size.width / 2, size.height / 2);
        scene->addChild(title);
        director->runWithScene(scene);
        engine::log("first scene shown");
        return true;
    }
};

// A function-local static exists from its first use, so a static registrar in another source file
// can store a factory before main, whatever order the files are initialised in.
ApplicationFactory& factorySlot() {
    static ApplicationFactory factory;
    return factory;
}

struct Host {
    engine::RefPtr<engine::GLView> view;
    std::unique_ptr<engine::Application> application;
    bool running = false;
};

Host& host() {
    // Allocated once and not deleted, so no destructor of the view or application runs during
    // process exit; pintavo_stop is what releases them.
    static Host* instance = new Host();
    return *instance;
}

engine::KeyCode toKeyCode(int key) {
    switch (key) {
        case PINTAVO_KEY_BACK:
            return engine::KeyCode::Back;
        case PINTAVO_KEY_ENTER:
            return engine::KeyCode::Enter;
        case PINTAVO_KEY_BACKSPACE:
            return engine::KeyCode::Backspace;
        case PINTAVO_KEY_LEFT:
            return engine::KeyCode::Left;
        case PINTAVO_KEY_RIGHT:
            return engine::KeyCode::Right;
        default:
            return engine::KeyCode::Unknown;
    }
}

}  // namespace

void setApplicationFactory(ApplicationFactory factory) {
    factorySlot() = std::move(factory);
}

void requestQuit() {
    engine::Director::getInstance()->requestQuit();
}

}  // namespace pintavo

using pintavo::host;

extern "C" {

int pintavo_start(const PintavoStartOptions* options) {
    if (!options || !options->resourceDir || !options->dataDir) {
        engine::logError("the game cannot start without a resource folder and a data folder");
        return 1;
    }
    // A second start while running succeeds without looking at the new folders or settings.
    if (host().running) return 0;
    std::error_code code;
    std::filesystem::create_directories(options->dataDir, code);
    const auto probe = std::filesystem::path(options->dataDir) / ".writable";
    // The result of create_directories is not consulted; opening a file for writing shows whether
    // the folder can really be used.
    if (FILE* file = std::fopen(probe.c_str(), "w")) {
        std::fclose(file);
        std::filesystem::remove(probe, code);
    } else {
        engine::logError("the data folder {} cannot be written", options->dataDir);
        return 1;
    }
    if (!std::filesystem::is_directory(options->resourceDir)) {
        engine::logError("the resource folder {} does not exist", options->resourceDir);
        return 1;
    }
    engine::setResourceRoot(options->resourceDir);
    engine::setWritablePath(options->dataDir);
    engine::UserDefault::getInstance()->reload();
    if (options->settingsJson && !engine::Settings::getInstance()->loadFromJson(options->settingsJson))
        engine::logError("the settings given to the game are not a JSON object; using the defaults");

    auto& state = host();
    // Both an unset factory and a factory that returns null end in PlainApplication.
    state.application = pintavo::factorySlot() ? pintavo::factorySlot()() : nullptr;
    if (!state.application) state.application = std::make_unique<pintavo::PlainApplication>();

    engine::GLView::Options viewOptions;
    viewOptions.title = "Pintavo";
    viewOptions.width =
        options->frameWidth > 0 ? options->frameWidth : static_cast<int>(pintavo::kDesignWidth);
    viewOptions.height =
        options->frameHeight > 0 ? options->frameHeight : static_cast<int>(pintavo::kDesignHeight);
    viewOptions.visible = options->visible != 0;
    // The application fills in the GL attributes before the view is created from them, so it has
    // to exist first.
    state.application->initGLContextAttrs(viewOptions.attributes);
    std::string error;
    state.view = engine::GLView::create(viewOptions, &error);
    if (!state.view) {
        engine::logError("{}", error);
        state.application.reset();
        return 1;
    }
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(state.view.get());
    director->setDesignResolutionSize(pintavo::kDesignWidth, pintavo::kDesignHeight);
    // Set before the launch because pintavo_stop returns at once when running is false, and a
    // failed launch relies on it for the clean-up.
    state.running = true;
    if (!state.application->applicationDidFinishLaunching()) {
        engine::logError("the game did not finish its start-up");
        pintavo_stop();
        return 1;
    }
    return 0;
}

int pintavo_frame(void) {
    auto& state = host();
    if (!state.running) return 1;
    engine::Director::getInstance()->drawFrame();
    return engine::Director::getInstance()->isQuitRequested() ? 1 : 0;
}

void pintavo_touch(int phase, int touchId, float x, float y) {
    if (!host().running) return;
    auto* director = engine::Director::getInstance();
    const engine::Vec2 point = director->convertFrameToDesign({x, y});
    static constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                     engine::TouchPhase::Ended,
                                                     engine::TouchPhase::Cancelled};
    // Keeps phase inside kPhases, whose order matches the PintavoTouchPhase values 0 to 3.
    if (phase < 0 || phase > PINTAVO_TOUCH_CANCELLED) return;
    director->getEventDispatcher()->dispatchTouch(kPhases[phase], touchId, point);
}

void pintavo_key(int key, int pressed) {
    if (!host().running) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchKey(pintavo::toKeyCode(key), pressed != 0);
}

void pintavo_text(const char* utf8) {
    if (!host().running || !utf8) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchTextInput(utf8);
}

void pintavo_scroll(float x, float y, float scrollX, float scrollY) {
    if (!host().running) return;
    auto* director = engine::Director::getInstance();
    director->getEventDispatcher()->dispatchScroll(director->convertFrameToDesign({x, y}), scrollX, scrollY);
}

void pintavo_pause(void) {
    auto& state = host();
    if (!state.running) return;
    state.application->applicationDidEnterBackground();
    engine::Director::getInstance()->enterBackground();
}

void pintavo_resume(int contextLost) {
    auto& state = host();
    if (!state.running) return;
    // Resuming reverses the order of pintavo_pause: the director comes back first, told whether
    // the context was lost, and then the application is told.
    engine::Director::getInstance()->enterForeground(contextLost != 0);
    state.application->applicationWillEnterForeground();
}

// Flushes the saved values first, then resets the director while the view still exists, and after
// that drops the application and the view. A second call, or one before a start, does nothing.
void pintavo_stop(void) {
    auto& state = host();
    if (!state.running) return;
    engine::UserDefault::getInstance()->flush();
    auto* director = engine::Director::getInstance();
    director->reset();
    state.application.reset();
    director->setOpenGLView(nullptr);
    state.view = nullptr;
    engine::drainAutoreleasePool();
    state.running = false;
}

void* pintavo_window(void) {
    return host().view ? host().view->getWindowHandle() : nullptr;
}
}
