// The game's screens on a failing network. A tour signs in and opens the feed, the main screen's
// other pages, a work's page, a user's home page and an activity, closing each. It goes through a
// proxy that passes the local service's answers on, and the tour is repeated with one of its
// requests meeting each fault in turn: a dropped connection, 404, 500, an error code, a cut body,
// garbage, wrong types and an answer that comes after its screen closed. After each faulted tour:
// the process is alive, no loading or connecting overlay is left up and clicks are taken, the same
// screens are open as after a clean tour, a clean tour right after it fills the feed again, every
// stored download is whole, and the account and the saved files are still there.
//
// Every tour is a child process over its own copy of the data folder. PINTAVO_TORTURE_FULL=1 tries
// every request of the tour with every fault; otherwise each fault once, on a spread of the service's
// scripts that the tour calls.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "colouring/CanvasShaders.h"
#include "data/SaveManager.h"
#include "net/HTTPManager.h"
#include "screens/feed/FindLayer.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "torture/ChildRun.h"
#include "torture/FaultProxy.h"
#include "ui/BackKey.h"
#include "ui/BaseScene.h"
#include "ui/ConnectingLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/PopupLayer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameDriver;
using testing_support::LocalService;
using torture::copyFolder;
using torture::FaultProxy;
using torture::inChild;
using torture::NetFault;
using torture::RequestKey;

constexpr unsigned kSeed = 20261229;
constexpr int kSettleFrames = 600;
constexpr int kOpenFrames = 45;
constexpr int kCloseFrames = 30;
constexpr int kDemoWork = 1;
constexpr int kDemoUser = 1;
constexpr int kDemoActivity = 1;

// One place of the tour: what opens it and what closes it.
struct Stop {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

void showPage(MainPage page) {
    if (g_MainLayer) g_MainLayer->setMode(static_cast<int>(page));
}

std::vector<Stop> tour() {
    return {
        {"feed",
         [] {
             if (g_FindLayer) g_FindLayer->onHeadRefresh();
         },
         [] {}},
        {"activities page", [] { showPage(MainPage::Activity); }, [] { showPage(MainPage::Find); }},
        {"messages page", [] { showPage(MainPage::Message); }, [] { showPage(MainPage::Find); }},
        {"own page", [] { showPage(MainPage::Own); }, [] { showPage(MainPage::Find); }},
        {"work page", [] { openWork(kDemoWork); }, handleBackKey},
        {"home page", [] { openUser(kDemoUser); }, handleBackKey},
        {"activity page", [] { openActivity(kDemoActivity); }, handleBackKey},
    };
}

// Closes the boxes that failures show, as a player's OK would.
void dismissBoxes() {
    if (g_MessageBoxLayer && g_MessageBoxLayer->getParent()) g_MessageBoxLayer->exitCallback();
    if (g_PopupLayer && g_PopupLayer->getParent()) g_PopupLayer->removeFromParent();
}

bool settled(GameDriver& driver) {
    return driver.stepUntil(
        [] { return HTTPManager::getInstance()->pendingCallbacks() == 0 && !BaseScene::getClickBusy(); },
        kSettleFrames);
}

// The screens open in the base scene, by name, bottom first.
std::string openScreens() {
    std::string names;
    if (!g_BaseScene) return names;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* layer = dynamic_cast<BaseLayer*>(child.get())) names += layer->getLayerName() + ",";
    }
    return names;
}

// Walks the tour; returns the stops after which something was left wrong, with what.
std::vector<std::string> walk(GameDriver& driver, FaultProxy& proxy) {
    std::vector<std::string> problems;
    for (const Stop& stop : tour()) {
        stop.open();
        driver.step(kOpenFrames);
        dismissBoxes();
        stop.close();
        driver.step(kCloseFrames);
        proxy.releaseLate();
        const bool calm = settled(driver);
        dismissBoxes();
        driver.step(kCloseFrames);
        if (!calm) problems.push_back(std::string(stop.name) + ": requests or a click lock never ended");
        if (g_LoadingLayer && g_LoadingLayer->getParent())
            problems.push_back(std::string(stop.name) + ": the loading overlay stayed up");
        if (g_ConnectingLayer && g_ConnectingLayer->getParent())
            problems.push_back(std::string(stop.name) + ": the connecting overlay stayed up");
    }
    return problems;
}

void report(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [key, value] : lines) out << key << ' ' << value << '\n';
}

std::multimap<std::string, std::string> readReport(const fs::path& file) {
    std::multimap<std::string, std::string> values;
    std::ifstream in(file);
    std::string key, value;
    while (in >> key && std::getline(in >> std::ws, value)) values.emplace(key, value);
    return values;
}

std::string first(const std::multimap<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

bool isCache(const std::string& relative) {
    for (const char* folder : {"pic/", "drawdata/", "voice/", "logs/"}) {
        if (relative.rfind(folder, 0) == 0) return true;
    }
    return false;
}

// The game's own files (caches aside) and their sizes.
std::map<std::string, std::uintmax_t> ownFiles(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), folder).string();
        if (!isCache(name)) files[name] = entry.file_size();
    }
    return files;
}

// Stored downloads whose bytes differ from what the service sent for them.
std::vector<std::string> spoiledDownloads(const fs::path& folder,
                                          const std::map<std::string, std::string>& sent) {
    std::vector<std::string> spoiled;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), folder).string();
        if (!isCache(name)) continue;
        const auto original = sent.find(entry.path().filename().string());
        if (original == sent.end()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (bytes.str() != original->second) spoiled.push_back(name);
    }
    return spoiled;
}

