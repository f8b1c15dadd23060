/*
 * Checks the colouring engine on a small picture whose regions are known pixel by pixel. A touch
 * is turned into a region, the region into steps, and the steps go to the history; single fills
 * show on the canvas at once, while group fills wait in a queue that is played frame by frame.
 * Undo works back from the history, or makes inverse steps when online. Recording hooks take the
 * place of the screen, so a test can set the screen's state and read the saves, flashes and
 * messages the engine asked for.
 */
#include <gtest/gtest.h>

#include "colouring/ColourFixtures.h"

#include <functional>
#include <string>

#include "colouring/CanvasEngine.h"
#include "colouring/CanvasPalette.h"
#include "colouring/RecentColours.h"

namespace {

using colourfixtures::code;

// Three regions in vertical bands with two-pixel lines between them:
// x 0-8 region 1, 11-19 region 2, 22-29 region 3; regions 1 and 3 form a group.
constexpr int kWidth = 30;
// The bands are the same in every row, so the tests can touch at row 5 and vary only x.
constexpr int kHeight = 10;

// Gives -1 on the line pixels: x 9, 10, 20 and 21.
int bandAt(int x) {
    if (x <= 8) return 1;
    if (x >= 11 && x <= 19) return 2;
    if (x >= 22) return 3;
    return -1;
}

// A pixel holds its region number in the low bits under a full alpha byte, so region 3 is
// 0xFF000003. Line pixels stay 0, which the engine reads as no region.
std::vector<std::uint32_t> bandImage() {
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            const int region = bandAt(x);
            if (region >= 0) pixels[row * kWidth + x] = 0xFF000000u | std::uint32_t(region);
        }
    }
    return pixels;
}

// screen and autoSaveOn are inputs that tests set; the other fields collect the engine's calls in
// order.
struct RecordingHooks : DrawHooks {
    ScreenFillState screen;
    bool autoSaveOn = false;
    std::vector<bool> saves;
    std::vector<CanvasMap> flashes;
    std::vector<ColorInfo> recent;
    int photoModeOpened = 0;
    std::vector<int> messages;

    ScreenFillState screenState() const override { return screen; }
    void openPhotoMode() override { ++photoModeOpened; }
    void showMessage(int id) override { messages.push_back(id); }
    // Uses the real list code, so the limit and the handling of repeats are tested along with the
    // engine's calls.
    void colourUsed(const ColorInfo& colour) override { RecentColours::add(recent, colour); }
    void flash(const CanvasMap& regions, float time) override {
        EXPECT_FLOAT_EQ(time, 2.0f);
        flashes.push_back(regions);
    }
    bool autoSaveEnabled() const override { return autoSaveOn; }
    void autoSave(bool sync) override { saves.push_back(sync); }
};

class CanvasEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.setIndexImage(kWidth, kHeight, bandImage());
        // Region 2 belongs to no group. The key 5 is not a region of this picture; only the member
        // list matters to the tests.
        engine.groups()[5] = {1, 3};
        engine.setRegionCount(4);
        engine.setHooks(&hooks);
    }

    // Returns what the engine returns: 1 when the touch filled something, 0 when it did nothing.
    // The steps are thrown away; tests that need them call drawOnPixel themselves.
    int tap(int x, const ColorInfo& colour, DrawMode mode = DrawMode::Single) {
        DrawActionList out;
        return engine.drawOnPixel(x, 5, colour, mode, out);
    }
    // Indexing adds a region that is missing from the canvas, so use find where its absence
    // matters.
    int colourOf(int region) { return engine.canvas()[region].color; }

    CanvasEngine engine;
    RecordingHooks hooks;
};

TEST_F(CanvasEngineTest, FindsRegionsFromBottomLeftOrigin) {
    std::vector<std::uint32_t> pixels(4 * 2, 0);
    pixels[0] = 0xFF000007u;  // top-left pixel of the image
    engine.setIndexImage(4, 2, pixels);
    // The image is stored from the top row down, but y counts from the bottom: in a picture two
    // rows high, y 1 is the first stored row.
    EXPECT_EQ(engine.getIndex(0, 1), 7);
    EXPECT_EQ(engine.getIndex(0, 0), -1);
    // Coordinates just outside the left, right and upper edges give no region instead of reading a
    // neighbouring row.
    EXPECT_EQ(engine.getIndex(-1, 1), -1);
    EXPECT_EQ(engine.getIndex(4, 1), -1);
    EXPECT_EQ(engine.getIndex(0, 2), -1);
}

