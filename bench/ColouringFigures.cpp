// The colouring screen's figures: a tap to finished pixels, zoom and pan, replay at the fastest
// speed and opening a downloaded picture.
#include <filesystem>
#include <map>

#include "Bench.h"
#include "ColouringStage.h"
#include "Figures.h"
#include "Floors.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/ReplayLayer.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ZoomScrollView.h"
#include "fmt/format.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLargestPicture = "106";
constexpr const char* kSmallestPicture = "102";
// The first row's name in colouringFigures spells this number out, so the two must change
// together.
constexpr std::size_t kLongHistory = 9000;
constexpr int kTapRounds = 200;
constexpr int kFrameRounds = 120;
constexpr int kOpenRounds = 20;
// Four blocks of twenty taps give each side of the comparison 80 samples.
constexpr int kCompareBlocks = 4;
constexpr int kCompareTaps = 20;

// When each of the work's files was last written, to see which files a tap wrote.
std::map<std::string, fs::file_time_type> stamps() {
    std::map<std::string, fs::file_time_type> result;
    const WorkPaths& paths = DrawManager::getInstance().paths();
    for (const std::string* path : {&paths.action, &paths.canvas, &paths.info}) {
        std::error_code code;
        const auto stamp = fs::last_write_time(*path, code);
        // A file that does not exist yet sets the code and gets no entry, so timedTap counts it as
        // written once it appears.
        if (!code) result[*path] = stamp;
    }
    return result;
}

struct Tap {
    double milliseconds = 0;
    std::vector<std::size_t> written;  // sizes of the files the tap wrote
    // True when the tap made the engine's history longer.
    bool filled = false;
};

// One tap on the stage's region in the other of two colours, to finished pixels.
Tap timedTap(ColouringStage& stage, int round) {
    Tap tap;
    // Even rounds take swatch 0 and odd rounds swatch 1, so consecutive rounds never ask for the
    // same one. A missing swatch returns a tap with no time and filled still false.
    if (!stage.chooseSwatch(std::size_t(round % 2))) return tap;
    testing_support::GameDriver& driver = stage.driver();
    // The stamps and the history length are read before the clock starts, so the file system calls
    // are not charged to the tap.
    const auto before = stamps();
    const std::size_t steps = DrawManager::getInstance().engine().history().size();
    finishGl();
    const auto start = Clock::now();
    driver.press(stage.regionPoint());
    driver.release(stage.regionPoint());
    driver.step(1);
    // GL calls may return before the GPU has done the work, so the clock is read only after this
    // finish.
    finishGl();
    tap.milliseconds = millisecondsSince(start);
    tap.filled = DrawManager::getInstance().engine().history().size() > steps;
    for (const auto& [path, stamp] : stamps()) {
        // A file counts as written when it is new or its stamp has moved. This runs after the time
        // is taken, and the sizes let the floor write the same amount.
        const auto old = before.find(path);
        if (old == before.end() || old->second != stamp)
            tap.written.push_back(std::size_t(fs::file_size(path)));
    }
    return tap;
}

}  // namespace

