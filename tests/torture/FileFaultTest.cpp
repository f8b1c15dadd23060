// The game's files on a failing disk. One run signs in, colours a picture, saves it and puts it in a
// gallery slot. That run is repeated with each of its file operations failing in turn (a full disk,
// an I/O error) and with the process killed at it. After each, a restart must find the account, every
// work file as it was before the run or as a whole run leaves it, and the run must not have reported
// a save as done when one of its writes failed.
//
// Every run is a child process over its own copy of the data folder, so that a kill is a real one.
// PINTAVO_TORTURE_FULL=1 tries every operation; otherwise a fixed spread of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "colouring/CanvasShaders.h"
#include "colouring/ColouringJourney.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkFiles.h"
#include "colouring/screens/DrawLayer.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "torture/ChildRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameDriver;
using testing_support::LocalService;
using torture::copyFolder;
using torture::inChild;

constexpr int kKilled = 77;
constexpr int kCoverFrames = 600;
constexpr std::size_t kRegionsPerRun = 3;

// What the hook does in this process.
struct FaultPlan {
    int target = 0;  // the operation to fail, counted from 1; 0: none
    int code = 0;    // its errno; 0 with `kill`: end the process there
    bool kill = false;
    int seen = 0;
};
FaultPlan plan;

int faultHook(engine::FileOperation, const fs::path&) {
    if (++plan.seen != plan.target) return 0;
    if (plan.kill) ::_exit(kKilled);
    return plan.code;
}

// What a child tells its parent, one "key value" a line, outside the io layer.
void report(const fs::path& file, const std::map<std::string, std::string>& values) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [key, value] : values) out << key << ' ' << value << '\n';
}

std::map<std::string, std::string> readReport(const fs::path& file) {
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    std::string key, value;
    while (in >> key >> value) values[key] = value;
    return values;
}

// The run: sign in, open the picture, colour a few more regions, save as the back button does and
// put the work in the first gallery slot. Reports how many file operations it made and whether the
// save said it was done, and whether the failed operation (if any) fell inside the save.
int theRun(const LocalService& service, const fs::path& folder, const fs::path& out) {
    GameDriver driver;
    if (!driver.startGame(service, folder) || !driver.signIn()) return 10;
    CanvasShaders::shared().onContextLost();
    if (!colouringjourney::copyPicture(driver)) return 11;
    if (!g_DrawLayer || !g_DrawLayer->openPicture(colouringjourney::kPicture)) return 12;
    driver.step(40);
    const std::size_t before = DrawManager::getInstance().engine().history().size();
    colouringjourney::colourByTaps(driver, before + kRegionsPerRun);
    DrawManager& manager = DrawManager::getInstance();
    manager.engine().flushFillQueue();
    const int firstOfSave = plan.seen + 1;
    const bool saved = manager.saveAll(true);
    const int lastOfSave = plan.seen;
    SaveManager::getInstance()->saveGallary(0, colouringjourney::kPicture);
    driver.step(10);
    const bool faultInSave = plan.target >= firstOfSave && plan.target <= lastOfSave;
    report(out, {{"operations", std::to_string(plan.seen)},
                 {"saved", saved ? "1" : "0"},
                 {"faultInSave", faultInSave ? "1" : "0"},
                 {"account", SaveManager::getInstance()->setting.UserAccount.empty()
                                 ? "-"
                                 : SaveManager::getInstance()->setting.UserAccount},
                 {"history", std::to_string(manager.engine().history().size())}});
    return 0;
}

