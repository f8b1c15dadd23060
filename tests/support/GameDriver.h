#pragma once
// Drives the engine, or the whole game, off screen with the real renderer: steps frames on the fixed
// clock, taps, drags and types through the real touch dispatch (so a hidden or covered node cannot be
// tapped), finds nodes by name, reads texts and pixels, and saves screenshots.
//
// Frame size: PINTAVO_SCREEN_SIZE=WxH, default 640x1136. Screenshots: when PINTAVO_SCREENS=DIR is set,
// saveScreenshot("NAME") writes DIR/NAME.png.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Event.h"
#include "engine/scene/Geometry.h"
#include "support/OffscreenEngine.h"

namespace engine {
class Node;
}

namespace testing_support {

class LocalService;

class GameDriver {
  public:
    // Reads the frame size from PINTAVO_SCREEN_SIZE (or takes the one given).
    GameDriver();
    GameDriver(int frameWidth, int frameHeight);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // The engine alone, with an empty running scene: for tests of nodes and widgets.
    bool startEngine();
    // The whole game through its native entry point, with a temporary data folder and the given
    // service addresses (empty: none).
    bool startGame(const std::string& serverUrl = "", const std::string& websocketUrl = "");
    bool startGame(const LocalService& service);
    // The same over a data folder of the caller's, which outlives the game (a later start reuses it).
    bool startGame(const LocalService& service, const std::filesystem::path& dataFolder);
    bool startGame(const std::string& serverUrl, const std::string& websocketUrl,
                   const std::filesystem::path& dataFolder);
    // After startGame(service): waits for the launch cover, taps its start button and waits until
    // the game is signed in and the cover has gone, so that the main screen is on top. False (with
    // error() set) when any of those does not happen in time.
    bool signIn();
    bool ready() const { return started; }
    const std::string& error() const { return failure; }
    const std::filesystem::path& dataFolder() const { return folder; }
    int frameWidth() const { return width; }
    int frameHeight() const { return height; }

    // --- time ---
    void step(int frames = 1);
    // Steps until the condition holds, at most maxFrames, and then on while a request is still on its
    // way (within a real-time bound, for busy machines); true when it held.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);

    // --- finding ---
    // Depth-first from the running scene, the scene included; null when missing.
    engine::Node* find(const std::string& name) const;
    template <typename T>
    T* findAs(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    // The text shown by a node: its own if it is a text node, else that of its first text descendant.
    std::optional<std::string> textOf(const std::string& name) const;
    // Lets a widget library teach the driver to read its text nodes.
    static void addTextReader(std::function<std::optional<std::string>(engine::Node*)> reader);
    // True when the node and all its ancestors are visible and it is in the running scene.
    bool isShown(const std::string& name) const;

    // --- input, through the dispatcher; points in design space ---
    // Taps the centre of a node's box. False when there is no such node (whether the tap lands is up to
    // the dispatch, as for a finger).
    bool tap(const std::string& name);
    void tapAt(engine::Vec2 point);
    // Presses at from, moves in steps (a frame after each) to to, and lifts.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    void press(engine::Vec2 point, int touchId = 0);
    void moveTo(engine::Vec2 point, int touchId = 0);
    void release(engine::Vec2 point, int touchId = 0);
    void type(const std::string& text);
    void pressKey(engine::KeyCode key);
    engine::Vec2 centreOf(const std::string& name) const;

    // --- pixels ---
    // The running scene drawn at the frame size, rows from the top.
    engine::Image screenshot();
    // One pixel at a point in design space (red in the lowest byte).
    uint32_t pixelAt(engine::Vec2 point);
    // Writes $PINTAVO_SCREENS/NAME.png when that is set; true when written.
    bool saveScreenshot(const std::string& name);

  private:
    int width;
    int height;
    bool started = false;
    bool gameStarted = false;
    std::optional<OffscreenEngine> engineOnly;
    std::filesystem::path folder;
    bool ownsFolder = true;
    std::string failure;
};

// The local service program on a free port with a temporary data folder, for the life of the object.
// The program comes from PINTAVO_SERVICE_BIN.
class LocalService {
  public:
    LocalService();
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    bool available() const { return pid > 0; }
    // Not built yet: the test should skip. Built but failing: the test should fail.
    bool shouldSkip() const { return skip; }
    const std::string& reason() const { return why; }
    int port() const { return listening; }
    int websocketPort() const { return websocket; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(listening); }
    std::string websocketUrl() const { return "ws://127.0.0.1:" + std::to_string(websocket); }
    const std::filesystem::path& dataFolder() const { return folder; }

  private:
    int pid = -1;
    int listening = 0;
    int websocket = 0;
    bool skip = false;
    std::string why;
    std::filesystem::path folder;
};

// Free loopback port (bound and released; another program may take it in between, so callers retry).
int freeLoopbackPort();
// Whether something accepts TCP connections on a loopback port.
bool acceptsConnections(int port);

}  // namespace testing_support

// Fails the test when the service is missing or does not start: every test program depends on it.
#define PINTAVO_REQUIRE_SERVICE(service)                          \
    do {                                                          \
        if (!(service).available()) FAIL() << (service).reason(); \
    } while (false)
