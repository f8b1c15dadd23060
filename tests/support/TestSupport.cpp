// Shared helpers for the test programs live in this folder.
#include <cstdlib>

namespace {

// The test discovery hands a test only the first variable of its ENVIRONMENT
// property, so every program sets the others itself unless they are given.
const bool kEnvironmentDefaults = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PINTAVO_RES_DIR", PINTAVO_BUILD_DIR "/res", 0);
    setenv("PINTAVO_SERVICE_BIN", PINTAVO_SERVICE_PROGRAM, 0);
    return true;
}();

}  // namespace
