// Auto-colouring: the pace of the launches, the fading copies, a whole run on the colouring
// screen, and leaving in the middle of one.
#include "DrawJourney.h"
#include "colouring/WorkFiles.h"
#include "ui/AnimationMaskLayer.h"
#include "util/Files.h"

namespace {

using namespace draw_journey;

TEST(AutoColourPace, ExtraLaunchesFollowTheSpeedAndTheRegionsLeft) {
    struct Case {
        int frame, speed;
        std::size_t left;
        int extra;
    };
    // Frames 2 and 12 launch alike while frame 3 launches nothing extra. At speed 2, 400 regions
    // left give 8 extra and 50 give none; at speed 1, 250 give 2 and 100 give none; speed 0 adds
    // nothing even with 1000 left.
    for (const Case& c : {Case{2, 2, 400, 8}, Case{12, 2, 400, 8}, Case{3, 2, 400, 0}, Case{2, 2, 50, 0},
                          Case{2, 1, 250, 2}, Case{2, 1, 100, 0}, Case{2, 0, 1000, 0}}) {
        EXPECT_EQ(AutoColourShow::extraLaunches(c.frame, c.speed, c.left), c.extra)
            << "frame " << c.frame << " speed " << c.speed << " left " << c.left;
    }
    // Speed 3 gives a random number, so only its range can be checked, over several draws.
    for (int i = 0; i < 20; ++i) {
        const int random = AutoColourShow::extraLaunches(2, 3, 10);
        EXPECT_GE(random, 0);
        EXPECT_LE(random, 5);
    }
}

// Each copy loses 40 from 255, so copy 1 has 215 and copy 5 has 55. Copy 7 would be 255 - 280 =
// -25, which wraps in a byte to 231.
TEST(AutoColourPace, CopiesFadeAndManyWrapAround) {
    const int expected[] = {215, 175, 135, 95, 55};
    for (int copy = 1; copy <= 5; ++copy) EXPECT_EQ(AutoColourShow::trailOpacity(copy), expected[copy - 1]);
    EXPECT_EQ(AutoColourShow::trailOpacity(7), 231);
}

class AutoColouring : public DrawLayerJourney {
  protected:
    // Picks regions 1, 8, 15 and so on, all in one colour. Call it after open(), since the colour
    // is read from the palette layer.
    CanvasMap someRegions(std::size_t count) {
        CanvasMap regions;
        const int code =
            AssetManager::getInstance()->getPaletteDataByIndex(g_PalatteLayer->getFirtstColor()).index;
        for (int region = 1; regions.size() < count && region < 2000; region += 7) {
            ColorInfo colour;
            colour.color = code;
            colour.color_additional = kNoOwnColours;
            regions[region] = colour;
        }
        return regions;
    }
};

TEST_F(AutoColouring, IconsColourTheRegionsOneAfterAnotherUnderTheLock) {
    open();
    const CanvasMap wanted = someRegions(6);
    g_DrawLayer->startAutoCanvas(wanted, 0, 1, 5, 0, 1, false);
    ASSERT_TRUE(g_DrawLayer->autoColouring());
    ASSERT_NE(g_AnimationMaskLayer->getParent(), nullptr) << "the screen is locked while it runs";
    driver.step(12);
    driver.saveScreenshot("DrawLayer_autocolour");
    CanvasEngine& engine = DrawManager::getInstance().engine();
    // Six regions end at number 36, which must still be uncoloured after 12 frames.
    EXPECT_NE(engine.canvas()[wanted.rbegin()->first].color, wanted.rbegin()->second.color)
        << "the highest region is launched last";
    ASSERT_TRUE(driver.stepUntil([&] { return !g_DrawLayer->autoColouring(); }, 400));
    driver.step(120);
    for (const auto& [region, colour] : wanted)
        EXPECT_EQ(engine.canvas()[region].color, colour.color) << region;
    EXPECT_TRUE(engine.history().empty()) << "the show records no steps";
}

TEST_F(AutoColouring, LeavingInTheMiddleKeepsEveryColour) {
    open();
    const CanvasMap wanted = someRegions(8);
    g_DrawLayer->startAutoCanvas(wanted, 10, 0, 2, 0, 2, false);
    driver.step(11);
    // The lock would keep the tap from reaching the back button, so it is lifted while the show is
    // still under way.
    if (g_AnimationMaskLayer->getParent()) g_AnimationMaskLayer->unlockUI();
    driver.step(2);
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    ASSERT_EQ(g_DrawLayer->getParent(), nullptr);
    // Read from the file rather than the engine, so this proves that leaving saved all eight
    // regions, whether or not their icons had landed.
    const CanvasMap saved = DrawManager::loadCanvasFromFile(DrawManager::getInstance().paths().canvas);
    for (const auto& [region, colour] : wanted) {
        auto found = saved.find(region);
        ASSERT_NE(found, saved.end()) << region;
        EXPECT_EQ(found->second.color, colour.color) << region;
    }
}

}  // namespace