// A restart over the folder, signed in as a player would: the stored account and the work's history
// as the colouring screen loads it.
int theRestart(const LocalService& service, const fs::path& folder, const fs::path& out) {
    GameDriver driver;
    if (!driver.startGame(service, folder)) return 10;
    if (!driver.stepUntil([] { return g_CoverLayer && g_CoverLayer->getParent(); }, kCoverFrames)) return 13;
    // Read before signing in, which would register a new account in place of a lost one.
    const std::string stored = SaveManager::getInstance()->setting.UserAccount;
    if (!driver.signIn()) return 11;
    CanvasShaders::shared().onContextLost();
    const std::string& account = stored;
    if (!g_DrawLayer || !g_DrawLayer->openPicture(colouringjourney::kPicture)) return 12;
    driver.step(40);
    report(out, {{"account", account.empty() ? "-" : account},
                 {"history", std::to_string(DrawManager::getInstance().engine().history().size())},
                 {"gallery", SaveManager::getInstance()->getGallaryImage(0).empty() ? "0" : "1"}});
    return 0;
}

// The work files of the picture (everything in the folder but settings and caches), by name.
std::map<std::string, std::string> workFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), folder).string();
        if (name.find(colouringjourney::kPicture) == std::string::npos) continue;
        if (name.rfind("drawdata", 0) == 0) continue;  // the packed picture itself
        // A kill in the middle of a replacement leaves its temporary file; the restart removes it.
        if (engine::isReplacementLeftover(entry.path().filename().string())) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[name] = bytes.str();
    }
    return files;
}

