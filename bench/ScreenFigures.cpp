// The screens' figures against the local service: feed scrolling, opening the work page and the
// home page, start-up to the launch cover, and memory over a tour of the screens.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "Bench.h"
#include "Figures.h"
#include "Floors.h"
#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "fmt/format.h"
#include "net/screens/CoverLayer.h"
#include "screens/feed/FindLayer.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/Openers.h"

namespace bench {

namespace {

// Bounds each wait in frames: for the service to fill or refresh the feed, and for the launch
// cover to show. A wait that runs out ends in a failed row instead of a hang.
constexpr int kAnswerFrames = 600;
constexpr int kFeedWorks = 200;
constexpr int kFeedPageSize = 10;
// Rounds 0-19 move the finger by +12 each, 20-39 by -12 and 40-59 by +12 again, so a run ends 240
// units from where it began.
constexpr int kScrollRounds = 60;
// Four blocks of 60 frames give 240 frames for the short feed and 240 for the long one.
constexpr int kFeedBlocks = 4;
constexpr int kOpenRounds = 12;
constexpr int kStartRounds = 9;
// Untimed frames stepped after a change, so that leftover movement and loading do not run into the
// next timing.
constexpr int kSettleFrames = 30;

// Copies the demo community's works in the service's database until it holds enough for the feed.
bool growCommunity(const testing_support::LocalService& service, int works, std::string& why) {
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        why = "cannot open the service's database";
        // sqlite3_open hands back a handle even when it fails, and that handle has to be closed
        // too.
        sqlite3_close(db);
        return false;
    }
    // The service may hold the database at the same moment; wait up to five seconds for its lock
    // rather than fail at once.
    sqlite3_busy_timeout(db, 5000);
    // A copy's uploadtime is 60 below its source's, and later passes copy the copies as well:
    // after two passes a work at t stands beside two at t - 60 and one at t - 120.
    const char* copy =
        "INSERT INTO works (ownerid, picid, mdesc, canvasfile, canvasinfo, preview, preview_m, preview_big, "
        "uploadtime, covercolor, gmscore) SELECT ownerid, picid, mdesc, canvasfile, canvasinfo, preview, "
        "preview_m, preview_big, uploadtime - 60, covercolor, gmscore FROM works WHERE deleted = 0";
    // Each pass doubles the works as long as new rows count as not deleted. From 10 works and a
    // target of 220 the counts run 10, 20, 40, 80, 160, 320, so five copies are made and the sixth
    // pass only counts and leaves. The bound of eight ends the loop for a table that does not
    // grow; true means that no copy failed, and fillFeed checks the number that reaches the feed.
    for (int round = 0; round < 8; ++round) {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM works WHERE deleted = 0", -1, &count, nullptr);
        const int have = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
        sqlite3_finalize(count);
        if (have >= works) break;
        char* error = nullptr;
        if (sqlite3_exec(db, copy, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is SQLite's own memory, so it is copied into why before it is freed.
            why = error ? error : "cannot copy works";
            sqlite3_free(error);
            sqlite3_close(db);
            return false;
        }
    }
    sqlite3_close(db);
    return true;
}

// The feed, filled page by page until it holds this many works.
bool fillFeed(testing_support::GameDriver& driver, int works) {
    // The layer may not exist yet just after signing in, so the condition tests the pointer before
    // the rows.
    if (!driver.stepUntil([] { return g_FindLayer && g_FindLayer->rowCount() > 0; }, kAnswerFrames))
        return false;
    while (g_FindLayer->rowCount() < works && !g_FindLayer->listEnded()) {
        // Taken before the request, so that the wait sees any growth the request brings. With ten
        // works a page, going from 10 to 200 takes 19 requests.
        const int before = g_FindLayer->rowCount();
        g_FindLayer->onUnderRefresh();
        if (!driver.stepUntil([&] { return g_FindLayer->rowCount() > before || g_FindLayer->listEnded(); },
                              kAnswerFrames))
            return false;
    }
    driver.step(kSettleFrames);
    // The loop also ends when the list has no more pages, so the count decides whether the feed is
    // really full enough.
    return g_FindLayer->rowCount() >= works;
}

// Draw calls of the latest frame scrolled. feedFigures reads it after the last block, when that
// frame came from the feed of 200 works.
int lastScrollDrawCalls = 0;

// Frames of a finger dragging the feed up and down, each finished.
std::vector<double> scrollFrames(testing_support::GameDriver& driver, int rounds) {
    std::vector<double> frames;
    auto* list = driver.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return frames;
    // Both feed lengths are scrolled from the top, so their frames can be compared.
    list->jumpToTop();
    driver.step(2);
    const engine::Vec2 centre = driver.centreOf("ListView_main");
    engine::Vec2 finger = centre;
    // The press gets a frame of its own outside the timing, which leaves only dragging in the
    // measured frames.
    driver.press(finger);
    driver.step(1);
    for (int round = 0; round < rounds; ++round) {
        // Up for twenty frames, then down again, so that the list never rests against an end.
        finger.y += (round / 20) % 2 ? -12.0f : 12.0f;
        // finishGl is inside the timed part so that drawing still queued in GL counts towards the
        // frame that asked for it.
        frames.push_back(timeOnce([&] {
            driver.moveTo(finger);
            driver.step(1);
            finishGl();
        }));
        // Read after the timing, so that it adds nothing to the frame.
        lastScrollDrawCalls = engine::Director::getInstance()->getRenderer()->getDrawCalls();
    }
    driver.release(finger);
    driver.step(kSettleFrames);
    return frames;
}

// Members are destroyed in reverse order, so the driver goes before the service it plays against.
// Keep the service declared first.
struct SignedIn {
    testing_support::LocalService service;
    testing_support::GameDriver driver;
    std::string why;