// One tour through the proxy, the target request meeting the fault; then a clean tour.
int theTour(const LocalService& service, const fs::path& folder, const fs::path& out,
            const RequestKey& target, NetFault fault) {
    FaultProxy proxy(service.port(), kSeed);
    GameDriver driver;
    if (!driver.startGame(proxy.url(), service.websocketUrl(), folder) || !driver.signIn()) return 10;
    CanvasShaders::shared().onContextLost();
    if (!settled(driver)) return 11;
    const auto before = ownFiles(folder);
    const std::string account = SaveManager::getInstance()->setting.UserAccount;

    std::vector<std::pair<std::string, std::string>> lines;
    proxy.arm(target, fault);
    for (const std::string& problem : walk(driver, proxy)) lines.emplace_back("problem", problem);
    const auto seen = proxy.seen();
    lines.emplace_back("faulted", proxy.faulted() ? "1" : "0");
    lines.emplace_back("screens", openScreens());
    proxy.disarm();

    // The same tour without faults: nothing stays dead after the fault.
    for (const std::string& problem : walk(driver, proxy)) lines.emplace_back("problem", "again, " + problem);
    lines.emplace_back("rows", std::to_string(g_FindLayer ? g_FindLayer->rowCount() : 0));

    for (const std::string& name : spoiledDownloads(folder, proxy.downloads()))
        lines.emplace_back("problem", "the stored download " + name + " is not what was sent");
    const auto after = ownFiles(folder);
    for (const auto& [name, size] : before) {
        const auto now = after.find(name);
        if (now == after.end())
            lines.emplace_back("problem", name + " was lost");
        else if (size > 0 && now->second == 0)
            lines.emplace_back("problem", name + " was emptied");
    }
    if (SaveManager::getInstance()->setting.UserAccount != account)
        lines.emplace_back("problem", "the account changed");
    for (const RequestKey& key : seen)
        lines.emplace_back("request", key.script + " " + std::to_string(key.occurrence));
    report(out, lines);
    return 0;
}

class NetworkFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        PINTAVO_REQUIRE_SERVICE(service);
        root = testing_support::makeTemporaryFolder("pintavo-netfaults");
        // An account to sign in with, then the clean tour that names the requests to spoil.
        start = root / "start";
        fs::create_directories(start);
        ASSERT_EQ(inChild([&] { return theTour(service, start, root / "start.txt", {}, NetFault::None); }),
                  0);
        const fs::path clean = root / "clean";
        copyFolder(start, clean);
        ASSERT_EQ(inChild([&] { return theTour(service, clean, root / "clean.txt", {}, NetFault::None); }),
                  0);
        const auto ran = readReport(root / "clean.txt");
        for (auto [it, end] = ran.equal_range("problem"); it != end; ++it)
            ADD_FAILURE() << "clean tour: " << it->second;
        screens = first(ran, "screens");
        for (auto [it, end] = ran.equal_range("request"); it != end; ++it) {
            std::istringstream line(it->second);
            RequestKey key;
            line >> key.script >> key.occurrence;
            requests.push_back(key);
        }
        ASSERT_GT(requests.size(), 5U) << "the tour sent almost nothing";
        ASSERT_NE(first(ran, "rows"), "0") << "the clean tour's feed is empty";
    }
    void TearDown() override {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }

    // Every request with every fault, or, in the short form, each fault once on a spread of requests.
    std::vector<std::pair<RequestKey, NetFault>> trials() const {
        std::vector<std::pair<RequestKey, NetFault>> chosen;
        const char* full = std::getenv("PINTAVO_TORTURE_FULL");
        if (full && std::string(full) == "1") {
            std::size_t index = 0;
            for (const RequestKey& target : requests) {
                for (NetFault fault : torture::kAllFaults) {
                    if (torture::inShard(index++)) chosen.emplace_back(target, fault);
                }
            }
            return chosen;
        }
        // The service's scripts: which pictures a screen fetches depends on what it already holds.
        std::vector<RequestKey> scripts;
        for (const RequestKey& key : requests) {
            if (key.script.size() > 4 && key.script.compare(key.script.size() - 4, 4, ".php") == 0)
                scripts.push_back(key);
        }
        const std::size_t faults = std::size(torture::kAllFaults);
        for (std::size_t index = 0; index < faults && !scripts.empty(); ++index)
            chosen.emplace_back(scripts[scripts.size() * index / faults], torture::kAllFaults[index]);
        return chosen;
    }

    void tryFault(const RequestKey& target, NetFault fault) {
        const std::string what = std::string(torture::faultName(fault)) + " for " + target.script +
                                 " (request " + std::to_string(target.occurrence) + " to it)";
        std::cout << "trying " << what << std::endl;
        const fs::path folder = root / "faulted";
        copyFolder(start, folder);
        const int status =
            inChild([&] { return theTour(service, folder, root / "faulted.txt", target, fault); });
        ASSERT_EQ(status, 0) << what << ": the tour did not finish";
        const auto ran = readReport(root / "faulted.txt");
        for (auto [it, end] = ran.equal_range("problem"); it != end; ++it)
            ADD_FAILURE() << what << ": " << it->second;
        if (first(ran, "faulted") != "1") {
            std::cout << "  (the request was not sent this time)" << std::endl;
            return;
        }
        EXPECT_EQ(first(ran, "screens"), screens) << what << ": other screens are open after the tour";
        EXPECT_NE(first(ran, "rows"), "0") << what << ": the feed stayed empty after a clean reload";
    }

    LocalService service;
    fs::path root;
    fs::path start;
    std::string screens;
    std::vector<RequestKey> requests;
};

TEST_F(NetworkFaults, EveryFaultOfAToursRequestsLeavesTheScreensUsableAndTheFilesWhole) {
    const auto chosen = trials();
    std::cout << "the tour sends " << requests.size() << " requests; trying " << chosen.size() << " faults"
              << std::endl;
    for (const auto& [target, fault] : chosen) {
        tryFault(target, fault);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