TEST_F(CanvasEngineTest, TouchOnLinePrefersUncolouredNeighbour) {
    // At x 10 the search looks right first (region 2) and left later (region 1).
    ASSERT_EQ(tap(15, code(101)), 1);
    // Region 2 is found first on the right but is already coloured, so the search goes on and
    // fills the uncoloured region 1 on the left.
    ASSERT_EQ(tap(10, code(102)), 1);
    EXPECT_EQ(colourOf(1), 102);
    EXPECT_EQ(colourOf(2), 101);
    // With both coloured, the first direction wins.
    ASSERT_EQ(tap(10, code(103)), 1);
    EXPECT_EQ(colourOf(2), 103);
    // No region within reach, and outside the picture: nothing.
    std::vector<std::uint32_t> empty(kWidth * kHeight, 0);
    engine.setIndexImage(kWidth, kHeight, empty);
    EXPECT_EQ(tap(10, code(101)), 0);
    DrawActionList out;
    EXPECT_EQ(engine.drawOnPixel(3, -1, code(101), DrawMode::Single, out), 0);
}

// Fill and undo sequences: each row runs its operations and checks the colours
// of regions 1 to 3 and the history size afterwards.
TEST_F(CanvasEngineTest, FillAndUndoSequences) {
    struct Op {
        char kind;  // 't' tap, 'g' group tap, 's' slide, 'u' undo, 'p' play the fill queue out
        int x;
        int value;
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        // -1 stands for a region without a colour, whether it is missing from the canvas or was
        // undone.
        std::array<int, 3> colours;
        std::size_t history;
    };
    // The history column counts steps, not touches: a group fill of regions 1 and 3 adds two. In
    // the row with two group fills it reaches four, and one undo takes back the later two. Where
    // region 3 already has 101, the group fill records region 1 alone, so undo leaves region 3
    // coloured.
    const Case cases[] = {
        {"tap", {{'t', 3, 101}}, {101, -1, -1}, 1},
        {"same colour twice records once", {{'t', 3, 101}, {'t', 3, 101}}, {101, -1, -1}, 1},
        {"undo a tap", {{'t', 3, 101}, {'t', 3, 102}, {'u', 0, 0}}, {101, -1, -1}, 1},
        {"undo to empty", {{'t', 3, 101}, {'u', 0, 0}, {'u', 0, 0}}, {-1, -1, -1}, 0},
        {"group fill plays through the queue", {{'g', 3, 101}, {'p', 0, 0}}, {101, -1, 101}, 2},
        {"undo takes back one group of two in a row",
         {{'g', 3, 101}, {'p', 0, 0}, {'g', 25, 102}, {'p', 0, 0}, {'u', 0, 0}},
         {101, -1, 101},
         2},
        {"undo of a group not yet shown", {{'g', 3, 101}, {'u', 0, 0}}, {-1, -1, -1}, 0},
        {"group then tap then undo",
         {{'g', 3, 101}, {'p', 0, 0}, {'t', 15, 103}, {'u', 0, 0}},
         {101, -1, 101},
         2},
        {"group of unchanged members records nothing",
         {{'g', 3, 101}, {'p', 0, 0}, {'g', 25, 101}},
         {101, -1, 101},
         2},
        {"group skips members already coloured alike",
         {{'t', 25, 101}, {'g', 3, 101}, {'p', 0, 0}, {'u', 0, 0}},
         {-1, -1, 101},
         1},
        {"slide fills and skips equal colours",
         {{'s', 3, 101}, {'s', 3, 101}, {'s', 15, 101}},
         {101, 101, -1},
         2},
        {"slide does not search around lines", {{'s', 10, 101}}, {-1, -1, -1}, 0},
    };
    for (const auto& c : cases) {
        // The rows share one engine; without a new picture the history sizes would add up from row
        // to row.
        engine.startPicture();
        engine.groups()[5] = {1, 3};
        for (const auto& op : c.ops) {
            DrawActionList out;
            switch (op.kind) {
                case 't':
                    engine.drawOnPixel(op.x, 5, code(op.value), DrawMode::Single, out);
                    break;
                case 'g':
                    engine.drawOnPixel(op.x, 5, code(op.value), DrawMode::Group, out);
                    break;
                case 's':
                    engine.drawOnPixel(op.x, 5, code(op.value), DrawMode::Slide, out);
                    break;
                case 'u':
                    engine.undo(out);
                    break;
                // Group steps reach the canvas only as the queue is played, so the colours are
                // checked after it has run empty. The row that undoes before playing shows that
                // undo also drops the waiting steps.
                case 'p':
                    while (!engine.fillQueue().empty()) engine.playFillQueue();
                    break;
            }
        }
        for (int region = 1; region <= 3; ++region) {
            // Looks the region up without indexing, so the check does not add entries to the
            // canvas.
            auto found = engine.canvas().find(region);
            const int shown = found == engine.canvas().end() ? -1 : found->second.color;
            EXPECT_EQ(shown, c.colours[std::size_t(region - 1)]) << c.name << ", region " << region;
        }
        EXPECT_EQ(engine.history().size(), c.history) << c.name;
    }
}

