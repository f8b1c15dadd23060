// Grading a colouring: which regions count, colour kinds and styles, likeness, unity and the
// grade, and the analysis screen over a work coloured by taps.
#include <gtest/gtest.h>

#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/ColouringJourney.h"
#include "colouring/WorkAnalysis.h"
#include "colouring/screens/EvaluateAndAnalysisLayer.h"
#include "engine/widgets/ListView.h"
#include "net/screens/CoverLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"

namespace {

constexpr int kRed = 101;
constexpr int kBlue = 102;
constexpr int kSunset = 201;  // a two-colour gradient

// The brush goes into colortype; fields not set here keep the defaults of ColorInfo.
ColorInfo colour(int code, int brush = 0) {
    ColorInfo info;
    info.color = code;
    info.colortype = static_cast<std::int16_t>(brush);
    return info;
}

// Supplies a palette of two flat colours and one gradient, each with a description and style tags.
// Tests fill in the regions and the canvas themselves, and may wrap the palette function.
class WorkAnalysisRules : public ::testing::Test {
  protected:
    void SetUp() override {
        CanvasPalette::shared().clear();
        CanvasPalette::shared().set(kRed, {230, 40, 40}, {230, 40, 40});
        CanvasPalette::shared().set(kBlue, {40, 40, 230}, {40, 40, 230});
        CanvasPalette::shared().set(kSunset, {230, 40, 40}, {240, 200, 40});
        // An unknown code returns the untouched default entry, whose index is negative; that is
        // how a code outside the palette is recognised. The colours are read from the shared
        // palette at each call, so it must stay filled while analyse() runs.
        inputs.palette = [](int code) {
            PaletteData entry;
            if (code != kRed && code != kBlue && code != kSunset) return entry;
            entry.index = code;
            const PaletteColor shown = CanvasPalette::shared().colorOf(code);
            entry.color1 = shown.rgb1;
            entry.color2 = shown.rgb2;
            entry.desc = code == kBlue ? "cool" : "warm";
            entry.tags = code == kSunset ? std::vector<std::string>{"sky", "basic"}
                                         : std::vector<std::string>{"basic"};
            return entry;
        };
        // Red and sunset are described as warm and so match the full tendency. No entry is
        // described as soft, so the half tendency never matches in these tests.
        inputs.fullTendency = "warm";
        inputs.halfTendency = "soft";
    }
    void TearDown() override { CanvasPalette::shared().clear(); }

