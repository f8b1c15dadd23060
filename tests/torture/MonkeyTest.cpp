// A monkey on the whole game: random taps, drags, texts, back keys and trips to the background (now
// and then losing the GL context), against a slow and flaky service, for several seeds. Each seed
// runs in a child process so that a crash names its seed. After the events the service is made
// reliable again: the game must settle, with no loading or connecting overlay left up, and the run
// must have recorded no failure (such as a lookup that found nothing). It prints the
// screens that each seed reached.
//
// PINTAVO_TORTURE_FULL=1 sends 200,000 events over eight seeds; otherwise 1,200 over two. The game
// runs in a small phone's window (PINTAVO_SCREEN_SIZE, when set, chooses another), which keeps the
// software rasteriser's share of each frame small and the events many.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>

#include "app/NativeEntry.h"
#include "colouring/CanvasShaders.h"
#include "engine/scene/Director.h"
#include "net/HTTPManager.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "torture/ChildRun.h"
#include "torture/FaultProxy.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"
#include "ui/ConnectingLayer.h"
#include "ui/LoadingLayer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameDriver;
using testing_support::LocalService;
using torture::FaultProxy;

constexpr int kFullEvents = 200000;
constexpr int kFullSeeds = 8;
constexpr int kShortEvents = 1200;
constexpr int kShortSeeds = 2;
constexpr unsigned kFirstSeed = 1229;
constexpr double kFlakyChance = 0.15;
constexpr int kLongestDelayMs = 250;
constexpr int kFramesPerEvent = 2;
constexpr int kSettleFrames = 1200;
constexpr const char* kMonkeyScreenSize = "320x568";

// The share of each kind of event, out of 100.
constexpr int kTapShare = 60;
constexpr int kDragShare = 20;
constexpr int kTextShare = 6;
constexpr int kBackShare = 8;
constexpr int kBackgroundShare = 1;  // the rest of the 100 waits a few frames

const char* const kTexts[] = {
    "hello",    "",
    "1000",     "-1",
    "😀🎨",       "画画",
    "%s%n",     "a&b=c",
    "<b>x</b>", "0123456789012345678901234567890123456789012345678901234567890123456789"};

std::string topScreen() {
    if (!g_BaseScene) return "";
    std::string name;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* layer = dynamic_cast<BaseLayer*>(child.get())) name = layer->getLayerName();
    }
    return name;
}

int monkey(const LocalService& service, unsigned seed, int events, const fs::path& out) {
    ::setenv("PINTAVO_SCREEN_SIZE", kMonkeyScreenSize, 0);
    FaultProxy proxy(service.port(), seed);
    GameDriver driver;
    if (!driver.startGame(proxy.url(), service.websocketUrl()) || !driver.signIn()) return 10;
    CanvasShaders::shared().onContextLost();
    proxy.flaky(kFlakyChance, kLongestDelayMs);

    std::mt19937 random(seed);
    const float width = 640, height = 1136;
    auto point = [&] {
        return engine::Vec2{std::uniform_real_distribution<float>(0, width)(random),
                            std::uniform_real_distribution<float>(0, height)(random)};
    };
    std::set<std::string> reached;
    int quitAskedAt = -1;  // the event at which the quit prompt's yes was first taken
    for (int event = 0; event < events; ++event) {
        const int kind = static_cast<int>(random() % 100);
        if (kind < kTapShare) {
            driver.tapAt(point());
        } else if (kind < kTapShare + kDragShare) {
            driver.drag(point(), point(), 2 + static_cast<int>(random() % 8));
        } else if (kind < kTapShare + kDragShare + kTextShare) {
            driver.type(kTexts[random() % std::size(kTexts)]);
        } else if (kind < kTapShare + kDragShare + kTextShare + kBackShare) {
            driver.pressKey(engine::KeyCode::Back);
        } else if (kind < kTapShare + kDragShare + kTextShare + kBackShare + kBackgroundShare) {
            pintavo_pause();
            driver.step(3);
            const bool contextLost = random() % 2 == 0;
            pintavo_resume(contextLost ? 1 : 0);
            if (contextLost) CanvasShaders::shared().onContextLost();
        } else {
            driver.step(static_cast<int>(random() % 20));
        }
        driver.step(kFramesPerEvent);
        reached.insert(topScreen());
        // The quit prompt's yes only asks the host to end the run, and the game runs on with the
        // monkey. The request stays set from then on, so the first one is what the report gives.
        if (quitAskedAt < 0 && engine::Director::getInstance()->isQuitRequested()) quitAskedAt = event;
    }

    proxy.disarm();
    const bool calm = driver.stepUntil(
        [] {
            return HTTPManager::getInstance()->pendingCallbacks() == 0 && !BaseScene::getClickBusy() &&
                   !(g_LoadingLayer && g_LoadingLayer->getParent()) &&
                   !(g_ConnectingLayer && g_ConnectingLayer->getParent());
        },
        kSettleFrames);
    // A failure that the child records (a lookup that found nothing, say) would end with it unseen.
    const bool failed = ::testing::Test::HasFailure();
    std::ofstream report(out, std::ios::trunc);
    report << "calm " << (calm ? 1 : 0) << "\nfailed " << (failed ? 1 : 0) << "\nrequests "
           << proxy.seen().size() << "\nquit asked at event " << quitAskedAt << "\nscreens";
    for (const std::string& name : reached) report << ' ' << name;
    report << '\n';
    return 0;
}

TEST(Monkey, RandomEventsOnAFlakyServiceLeaveTheGameRunningAndSettled) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    const char* full = std::getenv("PINTAVO_TORTURE_FULL");
    const bool isFull = full && std::string(full) == "1";
    const int seeds = isFull ? kFullSeeds : kShortSeeds;
    const int events = (isFull ? kFullEvents : kShortEvents) / seeds;
    const fs::path root = testing_support::makeTemporaryFolder("pintavo-monkey");
    for (int index = 0; index < seeds; ++index) {
        if (!torture::inShard(static_cast<std::size_t>(index))) continue;
        const unsigned seed = kFirstSeed + static_cast<unsigned>(index);
        std::cout << "seed " << seed << ": " << events << " events" << std::endl;
        const fs::path out = root / ("seed" + std::to_string(seed) + ".txt");
        const int status = torture::inChild([&] { return monkey(service, seed, events, out); });
        ASSERT_EQ(status, 0) << "seed " << seed << " ended with " << status;
        std::ifstream in(out);
        std::string line;
        std::string calm;
        std::string failed;
        while (std::getline(in, line)) {
            std::cout << "  " << line << std::endl;
            if (line.rfind("calm ", 0) == 0) calm = line.substr(5);
            if (line.rfind("failed ", 0) == 0) failed = line.substr(7);
        }
        EXPECT_EQ(failed, "0") << "seed " << seed << ": the run recorded failures (printed above)";
        EXPECT_EQ(calm, "1") << "seed " << seed << ": the game did not settle once the service was reliable";
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