TEST_F(CanvasEngineTest, GroupStepsAreRecordedAtOnceAndShownLastFirst) {
    DrawActionList out;
    ASSERT_EQ(engine.drawOnPixel(3, 5, code(101), DrawMode::Group, out), 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].index, 1);
    EXPECT_EQ(out[1].index, 3);
    EXPECT_EQ(out[0].group, 1);
    EXPECT_EQ(out[1].step, 1);
    EXPECT_EQ(engine.history().size(), 2u);
    // Both steps are in the history already, but the canvas does not show region 1 until its step
    // is played.
    EXPECT_FALSE(engine.canvas().count(1) && engine.canvas()[1].color == 101);

    std::vector<int> sent;
    // Each call plays one step here and returns true once the queue is empty: region 3 goes first
    // with region 1 still waiting, then region 1 ends it.
    EXPECT_FALSE(engine.playFillQueue([&](const DrawActionInfo& step) { sent.push_back(step.index); }));
    EXPECT_EQ(colourOf(3), 101);
    EXPECT_TRUE(engine.playFillQueue([&](const DrawActionInfo& step) { sent.push_back(step.index); }));
    EXPECT_EQ(sent, (std::vector<int>{3, 1}));
    EXPECT_EQ(colourOf(1), 101);
}

// The history holds regions 1, 3, 1, 3 with nothing but the steps themselves to tell the two fills
// apart. A new engine must still undo exactly two steps at a time.
TEST_F(CanvasEngineTest, UndoDelimitsGroupsAfterReload) {
    DrawActionList out;
    engine.drawOnPixel(3, 5, code(101), DrawMode::Group, out);
    engine.drawOnPixel(25, 5, code(102), DrawMode::Group, out);
    // Applies the waiting steps at once, so that the canvas copied below already shows the second
    // fill.
    engine.flushFillQueue();
    // A reload keeps only the history and the canvas.
    const DrawActionList history = engine.history();
    const CanvasMap canvas = engine.canvas();
    CanvasEngine reloaded;
    reloaded.setIndexImage(kWidth, kHeight, bandImage());
    reloaded.groups()[5] = {1, 3};
    reloaded.history() = history;
    reloaded.canvas() = canvas;
    ASSERT_EQ(reloaded.undo(out), 1);
    EXPECT_EQ(reloaded.history().size(), 2u);
    EXPECT_EQ(reloaded.canvas()[1].color, 101);
    EXPECT_EQ(reloaded.canvas()[3].color, 101);
    ASSERT_EQ(reloaded.undo(out), 1);
    EXPECT_TRUE(reloaded.history().empty());
    EXPECT_EQ(reloaded.canvas()[1].color, -1);
    // With an empty history undo returns 0 and changes nothing.
    EXPECT_EQ(reloaded.undo(out), 0);
}