    WorkAnalysis::Inputs inputs;
};

// Regions 2, 3, 4 and 5 are big enough and three of them have a colour, which gives 3 / 4 = 75
// percent. Region 1 is too small, 4 has code -1 and 9 has no pixel count.
TEST_F(WorkAnalysisRules, OnlyBigColouredRegionsCountAndColoursCountOnce) {
    inputs.regionPixels = {{1, 19}, {2, 20}, {3, 100}, {4, 80}, {5, 300}};
    inputs.canvas = {{1, colour(kRed)}, {2, colour(kRed)},    {3, colour(kRed, 2)},
                     {4, colour(-1)},   {5, colour(kSunset)}, {9, colour(kBlue)}};
    const WorkAnalysis::Result result = WorkAnalysis::analyse(inputs);
    EXPECT_EQ(result.regionTotal, 4) << "a region of 19 pixels is too small, one of 20 is not";
    EXPECT_EQ(result.coloured, 3) << "no colour and regions without usage data count nowhere";
    EXPECT_DOUBLE_EQ(result.completion, 75.0);
    EXPECT_EQ(result.flatColours, 1);
    EXPECT_EQ(result.gradientColours, 1);
    EXPECT_EQ(result.brushes, 2);
    ASSERT_EQ(result.colours.size(), 2u) << "one row per colour however many regions use it";
    // Rows go by pixels: sunset has 300, red 20 + 100 = 120. Red's share is taken of all 500
    // counted pixels, the uncoloured region 4 included, which makes 24 percent.
    EXPECT_EQ(result.colours[0].code, kSunset);
    EXPECT_EQ(result.colours[0].pixels, 300);
    EXPECT_EQ(result.colours[1].regions, 2);
    EXPECT_NEAR(result.colours[1].percent, 120 * 100.0 / 500, 1e-4);
    // Two warm colourings over six canvas entries, every entry counted in the divisor.
    EXPECT_NEAR(result.tendency, 2.0 * 3 / 6 * 0.5, 1e-9);
    ASSERT_EQ(result.styles.size(), 2u);
    // Tags are counted per region, not per colour: red twice and sunset once give basic 3, and
    // sunset alone gives sky 1.
    EXPECT_EQ(result.styles[0], (std::pair<std::string, int>{"basic", 3}));
    EXPECT_EQ(result.styles[1].first, "sky");
}

TEST_F(WorkAnalysisRules, CustomColoursAreFlatAndTiesFallAsTheExchangeLeavesThem) {
    // The old function is copied into the capture before the assignment. Reaching it through
    // inputs would make the new function call itself without end.
    inputs.palette = [base = inputs.palette](int code) {
        PaletteData entry = base(code);
        // Only known entries get a tag, so the custom colour adds no fourth style.
        if (entry.index >= 0) entry.tags = {code == kRed ? "a" : code == kBlue ? "b" : "c"};
        return entry;
    };
    // The palette function does not know this code, yet the colour must still count as flat and
    // get its own row.
    constexpr int kCustom = 21701;
    inputs.regionPixels = {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}};
    inputs.canvas = {{1, colour(kRed)},
                     {2, colour(kBlue)},
                     {3, colour(kSunset)},
                     {4, colour(kSunset)},
                     {5, colour(kCustom)}};
    const WorkAnalysis::Result result = WorkAnalysis::analyse(inputs);
    EXPECT_EQ(result.flatColours, 3) << "red, blue and the custom colour";
    EXPECT_EQ(result.gradientColours, 1);
    // a 1, b 1, c 2: c is exchanged into the first place, which sends a behind b.
    ASSERT_EQ(result.styles.size(), 3u);
    EXPECT_EQ(result.styles[0].first, "c");
    EXPECT_EQ(result.styles[1].first, "b");
    EXPECT_EQ(result.styles[2].first, "a");
    ASSERT_EQ(result.colours.size(), 4u);
    // The same exchange by pixels: red 100, blue 100, sunset 200, custom 100. Sunset swaps places
    // with red, which lands behind blue, while custom stays last. A stable sort would keep red
    // before blue and fail here.
    const int rows[] = {kSunset, kBlue, kRed, kCustom};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(result.colours[i].code, rows[i]) << i;
}

