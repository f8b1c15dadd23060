// Memory: the peak over a tour of the screens against a bare GL program, and what opening and
// closing screens leaves behind. Each side runs in a child process of its own, so that neither
// inherits the other's peak.
#include <cstdio>
#include <sstream>
#include <string>

#include "Bench.h"
#include "Figures.h"
#include "Floors.h"
#include "data/DataManager.h"
#include "fmt/format.h"
#include "screens/feed/FindLayer.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "ui/MainLayer.h"
#include "ui/Openers.h"

namespace bench {

namespace {

constexpr int kAnswerFrames = 600;
constexpr int kSettleFrames = 20;
constexpr int kFewCycles = 50;
constexpr int kManyCycles = 500;

// Runs this program again with one argument and reads the "name value" lines it prints.
bool runChild(const std::string& self, const std::string& mode,
              std::vector<std::pair<std::string, double>>& values, std::string& why) {
    // The single quotes keep a program path with spaces in one piece, and the child's error output
    // is dropped.
    const std::string command = "'" + self + "' " + mode + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        why = "cannot start " + mode;
        return false;
    }
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        // Other output of the child is passed over: "value.peak 81.5" is stored as "peak" with
        // 81.5, while a line without the prefix or without a number is ignored.
        if (fields >> name >> value && name.rfind("value.", 0) == 0)
            values.emplace_back(name.substr(6), value);
    }
    // This is a wait status and not the plain exit code, so a child that returns 1 is reported as
    // 256.
    const int status = pclose(pipe);
    if (status != 0) why = fmt::format("{} ended with status {}", mode, status);
    return status == 0;
}

double valueOf(const std::vector<std::pair<std::string, double>>& values, const std::string& name) {
    for (const auto& [key, value] : values)
        if (key == name) return value;
    // Stands for a value that was never printed; a real memory reading or screen count is not
    // negative.
    return -1;
}

void printValue(const std::string& name, double value) {
    std::printf("value.%s %.3f\n", name.c_str(), value);
    // Standard output is a pipe in the child and would be buffered in blocks, so each value is
    // pushed out at once.
    std::fflush(stdout);
}

// The frames are stepped even if the button could not be tapped; the result only tells the caller
// whether to count the screen.
bool tapAndSettle(testing_support::GameDriver& driver, const std::string& button) {
    const bool tapped = driver.tap(button);
    driver.step(kSettleFrames);
    return tapped;
}

void back(testing_support::GameDriver& driver) {
    driver.pressKey(engine::KeyCode::Back);
    driver.step(kSettleFrames);
}

}  // namespace

// The baseline holds an engine and the textures and target that Floors makes, with 30 plain frames
// drawn. bareFill and the game itself are left out.
int runBareGlProgram() {
    testing_support::OffscreenEngine bare;
    if (!bare.ready()) return 1;
    Floors floors;
    for (int i = 0; i < 30; ++i) floors.bareFrame();
    printValue("peak", peakResidentMegabytes());
    return 0;
}

// Needs the local service, a signed-in player and a feed with at least one row; without them it
// returns 1, which runChild reports as a failure.
int runScreenTour() {
    testing_support::LocalService service;
    testing_support::GameDriver driver;
    if (!service.available() || !driver.startGame(service) || !driver.signIn()) return 1;
    if (g_MainLayer) g_MainLayer->attachUnlessAttached();
    if (!driver.stepUntil([] { return g_FindLayer && g_FindLayer->rowCount() > 0; }, kAnswerFrames)) return 1;
    // Starts at 1 for the main screen. Five tabs and three opened screens bring it to 9 at most,
    // and a tab that cannot be tapped lowers the count without ending the tour.
    int screens = 1;
    // The main screen's pages, then the screens that the openers bring up over them.
    for (const char* tab : {"Button_2", "Button_3", "Button_4", "Button_5", "Button_1"})
        screens += tapAndSettle(driver, tab) ? 1 : 0;
    const auto& feed = DataManager::getInstance()->feedLists.sortType0;
    const WorkDetaile* work = feed.empty() ? nullptr : DataManager::getInstance()->getWork(feed.front());
    if (!work) return 1;
    // The ids are copied out now, so that the hundreds of cycles below do not rely on the record
    // staying in place in the data hub.
    const int workId = work->workid;
    const int ownerId = work->ownerid;
    const int pictureId = std::atoi(work->picid.c_str());
    openWork(workId, {});
    driver.step(kSettleFrames * 3);
    back(driver);
    openUser(ownerId);
    driver.step(kSettleFrames * 3);
    back(driver);
    openPicture(pictureId);
    driver.step(kSettleFrames * 6);
    back(driver);
    screens += 3;
    printValue("screens", screens);
    // Printed before the cycles start, so that they cannot raise the tour's peak.
    printValue("peak", peakResidentMegabytes());

    // Opening and closing the work page and the home page, over and over.
    for (int cycle = 1; cycle <= kManyCycles; ++cycle) {
        // Odd cycles open the work page and even ones the home page, 250 times each.
        if (cycle % 2)
            openWork(workId, {});
        else
            openUser(ownerId);
        driver.step(4);
        driver.pressKey(engine::KeyCode::Back);
        driver.step(4);
        // Cycle 50 and the last one, 500, are both even, so both readings follow the closing of a
        // home page. What the first cycles load and keep is already in this reading.
        if (cycle == kFewCycles) printValue("after_few", residentMegabytes());
    }
    driver.step(kSettleFrames);
    printValue("after_many", residentMegabytes());
    return 0;
}

std::vector<Row> memoryFigures(const std::string& self) {
    std::vector<Row> rows;
    std::vector<std::pair<std::string, double>> bare;
    std::vector<std::pair<std::string, double>> tour;
    std::string why;
    const bool bareRan = runChild(self, "--bare-gl-program", bare, why);
    // The tour is skipped when the bare program failed, which also keeps that first reason in why.
    const bool tourRan = bareRan && runChild(self, "--screen-tour", tour, why);

    Row peak;
    peak.name = "peak memory over a tour of the screens";
    peak.unit = "MB";
    peak.difference = true;
    peak.limit = 150;
    Row churn;
    churn.name = "memory after opening and closing screens 500 times";
    churn.unit = "MB";
    churn.difference = true;
    churn.limit = 5;
    if (!tourRan) {
        // Both rows draw on the tour, so both fail with the same reason.
        peak.failed = churn.failed = true;
        peak.why = churn.why = why;
    } else {
        peak.figure = valueOf(tour, "peak");
        peak.floor = valueOf(bare, "peak");
        // Megabytes above the baseline: a peak of 210 against 80 gives 130, which is within the
        // limit of 150.
        peak.ratio = peak.figure - peak.floor;
        peak.extra = fmt::format("{} screens visited", int(valueOf(tour, "screens")));
        churn.figure = valueOf(tour, "after_many");
        churn.floor = valueOf(tour, "after_few");
        // Growth over the last 450 cycles only; the limit of 5 MB comes to about 11 KB a cycle.
        churn.ratio = churn.figure - churn.floor;
        churn.extra = "against the same after 50 times";
    }
    rows.push_back(peak);
    rows.push_back(churn);
    return rows;
}

}  // namespace bench