// Online, undo takes nothing out of the history. The tap, its inverse and the inverse of that
// inverse make three steps, and region 1 goes from 101 to uncoloured and back to 101.
TEST_F(CanvasEngineTest, OnlineUndoMakesInverseStepsAndUndoesItself) {
    engine.setOnline(true);
    DrawActionList out;
    engine.drawOnPixel(3, 5, code(101), DrawMode::Single, out);
    out.clear();
    ASSERT_EQ(engine.undo(out), 1);
    ASSERT_EQ(out.size(), 1u);
    // Region 1 had no colour before the tap, so the inverse step carries -1.
    EXPECT_EQ(out[0].newcolor.color, -1);
    EXPECT_EQ(out[0].step, 1);
    EXPECT_EQ(colourOf(1), 101);  // the screen applies and sends it
    // undo only hands out the step; until it is run here the canvas keeps 101.
    engine.runDrawAction(out[0]);
    out.clear();
    ASSERT_EQ(engine.undo(out), 1);
    engine.runDrawAction(out[0]);
    EXPECT_EQ(colourOf(1), 101);
    EXPECT_EQ(engine.history().size(), 3u);
    engine.setOnline(false);
}

TEST_F(CanvasEngineTest, BrushAndBrightnessNeedABaseColour) {
    engine.combineMode = false;
    engine.colorChangeMode = ColorChangeMode::Brush;
    tap(3, code(0, 4));
    // A brush cannot stand on an uncoloured region, so the engine fills in a base colour of its
    // own, 701, and flashes the region with 124.
    EXPECT_EQ(engine.canvas()[1].color, 701);
    EXPECT_EQ(engine.canvas()[1].colortype, 4);
    ASSERT_EQ(hooks.flashes.size(), 1u);
    EXPECT_EQ(hooks.flashes[0][1].color, 124);

    engine.colorChangeMode = ColorChangeMode::Colour;
    tap(15, code(102, 0, 3));  // a coloured region keeps its code under a brush
    engine.colorChangeMode = ColorChangeMode::Brush;
    // The code 999 passed with the brush is ignored because region 2 has a colour already, and for
    // the same reason no second flash follows.
    tap(15, code(999, 2));
    EXPECT_EQ(engine.canvas()[2].color, 102);
    EXPECT_EQ(engine.canvas()[2].colortype, 2);
    EXPECT_EQ(hooks.flashes.size(), 1u);

    // Brightness steps stay within -8 to 8.
    engine.colorChangeMode = ColorChangeMode::Brightness;
    // The 12 asked for is held at the upper limit of 8, and the colour code 0 passed with it does
    // not replace 102.
    tap(15, code(0, 0, 12));
    EXPECT_EQ(engine.canvas()[2].bright, 8);
    EXPECT_EQ(engine.canvas()[2].color, 102);
    // Colour mode resets the brightness but keeps the brush.
    engine.colorChangeMode = ColorChangeMode::Colour;
    // The brush 9 and brightness 5 passed along are not taken over.
    tap(15, code(103, 9, 5));
    EXPECT_EQ(engine.canvas()[2].bright, 0);
    EXPECT_EQ(engine.canvas()[2].colortype, 2);
    EXPECT_EQ(engine.canvas()[2].color, 103);
}