// Identical canvas and sample give the full likeness, and a single colour gives full unity. That
// work gets S, while the table below, with 0 as the third argument, reaches only A+ for the same
// completion and unity.
TEST_F(WorkAnalysisRules, LikenessUnityAndGrade) {
    inputs.regionPixels = {{1, 100}, {2, 100}};
    inputs.canvas = {{1, colour(kRed)}, {2, colour(kRed)}};
    inputs.sample = inputs.canvas;
    WorkAnalysis::Result same = WorkAnalysis::analyse(inputs);
    EXPECT_DOUBLE_EQ(same.likeness, 1.0);
    EXPECT_DOUBLE_EQ(same.unity, 1.0);
    EXPECT_EQ(same.grade, "S");
    EXPECT_EQ(WorkAnalysis::likenessMessage(same.likeness), 81);

    // Against a sample that lacks the regions, the colours meet code -1 and the likeness is low.
    inputs.sample.clear();
    inputs.canvas = {{1, colour(kRed)}, {2, colour(kBlue)}};
    const WorkAnalysis::Result apart = WorkAnalysis::analyse(inputs);
    EXPECT_LT(apart.likeness, 0.7);
    EXPECT_EQ(WorkAnalysis::likenessMessage(apart.likeness), 0) << "too unlike to be mentioned";
    EXPECT_GT(apart.spread, 90);
    EXPECT_LT(apart.unity, 0.5);

    struct Case {
        double completion;
        double unity;
        const char* grade;
    };
    // Both values count. At completion 80 a unity of 0.8 gives B and 0.7 gives C+; at unity 0.7 a
    // completion of 100 gives A and 70 gives C.
    const Case grades[] = {{100, 1, "A+"},  {100, 0.7, "A"}, {100, 0.5, "B+"}, {80, 0.8, "B"},
                           {80, 0.7, "C+"}, {70, 0.7, "C"},  {60, 0.6, "D+"},  {10, 0.1, "D"}};
    for (const Case& c : grades)
        EXPECT_EQ(WorkAnalysis::gradeFor(c.completion, c.unity, 0), c.grade) << c.grade;
    // 45 still belongs to the lower band and 46 opens the next, so the bound is inclusive.
    EXPECT_EQ(WorkAnalysis::unityMessage(45), 76);
    EXPECT_EQ(WorkAnalysis::unityMessage(46), 77);
    EXPECT_EQ(WorkAnalysis::unityMessage(121), 80);
}

// No regions, canvas or sample are set, so every share would have 0 as its divisor. A NaN would
// fail these comparisons too, as it equals nothing. Unity is 1 here, not 0.
TEST_F(WorkAnalysisRules, NothingToCountGivesZerosNotDivisionsByZero) {
    const WorkAnalysis::Result empty = WorkAnalysis::analyse(inputs);
    EXPECT_EQ(empty.completion, 0);
    EXPECT_EQ(empty.tendency, 0);
    EXPECT_EQ(empty.likeness, 0);
    EXPECT_EQ(empty.brightness, 0);
    EXPECT_EQ(empty.unity, 1);
}

// Runs the whole path in the game: open a picture, colour it by taps, then put the analysis layer
// over it and compare its widgets with its own result.
TEST(WorkAnalysisScreen, ShowsTheGradingOfAWorkColouredByTaps) {
    testing_support::GameDriver driver{640, 1136};
    ASSERT_TRUE(driver.startGame()) << driver.error();
    CanvasShaders::shared().onContextLost();
    // The draw layer appears only after some steps of the game, and everything below reaches the
    // picture through it.
    ASSERT_TRUE(driver.stepUntil([] { return g_DrawLayer != nullptr; }, 200));
    if (!colouringjourney::copyPicture(driver)) GTEST_FAIL() << "no packed picture";
    driver.step(160);
    if (g_CoverLayer) g_CoverLayer->removeFromParent();
    ASSERT_TRUE(g_DrawLayer->openPicture(colouringjourney::kPicture));
    driver.step(40);
    // The layer is created after these taps so that it grades the coloured work. Five taps must
    // give five counted regions, so each has to hit a different one that is big enough.
    colouringjourney::colourByTaps(driver, 5);

    EvaluateAndAnalysisLayer* analysis = EvaluateAndAnalysisLayer::create();
    g_BaseScene->addChild(analysis);
    driver.step(40);
    const WorkAnalysis::Result& shown = analysis->result();
    EXPECT_GT(shown.regionTotal, 5) << "the usage table of the picture's archive gives the regions";
    EXPECT_EQ(shown.coloured, 5);
    EXPECT_EQ(driver.textOf("Text_finishpercent2"), "(5/" + std::to_string(shown.regionTotal) + ")");
    EXPECT_EQ(driver.textOf("Text_level"), shown.grade);
    // The list must hold one row per colour, not one per region.
    auto* rows = analysis->findAs<engine::ui::ListView>("ListView_1");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getItems().size(), shown.colours.size());
    driver.saveScreenshot("EvaluateAndAnalysisLayer");
    analysis->removeFromParent();
}

}  // namespace