    // With works at 0 the database stays as it is; otherwise it is filled before the game starts.
    // On failure, why holds the message of the step that failed.
    bool start(int works) {
        if (!service.available()) {
            why = service.reason();
            return false;
        }
        if (works > 0 && !growCommunity(service, works, why)) return false;
        if (!driver.startGame(service) || !driver.signIn()) {
            why = driver.error();
            return false;
        }
        if (g_MainLayer) g_MainLayer->attachUnlessAttached();
        return true;
    }
};

// The screen on top of the base scene.
engine::Node* topScreen() {
    // Takes the last child of the scene and then that node's last child, if it has one. The result
    // is only compared with an earlier one to see whether a screen opened; it is null when no
    // scene runs or the scene is empty.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    engine::Node* top = scene->getChildren().back().get();
    return top->getChildren().empty() ? top : top->getChildren().back().get();
}

void feedFigures(std::vector<Row>& rows) {
    const std::string name = "a frame of feed scrolling, 200 works";
    // One service and one signed-in game throughout: ten works first, then the community grows and
    // the feed is pulled down and paged to 200.
    SignedIn game;
    if (!game.start(0) || !fillFeed(game.driver, kFeedPageSize)) {
        rows.push_back(failedRow(name, 4, "the feed with ten works did not fill: " + game.why));
        return;
    }
    // The target of 220 leaves works beyond the 200 that are paged in.
    if (!growCommunity(game.service, kFeedWorks + 20, game.why)) {
        rows.push_back(failedRow(name, 4, game.why));
        return;
    }
    // Blocks that take turns: the feed pulled down to its first ten works, then paged to 200.
    Floors floors;
    // Frames with ten works, kept apart from the pairs because they become the floor of the second
    // row.
    std::vector<double> few;
    Paired paired;
    for (int block = 0; block < kFeedBlocks; ++block) {
        g_FindLayer->onHeadRefresh();
        // The wait's result is not used; the row count below decides whether the block can go on,
        // since the comparison needs exactly ten works.
        game.driver.stepUntil([] { return !g_FindLayer->workList().isLoading(); }, kAnswerFrames);
        game.driver.step(kSettleFrames);
        if (g_FindLayer->rowCount() != kFeedPageSize) {
            rows.push_back(
                failedRow(name, 4, fmt::format("a pull-down left {} works", g_FindLayer->rowCount())));
            return;
        }
        for (double frame : scrollFrames(game.driver, kScrollRounds)) few.push_back(frame);
        if (!fillFeed(game.driver, kFeedWorks)) {
            rows.push_back(
                failedRow(name, 4, fmt::format("the feed stopped at {} works", g_FindLayer->rowCount())));
            return;
        }
        for (double frame : scrollFrames(game.driver, kScrollRounds)) {
            // The block's 60 frames are all timed before this loop begins, so their 60 floors are
            // measured right after them. Doing this in every block spreads figures and floors over
            // the same stretch of time.
            const double floor = floors.bareFrame();
            paired.figures.push_back(frame);
            paired.floors.push_back(floor);
            paired.ratios.push_back(frame / floor);
        }
    }
    Row row = ratioRow(name, paired, 4);
    row.extra = fmt::format("{} works in the feed; {} draw calls a frame", g_FindLayer->rowCount(),
                            lastScrollDrawCalls);
    rows.push_back(row);
    Row against;
    against.name = "the same frame against the feed with 10 works";
    // Uses the same 200-work frames again, now against the short feed instead of a bare frame.
    // Medians of 2.4 ms and 2.0 ms would give 1.2, within the limit of 1.3: the cost of a frame
    // should hardly depend on the feed's length.
    against.figure = median(paired.figures);
    against.floor = median(few);
    against.ratio = against.floor > 0 ? against.figure / against.floor : 0;
    against.limit = 1.3;
    rows.push_back(against);

    // Opening the work page and the home page of the first work in the feed, to their first frame.
    const auto& shown = DataManager::getInstance()->feedLists.sortType0;
    const WorkDetaile* work = shown.empty() ? nullptr : DataManager::getInstance()->getWork(shown.front());
    if (!work) {
        rows.push_back(failedRow("opening the work page, to the first frame", 16, "no work in the feed"));
        return;
    }
    // The ids are copied out so that the rounds below do not depend on the pointer while screens
    // open and load.
    const int workId = work->workid;
    const int ownerId = work->ownerid;
    testing_support::GameDriver& driver = game.driver;
    // Times one opening up to its first finished frame, then presses Back so that the next round
    // starts from the feed. Returns -1 when the top screen did not change; this is tested before
    // Back, which would hide the difference.
    auto openAndTime = [&](const std::function<void()>& open) {
        const engine::Node* before = topScreen();
        const double time = timeOnce([&] {
            open();
            driver.step(1);
            finishGl();
        });
        const bool opened = topScreen() != before;
        driver.step(kSettleFrames);
        driver.pressKey(engine::KeyCode::Back);
        driver.step(kSettleFrames);
        return opened ? time : -1.0;
    };
    for (const auto& [label, open] :
         {std::pair<std::string, std::function<void()>>{"opening the work page, to the first frame",
                                                        [&] { openWork(workId, {}); }},
          std::pair<std::string, std::function<void()>>{"opening the home page, to the first frame",
                                                        [&] { openUser(ownerId); }}}) {
        bool failed = false;
        const Paired opening = measurePaired(
            kOpenRounds,
            [&] {
                const double time = openAndTime(open);
                // One round that did not open is enough to fail the whole row, because its -1
                // would spoil the ratios.
                failed = failed || time < 0;
                return time;
            },
            [&] { return floors.bareFrame(); });
        rows.push_back(failed ? failedRow(label, 16, "the screen did not open")
                              : ratioRow(label, opening, 16));
    }
}

void startUpFigure(std::vector<Row>& rows) {
    const std::string name = "start-up work to the launch cover, fades aside";
    // One service serves all the rounds, so its own start is not part of any figure.
    testing_support::LocalService service;
    if (!service.available()) {
        rows.push_back(failedRow(name, 3, service.reason()));
        return;
    }
    Paired paired;
    int framesStepped = 0;
    std::vector<double> starts;
    std::vector<double> works;
    for (int round = 0; round < kStartRounds; ++round) {
        // The floor is building and tearing down a bare engine, both inside the timing, as the
        // object dies at the end of the lambda.
        const double floor = timeOnce([] { testing_support::OffscreenEngine bare; });
        double figure = 0;
        bool started = false;
        {
            // The driver lives only in this block, so each round ends its game before the next
            // round begins.
            testing_support::GameDriver driver;
            int frames = 0;
            double startWork = timeOnce([&] { started = driver.startGame(service); });
            if (!started) {
                rows.push_back(failedRow(name, 3, driver.error()));
                return;
            }
            std::vector<double> frameTimes;
            // The cover counts as shown once it exists and hangs in a parent node.
            while (!(g_CoverLayer && g_CoverLayer->getParent()) && frames < kAnswerFrames) {
                frameTimes.push_back(timeOnce([&] {
                    driver.step(1);
                    finishGl();
                }));
                ++frames;
            }
            if (frames >= kAnswerFrames) {
                rows.push_back(failedRow(name, 3, "the launch cover never showed"));
                return;
            }
            // The frames stepped meanwhile mostly play the loading screen's fades, each much like the
            // one before; the frames that stand out from them hold the start-up work (content, the
            // cover's layout) on top of drawing a fade, and count less that fade.
            const double fadeFrame = median(frameTimes);
            figure = startWork;
            double workFrames = 0;
            // With frames of 2, 2, 2, 3 and 9 ms the median is 2, so only the 9 ms frame passes
            // the threshold of 4 and adds 7. After a start of 40 ms the figure is 47. This relies
            // on plain fade frames being the majority, since they set the median.
            for (double frame : frameTimes)
                if (frame > 2 * fadeFrame) workFrames += frame - fadeFrame;
            figure += workFrames;
            starts.push_back(startWork);
            works.push_back(workFrames);
            framesStepped = frames;
        }
        paired.figures.push_back(figure);
        paired.floors.push_back(floor);
        paired.ratios.push_back(figure / floor);
    }
    // The extra text mixes two kinds of number: the frame count is the last round's, the two times
    // are medians over the rounds.
    Row row = ratioRow(name, paired, 3);
    row.extra = fmt::format(
        "{} frames stepped before the cover; fades left out; start {:.1f} ms, work in frames {:.1f} ms",
        framesStepped, median(starts), median(works));
    rows.push_back(row);
}

}  // namespace

std::vector<Row> screenFigures() {
    std::vector<Row> rows;
    feedFigures(rows);
    return rows;
}

std::vector<Row> startUpFigures() {
    std::vector<Row> rows;
    startUpFigure(rows);
    return rows;
}

}  // namespace bench
