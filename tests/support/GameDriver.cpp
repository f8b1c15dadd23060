/*
 * Drives the bare engine or the whole game from a test, frame by frame, and runs the local service
 * as a child process. Touches and keys go in through the engine's event dispatcher; tap, drag and
 * the key helpers then step frames, while press, moveTo and release leave the stepping to the
 * caller. One of the start calls has to succeed before frames are stepped, and a LocalService has
 * to be listening before its addresses are passed to startGame. Failures are kept as text beside a
 * false result, so that a test can print them.
 */
#include "support/GameDriver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/NativeEntry.h"
#include "data/DataManager.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "net/screens/CoverLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"

// POSIX asks programs to declare environ themselves; the service child gets this process's
// environment through it.
extern char** environ;

namespace testing_support {
namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 1136;
constexpr int kTouchId = 0;
constexpr auto kServiceStartLimit = std::chrono::seconds(15);
constexpr auto kServiceStopLimit = std::chrono::seconds(5);

// The list is a function-local static, so it is built on first use and shared by every driver in
// the process.
std::vector<std::function<std::optional<std::string>(engine::Node*)>>& textReaders() {
    static std::vector<std::function<std::optional<std::string>(engine::Node*)>> readers = {
        [](engine::Node* node) -> std::optional<std::string> {
            if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
            return std::nullopt;
        }};
    return readers;
}

// Searches depth first: a node is offered to all readers before its children are. The first reader
// that returns a value wins, even an empty string, so an empty label ends the search.
std::optional<std::string> readText(engine::Node* node) {
    for (auto& reader : textReaders())
        if (auto text = reader(node)) return text;
    for (const auto& child : node->getChildren())
        if (auto text = readText(child.get())) return text;
    return std::nullopt;
}

void sizeFromEnvironment(int& width, int& height) {
    width = kDefaultWidth;
    height = kDefaultHeight;
    const char* size = std::getenv("PINTAVO_SCREEN_SIZE");
    if (!size) return;
    int w = 0, h = 0;
    // Both numbers have to be read and positive: "800x600" gives 800 by 600, while "800" or
    // "0x600" keeps the 640 by 1136 default.
    if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

// A file that cannot be opened reads as empty text, so the service's output can be polled before
// anything is in it.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

bool acceptsConnections(int port) {
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socketFd);
    return connected;
}

// Binding to port 0 lets the system choose, and getsockname tells which port it took. The socket
// is closed before returning, so the port is not reserved for the caller. The result is 0 when the
// bind fails.
int freeLoopbackPort() {
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int port = 0;
    if (::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        socklen_t length = sizeof(address);
        ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ::close(socketFd);
    return port;
}

// --- GameDriver ---

GameDriver::GameDriver() {
    sizeFromEnvironment(width, height);
}

GameDriver::GameDriver(int frameWidth, int frameHeight) : width(frameWidth), height(frameHeight) {}

GameDriver::~GameDriver() {
    // The game stops before its folder is removed, since it runs on the files in there. A folder
    // passed in by the test is left alone, so a later driver can start on the same data.
    if (gameStarted) pintavo_stop();
    engineOnly.reset();
    if (gameStarted && ownsFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

bool GameDriver::startEngine() {
    engineOnly.emplace(width, height);
    if (!engineOnly->ready()) {
        failure = engineOnly->error();
        return false;
    }
    folder = engineOnly->writableFolder();
    // An empty scene gives the director something to draw and gives find a root; gameStarted stays
    // false, so step draws through the director.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    started = true;
    return true;
}

bool GameDriver::startGame(const LocalService& service) {
    return startGame(service.url(), service.websocketUrl());
}

bool GameDriver::startGame(const LocalService& service, const std::filesystem::path& dataFolder) {
    return startGame(service.url(), service.websocketUrl(), dataFolder);
}

bool GameDriver::startGame(const std::string& serverUrl, const std::string& websocketUrl,
                           const std::filesystem::path& dataFolder) {
    folder = dataFolder;
    // Clearing this first keeps the overload called below from replacing the given folder with a
    // temporary one.
    ownsFolder = false;
    return startGame(serverUrl, websocketUrl);
}

bool GameDriver::startGame(const std::string& serverUrl, const std::string& websocketUrl) {
    if (ownsFolder) folder = makeTemporaryFolder("pintavo-game");
    const char* resources = std::getenv("PINTAVO_RES_DIR");
    const std::string resourceDir = resources ? resources : PINTAVO_BUILD_DIR "/res";
    // Builds a small JSON object from the addresses that are not empty. With only a websocket
    // address the comma is left out as well, and with neither the result is {}.
    std::string settings = "{";
    if (!serverUrl.empty()) settings += "\"server\":\"" + serverUrl + "\"";
    if (!websocketUrl.empty())
        settings += std::string(serverUrl.empty() ? "" : ",") + "\"websocket\":\"" + websocketUrl + "\"";
    settings += "}";
    PintavoStartOptions options{width, height, resourceDir.c_str(), folder.c_str(), settings.c_str(), 0};
    if (pintavo_start(&options) != 0) {
        failure = "the game did not start (see the log)";
        return false;
    }
    // Set only after a successful start, because the destructor calls pintavo_stop on the strength
    // of it.
    gameStarted = true;
    started = true;
    return true;
}

void GameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (gameStarted)
            pintavo_frame();
        else
            engine::Director::getInstance()->drawFrame();
    }
}

// The condition is checked before each step, so one that already holds costs no frame. It is also
// asked again for the result, so it should have no side effects and should not flip between two
// calls.
bool GameDriver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        step();
    }
    // A busy machine may take longer than the frames allow to answer: while the game still waits on
    // the network, go on stepping, up to a bound in real time.
    constexpr auto kNetworkGrace = std::chrono::seconds(30);
    constexpr auto kPause = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + kNetworkGrace;
    while (!condition() && engine::net::HttpClient::transfersInFlight() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        step();
        // The pause gives the transfers real time to finish instead of burning frames; at 2 ms
        // each, the 30 s grace allows at most 15000 further steps.
        std::this_thread::sleep_for(kPause);
    }
    return condition();
}

