// The reward pop-up's timing and taps: taps are ignored while it springs, the small level text
// closes by itself, a level-up waits for a tap, and the colour-egg callback runs once after closing.
#include <gtest/gtest.h>

#include "shell/ShellJourney.h"
#include "ui/PopupLayer.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using testing_support::GameDriver;

// Turns seconds into the frame counts that driver.step() takes: half a second is 30 frames, two
// seconds are 120.
constexpr int kFramesPerSecond = 60;

class PopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        driver.step(kStartFrames);
        ASSERT_NE(g_PopupLayer, nullptr);
    }

    // Attaches the layer and runs one frame before starting it, so each pop-up starts on a layer
    // that is already in the scene. The value is the number a level-up shows as its gold.
    void start(PopupType type, const std::string& text, int value) {
        g_PopupLayer->attachUnlessAttached(100);
        driver.step();
        g_PopupLayer->startPopupLayer(static_cast<int>(type), text, value, 0);
    }

    bool attached() const { return g_PopupLayer->getParent() == g_BaseScene; }

    GameDriver driver;
};

TEST_F(PopupTest, LevelTextIgnoresEarlyTapsAndClosesByItself) {
    start(PopupType::LevelText, "Sketcher 2", 0);
    EXPECT_EQ(driver.textOf("Text_level_small"), "Sketcher 2");
    // After 30 frames the pop-up must still be springing, otherwise the tap below would test a
    // different state.
    driver.step(kFramesPerSecond / 2);
    ASSERT_EQ(g_PopupLayer->state(), PopupState::Springing);
    ASSERT_TRUE(driver.tap("Button_bg"));
    driver.step(10);
    EXPECT_TRUE(attached()) << "a tap while it springs does nothing";
    driver.step(kFramesPerSecond);
    // Shown, not Closing, about 70 frames after the tap: the early tap was dropped and not kept
    // for later.
    EXPECT_EQ(g_PopupLayer->state(), PopupState::Shown);
    driver.saveScreenshot("PopupLayer_level");
    // No further tap follows. The text has these 120 frames and at most 60 more to leave by
    // itself.
    driver.step(2 * kFramesPerSecond);
    ASSERT_TRUE(driver.stepUntil([&] { return !attached(); }, kFramesPerSecond));
}

TEST_F(PopupTest, LevelUpStaysUntilTapped) {
    start(PopupType::LevelUp, "Sketcher 3", 20);
    EXPECT_EQ(g_PopupLayer->getTextHelper("title", g_PopupLayer->findInUI("Image_big")), getMessage(640));
    EXPECT_EQ(driver.textOf("Text_gold"), "20");
    // 360 frames is longer than the whole time the level text above gets to appear and close, so a
    // level-up that closed on a similar timer would be caught.
    driver.step(6 * kFramesPerSecond);
    ASSERT_TRUE(attached()) << "a level-up waits for the user";
    EXPECT_EQ(g_PopupLayer->state(), PopupState::Shown);
    driver.saveScreenshot("PopupLayer_levelUp");
    ASSERT_TRUE(driver.tap("Button_bg"));
    // The tap changes the state at once, but the layer stays attached until the close animation
    // ends, hence the wait below.
    EXPECT_EQ(g_PopupLayer->state(), PopupState::Closing);
    ASSERT_TRUE(driver.stepUntil([&] { return !attached(); }, kFramesPerSecond));
}

TEST_F(PopupTest, ColourEggCallbackRunsOnceAfterTheCloseAndIsNotKept) {
    start(PopupType::ColourEgg, "", 0);
    int runs = 0;
    g_PopupLayer->setOkCallBack([&runs] { ++runs; });
    driver.step(kFramesPerSecond);
    // Checked before the tap because a tap during the spring would be ignored and the callback
    // would not run.
    ASSERT_EQ(g_PopupLayer->state(), PopupState::Shown);
    driver.saveScreenshot("PopupLayer_colourEgg");
    ASSERT_TRUE(driver.tap("Button_stop"));
    EXPECT_EQ(runs, 0) << "the callback waits for the close animation";
    ASSERT_TRUE(driver.stepUntil([&] { return !attached(); }, kFramesPerSecond));
    EXPECT_EQ(runs, 1);
    // Another second after the detach would reveal a late second run.
    driver.step(kFramesPerSecond);
    EXPECT_EQ(runs, 1);

    // No setOkCallBack this time: if the layer had kept the earlier callback, closing this notice
    // would raise runs to 2.
    start(PopupType::TwoLines, "", 0);
    driver.step(2 * kFramesPerSecond);
    ASSERT_TRUE(driver.tap("Button_ok"));
    ASSERT_TRUE(driver.stepUntil([&] { return !attached(); }, kFramesPerSecond));
    EXPECT_EQ(runs, 1) << "a later notice starts without the old callback";
}

}  // namespace
