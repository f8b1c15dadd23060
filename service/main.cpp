// The local service: answers the game's requests from a seeded SQLite database.
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "Service.h"

namespace {

// A stop signal can arrive before the server has started listening, when a stop request would be
// lost. The signal is taken by one thread, which keeps asking the server to stop until it has.
void stopOnSignal(service::Service& server, const sigset_t& signals, const std::atomic<bool>& finished) {
    int signal = 0;
    sigwait(&signals, &signal);
    while (!finished) {
        server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void printHelp() {
    std::puts(
        "Usage: pintavo-service [options]\n"
        "  --port N           HTTP port (0, the default: any free port)\n"
        "  --ws-port N        websocket port (0, the default: any free port)\n"
        "  --host ADDRESS     address to listen on (default 127.0.0.1)\n"
        "  --data DIR         folder of the database and the stored files (default service-data)\n"
        "  --data-dir DIR     the same as --data\n"
        "  --seed-only        create and seed the database, then exit\n"
        "  --now SECONDS      start the service clock at this time (seconds since 1970)\n"
        "  --admin ACCOUNT    account name of the administrator (default TrialStatue)\n"
        "  --res DIR          the game's built res folder, whose pictures and demo works seed a new\n"
        "                     database (default: PINTAVO_RES_DIR, else res beside the program)\n"
        "  --device-password TEXT  the device accounts' password, given to the robot accounts\n"
        "                     of the content (default 7093, as the game's setting)\n"
        "  --help             this text\n"
        "The first line printed is \"listening on PORT\"; the second \"websocket on PORT\".");
}

// The content build lies in res beside the program in a build folder.
std::string defaultResFolder(const char* program) {
    if (const char* folder = std::getenv("PINTAVO_RES_DIR")) return folder;
    std::error_code ignored;
    std::filesystem::path beside = std::filesystem::absolute(program, ignored).parent_path() / "res";
    return std::filesystem::exists(beside / "drawdata" / "pictures.json", ignored) ? beside.string()
                                                                                   : std::string();
}

bool readNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // Every thread the service starts inherits the blocked stop signals; one thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    service::Settings settings;
    bool seedOnly = false;
    for (int index = 1; index < argc; ++index) {
        std::string option = argv[index];
        auto value = [&]() -> const char* { return index + 1 < argc ? argv[++index] : nullptr; };
        long long number = 0;
        if (option == "--help") {
            printHelp();
            return 0;
        } else if (option == "--seed-only") {
            seedOnly = true;
        } else if (option == "--port" || option == "--ws-port" || option == "--now") {
            const char* text = value();
            if (!text || !readNumber(text, number) || number < 0) {
                std::fprintf(stderr, "pintavo-service: %s needs a number\n", option.c_str());
                return 2;
            }
            if (option == "--port") settings.port = static_cast<int>(number);
            if (option == "--ws-port") settings.websocketPort = static_cast<int>(number);
            if (option == "--now") settings.clockStart = number;
        } else if (option == "--data" || option == "--data-dir" || option == "--host" ||
                   option == "--admin" || option == "--res" || option == "--device-password") {
            const char* text = value();
            if (!text) {
                std::fprintf(stderr, "pintavo-service: %s needs a value\n", option.c_str());
                return 2;
            }
            if (option == "--host") {
                settings.host = text;
            } else if (option == "--admin") {
                settings.adminAccount = text;
            } else if (option == "--res") {
                settings.resFolder = text;
            } else if (option == "--device-password") {
                settings.devicePassword = text;
            } else {
                settings.dataFolder = text;
            }
        } else {
            std::fprintf(stderr, "pintavo-service: unknown option %s (try --help)\n", option.c_str());
            return 2;
        }
    }

    if (settings.resFolder.empty()) settings.resFolder = defaultResFolder(argv[0]);
    try {
        service::Service server(settings);
        server.seedIfNew();
        if (seedOnly) return 0;
        int port = server.bind();
        if (port <= 0) {
            std::fprintf(stderr, "pintavo-service: cannot listen on %s\n", settings.host.c_str());
            return 1;
        }
        std::printf("listening on %d\nwebsocket on %d\n", port, server.websocketPort());
        std::fflush(stdout);
        std::atomic<bool> finished{false};
        std::thread waiter(stopOnSignal, std::ref(server), std::cref(stopSignals), std::cref(finished));
        server.run();
        finished = true;
        // Wakes a waiter that saw no signal; one that did leaves its loop on its own. The signal is
        // blocked in every thread and taken by the waiter's sigwait, so it ends nothing.
        pthread_kill(waiter.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
        waiter.join();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pintavo-service: %s\n", failure.what());
        return 1;
    }
    return 0;
}