// The run's taps may fill other regions than the clean run's did: once the runs against one service
// have raised the account a level, each later run (which starts from the folder that still holds the
// lower one) opens with the level-up pop-up, which takes a tap. So a work file that is neither its old
// nor its clean-run self passes when it is still a whole one: a history of the new number of steps or a
// canvas that reads back to the same bytes, or an image whose file is complete. Anything else must be one of
// the two.
bool wholeWorkFile(const std::string& name, const std::string& bytes, std::size_t newSteps) {
    const std::string file = fs::path(name).filename().string();
    if (file.rfind("SavedAction_", 0) == 0) {
        const DrawActionList steps = workfiles::loadActionFromMemory(bytes);
        return steps.size() == newSteps && workfiles::encodeActions(steps) == bytes;
    }
    if (file.rfind("SavedCanvas_", 0) == 0) {
        const CanvasMap canvas = workfiles::loadCanvasFromMemory(bytes);
        return !canvas.empty() && workfiles::encodeCanvas(canvas) == bytes;
    }
    const auto endsWith = [&](std::string_view tail) {
        return bytes.size() >= tail.size() &&
               bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (file.ends_with(".png")) {
        return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 &&
               endsWith(std::string_view("IEND\xae\x42\x60\x82", 8));
    }
    if (file.ends_with(".jpg")) return bytes.rfind("\xff\xd8", 0) == 0 && endsWith("\xff\xd9");
    return false;
}

class FileFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        PINTAVO_REQUIRE_SERVICE(service);
        root = testing_support::makeTemporaryFolder("pintavo-filefaults");
        // The state before every run: an account and a work with a few regions coloured.
        const fs::path first = root / "first";
        fs::create_directories(first);
        ASSERT_EQ(inChild([&] { return theRun(service, first, root / "first.txt"); }), 0);
        const auto made = readReport(root / "first.txt");
        ASSERT_EQ(made.at("saved"), "1");
        account = made.at("account");
        ASSERT_NE(account, "-");
        oldHistory = made.at("history");
        oldFiles = workFiles(first);
        ASSERT_FALSE(oldFiles.empty()) << "the first run saved no work files";
        start = first;
        // The same run without faults, counting its file operations.
        const fs::path clean = root / "clean";
        copyFolder(start, clean);
        ASSERT_EQ(inChild([&] {
                      engine::setFileFaultHook(faultHook);
                      return theRun(service, clean, root / "clean.txt");
                  }),
                  0);
        const auto counted = readReport(root / "clean.txt");
        operations = std::stoi(counted.at("operations"));
        newHistory = counted.at("history");
        newFiles = workFiles(clean);
        ASSERT_GT(operations, 0);
        ASSERT_NE(oldHistory, newHistory) << "the run coloured nothing more";
    }
    void TearDown() override {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }

    // The operations to fail: all of them, or a fixed spread that keeps the short form short.
    std::vector<int> targets() const {
        const char* full = std::getenv("PINTAVO_TORTURE_FULL");
        std::vector<int> chosen;
        if (full && std::string(full) == "1") {
            for (int op = 1; op <= operations; ++op) {
                if (torture::inShard(static_cast<std::size_t>(op - 1))) chosen.push_back(op);
            }
            return chosen;
        }
        std::set<int> spread = {1, operations};
        for (int part = 1; part < 3; ++part) spread.insert(1 + operations * part / 3);
        return {spread.begin(), spread.end()};
    }

    // One faulted run and its restart; failures name the operation and the fault.
    void tryFault(int target, int code, bool kill) {
        const std::string what = (kill ? std::string("kill") : std::strerror(code)) + " at file operation " +
                                 std::to_string(target) + " of " + std::to_string(operations);
        std::cout << "trying " << what << std::endl;
        const fs::path folder = root / "faulted";
        copyFolder(start, folder);
        const int status = inChild([&] {
            plan = FaultPlan{target, code, kill, 0};
            engine::setFileFaultHook(faultHook);
            return theRun(service, folder, root / "faulted.txt");
        });
        if (kill) {
            EXPECT_TRUE(status == kKilled || status == 0) << what << ": the run ended with " << status;
        } else {
            ASSERT_EQ(status, 0) << what << ": the run did not finish";
            const auto ran = readReport(root / "faulted.txt");
            EXPECT_FALSE(ran.at("faultInSave") == "1" && ran.at("saved") == "1")
                << what << ": a save whose write failed was reported as done";
        }
        // Each work file is whole: as before the run or as after a whole one.
        const auto now = workFiles(folder);
        for (const auto& [name, bytes] : now) {
            const auto old = oldFiles.find(name);
            const auto fresh = newFiles.find(name);
            const bool isOld = old != oldFiles.end() && old->second == bytes;
            const bool isNew = fresh != newFiles.end() && fresh->second == bytes;
            if (isOld || isNew) continue;
            const bool whole = wholeWorkFile(name, bytes, std::stoul(newHistory));
            if (whole)
                std::cout << "  " << name << " is whole, coloured otherwise than the clean run" << std::endl;
            EXPECT_TRUE(whole) << what << ": " << name << " is neither its old nor its new self ("
                               << bytes.size() << " bytes)";
        }
        for (const auto& [name, bytes] : oldFiles)
            EXPECT_TRUE(now.count(name)) << what << ": " << name << " was lost";
        ASSERT_EQ(inChild([&] { return theRestart(service, folder, root / "restart.txt"); }), 0)
            << what << ": the restart failed";
        const auto restarted = readReport(root / "restart.txt");
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            EXPECT_FALSE(engine::isReplacementLeftover(entry.path().filename().string()))
                << what << ": " << fs::relative(entry.path(), folder).string()
                << " was left after the restart";
        }
        EXPECT_EQ(restarted.at("account"), account) << what << ": the account was lost";
        EXPECT_TRUE(restarted.at("history") == oldHistory || restarted.at("history") == newHistory)
            << what << ": the work came back with " << restarted.at("history") << " steps, not " << oldHistory
            << " or " << newHistory;
    }

    LocalService service;
    fs::path root;
    fs::path start;
    std::string account;
    std::string oldHistory;
    std::string newHistory;
    std::map<std::string, std::string> oldFiles;
    std::map<std::string, std::string> newFiles;
    int operations = 0;
};

TEST_F(FileFaults, EachOperationFailingOrKilledLeavesTheWorkAndTheAccountWhole) {
    const std::vector<int> chosen = targets();
    std::cout << "the run makes " << operations << " file operations; trying " << chosen.size()
              << " of them with a full disk, an I/O error and a kill" << std::endl;
    for (int target : chosen) {
        tryFault(target, ENOSPC, false);
        tryFault(target, EIO, false);
        tryFault(target, 0, true);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