TEST_F(CanvasEngineTest, HollowRegionsAndPhotoMode) {
    // Code 99 marks a region as hollow.
    engine.canvas()[1] = code(99);
    hooks.screen.onStage = true;
    EXPECT_EQ(tap(3, code(101)), 0);  // hollow outside photo mode
    hooks.screen.photoMode = true;
    EXPECT_EQ(tap(3, code(101)), 1);
    EXPECT_EQ(colourOf(1), 101);
    // A group fill skips hollow members.
    engine.canvas()[3] = code(99);
    DrawActionList out;
    // Photo mode is still on, yet region 3 is left out: it lets the touched region be filled while
    // hollow, not the other members of its group.
    engine.drawOnPixel(3, 5, code(102), DrawMode::Group, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].index, 1);

    // Always-hollow regions: restore touch refuses with a message, and a touch
    // near another region does nothing.
    engine.setTransparentIndexes({2});
    hooks.screen.restoreTouch = true;
    // Region 2 has neighbours within reach of x 15, so the touch is dropped without opening photo
    // mode.
    EXPECT_EQ(tap(15, code(101)), 0);
    EXPECT_EQ(hooks.photoModeOpened, 0);
    // Now the whole picture is region 2, so no other region can be near the touch and photo mode
    // opens.
    std::vector<std::uint32_t> lonely(kWidth * kHeight, 0xFF000002u);
    engine.setIndexImage(kWidth, kHeight, lonely);
    EXPECT_EQ(tap(15, code(101)), 0);
    EXPECT_EQ(hooks.photoModeOpened, 1);
    // Checked after both touches, so the message came once in all.
    EXPECT_EQ(hooks.messages, (std::vector<int>{1641}));
}

TEST_F(CanvasEngineTest, AutoSaveCountsTapsAndSlidesOnOneCounter) {
    hooks.autoSaveOn = true;
    // The colours alternate because touching a region with the colour it already has records
    // nothing.
    for (int i = 0; i < 19; ++i) tap(3, code(101 + i % 2));
    EXPECT_TRUE(hooks.saves.empty());
    tap(3, code(105));
    ASSERT_EQ(hooks.saves.size(), 1u);
    // The 20th tap saves, with syncing.
    EXPECT_TRUE(hooks.saves[0]);
    // 180 slides take the counter to 200: a slide save, without syncing.
    for (int i = 0; i < 180; ++i) tap(3 + (i % 2) * 12, code(101 + i % 3), DrawMode::Slide);
    // Each slide fills: a region comes round after two slides but a colour only after three. The
    // counter passes 40, 60 and so on without a save, since slides wait for 200.
    ASSERT_EQ(hooks.saves.size(), 2u);
    EXPECT_FALSE(hooks.saves[1]);
    // Online taps do not count.
    engine.setOnline(true);
    for (int i = 0; i < 40; ++i) tap(3, code(101));
    EXPECT_EQ(hooks.saves.size(), 2u);
}

TEST_F(CanvasEngineTest, RecentColoursKeepNineDistinct) {
    for (int i = 0; i < 12; ++i) tap(3, code(101 + i));
    tap(3, code(105));
    // Twelve taps leave 104 to 112. Using 105 again moves it to the end instead of adding a tenth
    // entry, so 104 stays in front.
    ASSERT_EQ(hooks.recent.size(), 9u);
    EXPECT_EQ(hooks.recent.back().color, 105);
    EXPECT_EQ(hooks.recent.front().color, 104);
    tap(3, code(106), DrawMode::Slide);
    // Slides do not touch the list, or 106 would now be last.
    EXPECT_EQ(hooks.recent.back().color, 105);
}

TEST_F(CanvasEngineTest, LineColourAndFullscreenBrush) {
    engine.setLineColor(101);
    engine.setLineColor(101);
    // Setting the same line colour again records nothing.
    EXPECT_EQ(engine.history().size(), 1u);
    // The line colour lives in the canvas under the key 2048, beside the regions, and so takes
    // part in undo and brushes.
    EXPECT_EQ(engine.canvas()[2048].color, 101);
    tap(3, code(102));
    engine.applyFullscreenBrush(6);
    EXPECT_EQ(engine.canvas()[1].colortype, 6);
    EXPECT_EQ(engine.canvas()[2048].colortype, 6);
    // The line colour and the tap made two steps; the brush adds one for each of the two coloured
    // entries. Reverting takes those two out again.
    EXPECT_EQ(engine.history().size(), 4u);
    engine.revertFullscreenBrush();
    EXPECT_EQ(engine.canvas()[1].colortype, 0);
    EXPECT_EQ(engine.history().size(), 2u);
}