engine::Node* GameDriver::find(const std::string& name) const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName(name) : nullptr;
}

std::optional<std::string> GameDriver::textOf(const std::string& name) const {
    engine::Node* node = find(name);
    if (!node) return std::nullopt;
    return readText(node);
}

void GameDriver::addTextReader(std::function<std::optional<std::string>(engine::Node*)> reader) {
    // Readers go to the front, so the newest is asked first and can override the label reader.
    // They stay for the rest of the process, beyond this driver.
    textReaders().insert(textReaders().begin(), std::move(reader));
}

bool GameDriver::isShown(const std::string& name) const {
    engine::Node* node = find(name);
    return node && node->isRunning() && node->isVisibleInTree();
}

engine::Vec2 GameDriver::centreOf(const std::string& name) const {
    engine::Node* node = find(name);
    // The origin stands for a missing node as well as for a real position, so callers check with
    // find first, as tap does.
    if (!node) return {0, 0};
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// True means that the node was found and the touch was sent, not that the node reacted to it.
bool GameDriver::tap(const std::string& name) {
    if (!find(name)) return false;
    tapAt(centreOf(name));
    return true;
}

void GameDriver::tapAt(engine::Vec2 point) {
    press(point);
    // A frame runs between press and release, so the game gets to update while the touch is down.
    step();
    release(point);
    step();
}

void GameDriver::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    press(from);
    step();
    // At least one move is made, which also keeps the division below from dividing by zero. A drag
    // of 180 units in 12 steps moves 15 per frame and reaches the end point before the release.
    const int count = std::max(steps, 1);
    for (int i = 1; i <= count; ++i) {
        moveTo(from + (to - from) * (static_cast<float>(i) / count));
        step();
    }
    release(to);
    step();
}

