#pragma once
// The library's native entry points: the host (the desktop program, or a phone's activity) starts the
// game, drives one frame at a time at 60 Hz, and forwards touches, keys and the app's life cycle.
// Everything runs on the host's main thread, which owns the GL context.
//
// The game plugs in through setApplicationFactory(); without one, the start-up shows a plain scene.
// When the first scene is on screen the start-up logs "first scene shown"; the main screen logs
// "main screen shown". Hosts and scripts wait for those lines.
#include <functional>
#include <memory>

#include "engine/scene/Application.h"

extern "C" {

enum PintavoTouchPhase {
    PINTAVO_TOUCH_BEGAN = 0,
    PINTAVO_TOUCH_MOVED = 1,
    PINTAVO_TOUCH_ENDED = 2,
    PINTAVO_TOUCH_CANCELLED = 3
};
enum PintavoKey {
    PINTAVO_KEY_BACK = 1,
    PINTAVO_KEY_ENTER = 2,
    PINTAVO_KEY_BACKSPACE = 3,
    PINTAVO_KEY_LEFT = 4,
    PINTAVO_KEY_RIGHT = 5
};

struct PintavoStartOptions {
    int frameWidth;
    int frameHeight;
    // Folder of the built resources (the res/ tree).
    const char* resourceDir;
    // The user's writable data folder; made when missing.
    const char* dataDir;
    // JSON object of settings (may be null): "server", "websocket" and other string values.
    const char* settingsJson;
    // Non-zero shows the window; zero keeps it hidden (tests, off-screen runs).
    int visible;
};

// 0 when the game runs; otherwise a message naming what failed has been logged.
int pintavo_start(const struct PintavoStartOptions* options);
// One 60 Hz frame. Returns 0 while the game runs, 1 once the game asked to quit.
int pintavo_frame(void);
// A touch in window pixels, origin at the top left.
void pintavo_touch(int phase, int touchId, float x, float y);
void pintavo_key(int key, int pressed);
void pintavo_text(const char* utf8);
// A wheel step at a point in window pixels.
void pintavo_scroll(float x, float y, float scrollX, float scrollY);
void pintavo_pause(void);
// contextLost non-zero: the GL context is made again and GL objects are rebuilt.
void pintavo_resume(int contextLost);
void pintavo_stop(void);
// The SDL window the game draws into, for the host's event loop.
void* pintavo_window(void);
}

namespace pintavo {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;
// Sets what pintavo_start creates; call before it (a static registrar of the game does).
void setApplicationFactory(ApplicationFactory factory);
// Asks the host to end the run (the quit prompt's yes); the same as Director::requestQuit().
void requestQuit();

}  // namespace pintavo
