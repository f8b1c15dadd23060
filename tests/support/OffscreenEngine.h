#pragma once
// Starts the engine for a test: an off-screen GL view with the real renderer, the design resolution,
// and a fresh temporary writable folder. The destructor drops the scene, every callback and the view.
#include <filesystem>
#include <string>

#include "engine/render/GLView.h"
#include "engine/scene/RefPtr.h"

namespace testing_support {

class OffscreenEngine {
  public:
    // Frame size in pixels; the design width is always 640 points.
    explicit OffscreenEngine(int frameWidth = 640, int frameHeight = 1136);
    ~OffscreenEngine();
    OffscreenEngine(const OffscreenEngine&) = delete;
    OffscreenEngine& operator=(const OffscreenEngine&) = delete;

    // False (with the reason in error()) when no GL view could be made.
    bool ready() const { return view.get() != nullptr; }
    const std::string& error() const { return failure; }
    const std::filesystem::path& writableFolder() const { return folder; }

  private:
    engine::RefPtr<engine::GLView> view;
    std::filesystem::path folder;
    std::string failure;
};

// A fresh, empty folder under the system's temporary folder, unique to this process and call.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

}  // namespace testing_support