// Measures its rows in sequence on one stage, and later parts build on earlier ones: the history
// grown for the first row is also the long side of the comparison and the work that is replayed.
// If the largest picture cannot be opened or filled, nothing after it makes sense, so a single
// failed row is returned.
std::vector<Row> colouringFigures() {
    std::vector<Row> rows;
    const std::string tapName = "tap to pixels, largest picture, 9000 steps";
    ColouringStage stage;
    if (!stage.open(kLargestPicture)) {
        rows.push_back(failedRow(tapName, 2, stage.why()));
        return rows;
    }
    // Made after the stage has opened, because its textures need the running game's GL view.
    Floors floors;
    // One real tap gives the step that the long history is made of.
    if (!timedTap(stage, 1).filled) {
        rows.push_back(failedRow(tapName, 2, "a tap on the largest picture did not fill"));
        return rows;
    }
    stage.growHistory(kLongHistory);

    Paired taps;
    int unfilled = 0;
    // The trial tap above used swatch 1, so round 0 starts with swatch 0 and even the first
    // measured tap changes colour.
    for (int round = 0; round < kTapRounds; ++round) {
        const Tap tap = timedTap(stage, round);
        // A tap that filled nothing (the same colour again, say) would time far less than the work.
        if (!tap.filled) ++unfilled;
        // The floor depends on what this very tap wrote, so the pairs are built here and not by
        // measurePaired. A tap that saved three files is set against three writes of the same
        // sizes, one that saved none against the fill alone.
        const double floor = floors.bareFill() + floors.fileWrites(tap.written);
        taps.figures.push_back(tap.milliseconds);
        taps.floors.push_back(floor);
        taps.ratios.push_back(tap.milliseconds / floor);
    }
    Row tapRow = ratioRow(tapName, taps, 2);
    tapRow.extra = fmt::format("99th percentile of the tap, auto-saves included: {:.3f} ms",
                               percentile(taps.figures, 0.99));
    // A single unfilled tap fails the whole row, since its short time is already among the
    // medians.
    if (unfilled > 0) {
        tapRow.failed = true;
        tapRow.why = fmt::format("{} of {} taps filled nothing", unfilled, kTapRounds);
    }
    rows.push_back(tapRow);

    // The same tap against itself on the smallest picture with no history, in blocks that take
    // turns, so that both sides see the same machine.
    std::vector<double> large;
    std::vector<double> small;
    std::string why;
    // The reason doubles as the stop signal: once it is set no further block starts, and the row
    // below becomes a failed one.
    for (int block = 0; block < kCompareBlocks && why.empty(); ++block) {
        if (!stage.show(kSmallestPicture)) {
            why = stage.why();
            break;
        }
        // Cleared here and again after each tap, so that every tap on the small side starts from
        // an empty history.
        DrawManager::getInstance().engine().history().clear();
        for (int round = 0; round < kCompareTaps; ++round) {
            const Tap tap = timedTap(stage, round);
            if (!tap.filled) why = "a tap on the smallest picture did not fill";
            small.push_back(tap.milliseconds);
            DrawManager::getInstance().engine().history().clear();
        }
        if (!stage.show(kLargestPicture)) {
            why = stage.why();
            break;
        }
        // The picture has been left and opened again since its history was grown. With fewer steps
        // the large side would no longer be the case that this row is about.
        if (DrawManager::getInstance().engine().history().size() < kLongHistory)
            why = "the long history was not kept";
        for (int round = 0; round < kCompareTaps; ++round) {
            const Tap tap = timedTap(stage, round);
            if (!tap.filled) why = "a tap on the largest picture did not fill";
            large.push_back(tap.milliseconds);
        }
    }
    if (!why.empty()) {
        rows.push_back(failedRow("the same tap against the smallest picture", 1.3, why));
    } else {
        Row row;
        row.name = "the same tap against the smallest picture";
        row.figure = median(large);
        row.floor = median(small);
        // The two sides come from separate blocks and have no per-round pairs, so this is the
        // ratio of the medians. The floor column holds the small picture's tap, and the limit lets
        // the large one take 30 percent longer.
        row.ratio = row.figure / row.floor;
        row.limit = 1.3;
        rows.push_back(row);
    }

    // Zoom and pan: each frame moves the canvas to another zoom and focus.
    engine::ui::ZoomScrollView* scroll = g_DrawLayer->scrollView();
    if (!scroll) {
        rows.push_back(failedRow("a frame of zoom and pan", 3, "no zoom view on the colouring screen"));
    } else {
        // The zoom repeats every 20 rounds and the focus every 35, so the pair repeats only after
        // 140. With 120 rounds, no two measured frames ask for the same view.
        int round = 0;
        const Paired zooming = measurePaired(
            kFrameRounds,
            [&] {
                const float zoom = scroll->getMinZoom() + float(round % 20) * 0.08f;
                const engine::Vec2 focus =
                    stage.regionPoint() + engine::Vec2{float(round % 7) * 9, float(round % 5) * 7};
                ++round;
                return timeOnce([&] {
                    scroll->setZoom(zoom, focus);
                    stage.driver().step(1);
                    finishGl();
                });
            },
            [&] { return floors.bareFrame(); });
        rows.push_back(ratioRow("a frame of zoom and pan", zooming, 3));
        // Leaves the canvas at its smallest zoom and not at that of the last measured frame.
        scroll->setZoom(scroll->getMinZoom());
    }

    // Replay of the long history at the fastest speed.
    DrawManager::getInstance().saveWorkFiles();
    g_ReplayLayer->openOwnWork(kLargestPicture);
    stage.driver().step(40);
    // Without a parent the layer is not in the scene, and without steps there is nothing to
    // replay.
    if (!g_ReplayLayer->getParent() || g_ReplayLayer->model().stepCount() == 0) {
        rows.push_back(failedRow("a frame of replay at 8X", 2, "the replay did not open"));
    } else {
        stage.driver().tap("Button_play");
        // At most five presses, so a label that never reads 8X cannot hang the run; the check
        // after the measurement turns that case into a failed row.
        for (int i = 0; i < 5 && stage.driver().textOf("Text_speed") != std::string("8X"); ++i) {
            stage.driver().tap("Button_addspeed");
            stage.driver().step(2);
        }
        stage.driver().step(5);
        const Paired replay = measurePaired(
            kFrameRounds,
            [&] {
                return timeOnce([&] {
                    stage.driver().step(1);
                    finishGl();
                });
            },
            [&] { return floors.bareFill(); });
        Row row = ratioRow("a frame of replay at 8X", replay, 2);
        if (stage.driver().textOf("Text_speed") != std::string("8X")) {
            row.failed = true;
            row.why = "the replay never reached 8X";
        }
        // Equal numbers here mean that the replay had reached its end by the time measuring
        // stopped.
        row.extra = fmt::format("steps applied while measured: {} of {}",
                                g_ReplayLayer->model().appliedSteps(), g_ReplayLayer->model().stepCount());
        rows.push_back(row);
        stage.driver().tap("Button_back");
        stage.driver().step(40);
    }

    // Opening a downloaded picture to its first frame, against inflating its archive, one upload of
    // its index image and a bare fill.
    const std::string archive = DrawManager::archivePathFor(kSmallestPicture);
    // The stage may have put a copy there already, and copy_file throws on an existing target
    // unless told to overwrite it.
    fs::copy_file(fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (std::string(kSmallestPicture) + ".zip"),
                  stage.driver().dataFolder() / "drawdata" / (std::string(kSmallestPicture) + ".zip"),
                  fs::copy_options::overwrite_existing);
    const int side = DrawManager::getInstance().engine().width();
    std::vector<std::uint32_t> pixels(std::size_t(side) * std::size_t(side), 0xFF000001u);
    // Created once outside the rounds, so that the floor pays for the upload and not for making
    // the texture.
    engine::RefPtr<engine::Texture2D> upload =
        engine::Texture2D::createFromPixels(pixels.data(), side, side, engine::TextureOptions::exact());
    int opened = 0;
    bool openFailed = false;
    const Paired opening = measurePaired(
        kOpenRounds,
        [&] {
            // measurePaired runs the floor first, and only this line advances the counter, so both
            // sides of a round use the same picture: at 0 the floor reads the smallest and this
            // opens the smallest, at 1 both take the largest. Swapping the order of the two calls
            // would pair different pictures.
            const char* picture = opened++ % 2 ? kLargestPicture : kSmallestPicture;
            // The screen opens a picture when it enters; it leaves first, as after the back button.
            g_DrawLayer->removeFromParent();
            stage.driver().step(5);
            const double time = timeOnce([&] {
                g_DrawLayer->openPicture(picture);
                stage.driver().step(1);
                finishGl();
            });
            // One round that ends on another picture fails the row for good, even if later rounds
            // succeed.
            openFailed = openFailed || DrawManager::getInstance().pictureId() != picture;
            return time;
        },
        [&] {
            return timeOnce([&] {
                       auto zip = engine::ZipArchive::open(
                           opened % 2 ? DrawManager::archivePathFor(kLargestPicture) : archive);
                       // The contents are thrown away, as only the time to inflate them matters;
                       // the limit passed for each member is 64 MB.
                       if (zip)
                           for (const std::string& name : zip.value().memberNames())
                               (void)zip.value().readMember(name, std::uintmax_t(64) << 20);
                       upload->updatePixels(pixels.data());
                   }) +
                   floors.bareFill();
        });
    Row openRow = ratioRow("opening a downloaded picture, to its first frame", opening, 3);
    if (openFailed) {
        openRow.failed = true;
        openRow.why = "a picture did not open";
    }
    rows.push_back(openRow);
    return rows;
}

}  // namespace bench
