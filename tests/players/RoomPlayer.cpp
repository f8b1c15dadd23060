// A second player for the room journeys: the whole game in a process of its own, signed in on a
// fresh device against the local service, driven line by line on its standard input while it keeps
// running frames. Each command gets one answer line "@@ ok ..." or "@@ fail ...".
//
//   enter GAME JOIN   enter room GAME (JOIN 1: join it first); answers the own user id
//   colour REGION     fill a region with the current colour
//   steps N           wait until the canvas holds N steps; answers the count
//   digest            the canvas digest (support/RoomSteps.h)
//   history           the number of steps and of distinct regions among them
//   inroom            1 while the colouring screen shows a room, else 0
//   drop              close the websocket and wait until the screen has left the room
//   leave             leave the room from the room panel, confirming the question
//   left              wait until the screen has left the room
//   quit
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/RoomDrawing.h"
#include "data/DataManager.h"
#include "net/TransportShell.h"
#include "net/WebSocketManager.h"
#include "support/GameDriver.h"
#include "support/RoomSteps.h"

namespace {

using testing_support::GameDriver;

constexpr int kWaitFrames = 1200;
constexpr useconds_t kIdleMicroseconds = 16000;

void answer(bool ok, const std::string& text = "") {
    std::cout << "@@ " << (ok ? "ok" : "fail") << (text.empty() ? "" : " ") << text << std::endl;
}

bool inRoom() {
    return g_DrawLayer && g_DrawLayer->getParent() && g_DrawLayer->getName() == kOnlineColouringName;
}

// Reads one line from standard input if a whole one is there; keeps what came of the next.
bool nextLine(std::string& buffer, std::string& line) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP))) {
        char chunk[512];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            line = "quit";
            return true;
        }
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
    const std::size_t end = buffer.find('\n');
    if (end == std::string::npos) return false;
    line = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return true;
}

bool run(GameDriver& driver, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    CanvasEngine& canvas = DrawManager::getInstance().engine();
    if (command == "quit") return false;
    if (command == "enter") {
        int game = 0, join = 0;
        words >> game >> join;
        const bool entered = testing_support::enterRoomFromHub(driver, game, join != 0);
        answer(entered, std::to_string(DataManager::getInstance()->userid));
    } else if (command == "colour") {
        int region = -1;
        words >> region;
        const engine::Vec2 pixel = testing_support::pixelOfRegion(region);
        if (!inRoom() || pixel.x < 0) {
            answer(false, "no region " + std::to_string(region) + " in a room");
        } else {
            g_DrawLayer->drawOnImage(pixel, 0);
            answer(true);
        }
    } else if (command == "steps") {
        std::size_t wanted = 0;
        words >> wanted;
        const bool reached = driver.stepUntil([&] { return canvas.history().size() >= wanted; }, kWaitFrames);
        answer(reached, std::to_string(canvas.history().size()));
    } else if (command == "digest") {
        answer(true, testing_support::canvasDigest(canvas.canvas()));
    } else if (command == "history") {
        std::set<int> regions;
        for (const auto& step : canvas.history()) regions.insert(step.index);
        answer(true, std::to_string(canvas.history().size()) + " " + std::to_string(regions.size()));
    } else if (command == "inroom") {
        answer(true, inRoom() ? "1" : "0");
    } else if (command == "leave") {
        answer(testing_support::leaveRoomFromPanel(driver));
    } else if (command == "left") {
        answer(driver.stepUntil([] { return !inRoom(); }, 4 * kWaitFrames));
    } else if (command == "drop") {
        WebSocketManager::getInstance()->WSclose();
        answer(driver.stepUntil([] { return !inRoom(); }, 4 * kWaitFrames));
    } else {
        answer(false, "unknown command " + command);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << argv[0] << " SERVICE_URL WEBSOCKET_URL [DATA_FOLDER]\n";
        return 2;
    }
    GameDriver driver;
    // With a data folder of its own the player is the same device on every start.
    const bool started =
        argc == 4 ? driver.startGame(argv[1], argv[2], argv[3]) : driver.startGame(argv[1], argv[2]);
    if (!started || !driver.signIn()) {
        answer(false, driver.error());
        return 1;
    }
    answer(true, std::to_string(DataManager::getInstance()->userid));
    std::string buffer;
    std::string line;
    while (true) {
        if (nextLine(buffer, line)) {
            if (!run(driver, line)) break;
            continue;
        }
        // Idle frames run at about the game's own pace, so the player does not spin.
        driver.step(1);
        usleep(kIdleMicroseconds);
    }
    return 0;
}