TEST_F(CanvasEngineTest, AutoDrawCyclesAPalettePage) {
    // The palette is shared by the whole process, so it is emptied before and after; leftover
    // colours would change which codes the page holds.
    CanvasPalette::shared().clear();
    CanvasPalette::shared().set(301, {1, 1, 1}, {1, 1, 1});
    CanvasPalette::shared().set(302, {2, 2, 2}, {2, 2, 2});
    // No colour is set for page 4, so nothing is drawn.
    EXPECT_FALSE(engine.autoDraw(4, 0));
    ASSERT_TRUE(engine.autoDraw(3, 2));
    // Four regions, numbered from 0, take the two colours of page 3 in turn: 301, 302, 301, 302.
    EXPECT_EQ(engine.history().size(), 4u);
    EXPECT_EQ(engine.canvas()[0].color, 301);
    EXPECT_EQ(engine.canvas()[3].color, 302);
    EXPECT_EQ(engine.canvas()[3].colortype, 2);
    CanvasPalette::shared().clear();
}

TEST_F(CanvasEngineTest, HistoryLimitCompactsToOneStepPerRegion) {
    DrawActionInfo step;
    step.index = 1;
    engine.history().assign(CanvasEngine::kHistoryLimit - 1, step);
    EXPECT_EQ(engine.checkHistoryLimit(), HistoryLimit::Fine);
    // This step brings the history to the limit itself, which is where compacting begins.
    engine.history().push_back(step);
    engine.canvas()[1] = code(101);
    engine.canvas()[3] = code(102);
    EXPECT_EQ(engine.checkHistoryLimit(), HistoryLimit::Compacted);
    // The old steps were all for region 1, yet region 3 gets one too: the new history is built
    // from the canvas, not from the old steps.
    EXPECT_EQ(engine.history().size(), 2u);
    // Tells whether the size crossed 9000 between two counts, so the warning comes once and not on
    // each later step.
    EXPECT_TRUE(CanvasEngine::passedHistoryWarning(8999, 9000));
    EXPECT_FALSE(CanvasEngine::passedHistoryWarning(9000, 9001));
}

// The scale falls with the distance to the nearest pixel off the region: 3.0 beside a line, 2.5 at
// four pixels, 1.0 when none is found.
TEST_F(CanvasEngineTest, ZoomScaleGrowsWithFineDetail) {
    // Region 1 is 9 pixels wide: 4 pixels from its edge, a 5-pixel square reaches off it.
    EXPECT_FLOAT_EQ(engine.GetZoomScale(8, 5), 3.0f);  // the line is one pixel away
    EXPECT_FLOAT_EQ(engine.GetZoomScale(5, 5), 2.5f);  // i = 4 reaches x 9
    std::vector<std::uint32_t> full(kWidth * kHeight, 0xFF000001u);
    engine.setIndexImage(kWidth, kHeight, full);
    EXPECT_FLOAT_EQ(engine.GetZoomScale(15, 5), 1.0f);  // reaches the image's edge at 6
    // At 40 by 40 a search of 14 pixels from the middle covers 6 to 34 and stays inside the image.
    engine.setIndexImage(40, 40, std::vector<std::uint32_t>(1600, 0xFF000001u));
    EXPECT_FLOAT_EQ(engine.GetZoomScale(20, 20), 1.0f);  // nothing found within 14
}

TEST_F(CanvasEngineTest, FillQueueSpreadsBigGroups) {
    FillQueue queue;
    DrawActionList steps(240);
    queue.push(steps);
    // 240 steps at 4 per frame take the 60 frames counted below.
    EXPECT_EQ(queue.stepsPerFrame(), 4);
    int frames = 0;
    while (!queue.empty()) {
        queue.playFrame([](const DrawActionInfo&) {});
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    queue.setFramesPerStep(FillQueue::kOnlineFramesPerStep);
    queue.push(DrawActionList(2));
    EXPECT_EQ(queue.stepsPerFrame(), 1);
    int applied = 0;
    for (int i = 0; i < 9; ++i) queue.playFrame([&](const DrawActionInfo&) { ++applied; });
    // Nine frames at the online pace apply just one of the two steps, so one is still waiting when
    // clear empties the queue.
    EXPECT_EQ(applied, 1);
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

}  // namespace