// No frame is stepped here, so a test can put down several touches with different ids within one
// frame.
void GameDriver::press(engine::Vec2 point, int touchId) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, touchId,
                                                                         point);
}

void GameDriver::moveTo(engine::Vec2 point, int touchId) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Moved, touchId,
                                                                         point);
}

void GameDriver::release(engine::Vec2 point, int touchId) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, touchId,
                                                                         point);
}

void GameDriver::type(const std::string& text) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTextInput(text);
    step();
}

void GameDriver::pressKey(engine::KeyCode key) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Key down and key up both go out before the next frame, so no frame runs with the key held.
    dispatcher->dispatchKey(key, true);
    dispatcher->dispatchKey(key, false);
    step();
}

// Renders the running scene once more into a texture of the visible size, then scales the image to
// the frame size if they differ. Without a scene or a texture the image is empty.
engine::Image GameDriver::screenshot() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    const engine::Size visible = director->getVisibleSize();
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(
        static_cast<int>(std::lround(visible.width)), static_cast<int>(std::lround(visible.height)));
    if (!target || !scene) return {};
    // The frame's own clear colour under the scene, so that the shot looks like the screen.
    target->render(scene, {0, 0, 0, 1});
    engine::Image image = target->newImage();
    if (image.getWidth() != width || image.getHeight() != height) image = image.resized(width, height);
    return image;
}

uint32_t GameDriver::pixelAt(engine::Vec2 point) {
    const engine::Image image = screenshot();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int x = static_cast<int>(point.x * image.getWidth() / visible.width);
    // Scene points count y upwards and image rows count downwards, hence the flip. With 1136 for
    // both heights, y = 1136 is row 0, and y = 0 gives row 1136, which the clamp below turns into
    // the last row, 1135.
    const int y = static_cast<int>((visible.height - point.y) * image.getHeight() / visible.height);
    return image.pixelAt(std::min(x, image.getWidth() - 1), std::min(y, image.getHeight() - 1));
}

bool GameDriver::saveScreenshot(const std::string& name) {
    const char* folderName = std::getenv("PINTAVO_SCREENS");
    // Shots are written only when PINTAVO_SCREENS names a folder, so false can simply mean that
    // none were asked for.
    if (!folderName || !*folderName) return false;
    const auto path = std::filesystem::path(folderName) / (name + ".png");
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // as a failed save.
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::string error;
    return screenshot().saveToFile(path.string(), &error);
}

// --- LocalService ---

