/*
 * Builds the engine's shared state around one off-screen view and takes it down in the destructor.
 * The director, texture cache and user defaults are singletons, so two of these objects alive
 * together would overwrite each other's setup.
 */
#include "support/OffscreenEngine.h"

#include <unistd.h>

#include <atomic>

#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/UserDefault.h"

namespace testing_support {

std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left, such as pintavo-test-812-0
    // for process 812's first call.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

OffscreenEngine::OffscreenEngine(int frameWidth, int frameHeight)
    : folder(makeTemporaryFolder("pintavo-test")) {
    // Set before the reload, so that reload runs with the new folder in place.
    engine::setWritablePath(folder);
    engine::UserDefault::getInstance()->reload();
    engine::GLView::Options options;
    options.width = frameWidth;
    options.height = frameHeight;
    view = engine::GLView::create(options, &failure);
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(view.get());
    director->setDesignResolutionSize(640, 1136);
}

OffscreenEngine::~OffscreenEngine() {
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    director->setOpenGLView(nullptr);
    view = nullptr;
    engine::drainAutoreleasePool();
    // With an error code, remove_all reports a failed delete instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace testing_support