LocalService::LocalService() {
    const char* program = std::getenv("PINTAVO_SERVICE_BIN");
    if (!program || !std::filesystem::exists(program)) {
        // skip marks a service that is not there to be tested; a service that is there but fails
        // to start sets only the reason, so that the two can be told apart.
        skip = true;
        why = std::string("the local service program is not built (PINTAVO_SERVICE_BIN=") +
              (program ? program : "") + ")";
        return;
    }
    folder = makeTemporaryFolder("pintavo-service");
    const auto outputPath = folder / "service.out";
    const auto logPath = folder / "service.log";
    const std::string dataText = (folder / "data").string();
    // Port 0: the service takes free ports itself and prints them once it listens, so no other
    // program can take them in between.
    std::vector<char*> arguments = {const_cast<char*>(program),
                                    const_cast<char*>("--port"),
                                    const_cast<char*>("0"),
                                    const_cast<char*>("--ws-port"),
                                    const_cast<char*>("0"),
                                    const_cast<char*>("--data"),
                                    const_cast<char*>(dataText.c_str()),
                                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to files rather than pipes: the loop below can read it from the start on each
    // pass, and the child cannot block on a full pipe.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = -1;
    const int result = posix_spawn(&child, program, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        why = std::string("cannot start ") + program;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kServiceStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // With WNOHANG, waitpid returns the child's id only once it has ended, and reaps it at the
        // same time, so this path has nothing left to kill.
        if (::waitpid(child, &status, WNOHANG) == child) {
            const std::string output = readWhole(outputPath) + readWhole(logPath);
            if (output.find("not built yet") != std::string::npos) {
                skip = true;
                why = "the local service is not built yet";
            } else {
                why = std::string(program) + " exited at start: " + output;
            }
            return;
        }
        const std::string output = readWhole(outputPath);
        int httpPort = 0;
        int websocketPort = 0;
        // Both ports have to be read: while only the first line is there, sscanf returns 1 and the
        // loop looks again after 20 ms.
        if (std::sscanf(output.c_str(), "listening on %d\nwebsocket on %d", &httpPort, &websocketPort) == 2) {
            // pid is set only here, once the service listens; on the other paths the child never
            // started or has already been reaped.
            pid = child;
            listening = httpPort;
            websocket = websocketPort;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    why = std::string(program) + " did not say where it listens within 15 s: " + readWhole(logPath);
}

LocalService::~LocalService() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        // SIGTERM lets the service shut down by itself for up to 5 s. After that it is killed and
        // waited for without a limit, so no zombie process stays behind.
        const auto deadline = std::chrono::steady_clock::now() + kServiceStopLimit;
        bool ended = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    std::error_code ignored;
    // The folder goes last, when the child can no longer write to it. Its name is empty if the
    // constructor returned before making one.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace testing_support

namespace testing_support {

// Taps through the launch cover and waits until the access token is set and the cover is gone. The
// game has to be started already; each wait that runs out leaves its own failure text.
bool GameDriver::signIn() {
    constexpr int kCoverFrames = 600;
    constexpr int kSignInFrames = 1200;
    constexpr int kFullyShownOpacity = 255;
    const bool coverShown = stepUntil(
        [&] {
            engine::Node* panel = find("Panel_main");
            return g_CoverLayer && g_CoverLayer->getParent() && panel &&
                   panel->getOpacity() == kFullyShownOpacity && isShown("Button_start") &&
                   !BaseScene::getClickBusy();
        },
        kCoverFrames);
    if (!coverShown) {
        failure = "the launch cover did not show its start button";
        return false;
    }
    if (!tap("Button_start")) {
        failure = "the cover's start button did not take the tap";
        return false;
    }
    // Reads g_CoverLayer without a null check, relying on the wait above having found it.
    auto entered = [] {
        return !DataManager::getInstance()->accessToken.empty() && g_CoverLayer->getParent() == nullptr;
    };
    // The first start on a device asks for a name and an avatar; the journeys go on without.
    auto avatarBox = [] {
        return g_MessageBoxLayer && g_MessageBoxLayer->getParent() &&
               g_MessageBoxLayer->getMode() == kBoxAvatarNotice;
    };
    // Either outcome ends the wait, so a first start and a later one on the same device share this
    // path.
    bool signedIn = stepUntil([&] { return entered() || avatarBox(); }, kSignInFrames);
    if (signedIn && avatarBox()) {
        Widget* later = g_MessageBoxLayer->findInUI("Button_cancel");
        if (!later || !stepUntil([] { return !BaseScene::getClickBusy(); }, kSignInFrames)) {
            failure = "the first start's avatar box could not be closed";
            return false;
        }
        const engine::Size size = later->getContentSize();
        // The button was looked up in the box itself, so it is tapped by its position rather than
        // by a name searched for in the scene.
        tapAt(later->convertToWorldSpace({size.width / 2, size.height / 2}));
        // Closing the box is not yet being signed in, so the entry condition is waited for again.
        signedIn = stepUntil(entered, kSignInFrames);
    }
    if (!signedIn) {
        failure = "signing in did not finish: " + DataManager::getInstance()->lastErrorText;
        return false;
    }
    return true;
}

}  // namespace testing_support
