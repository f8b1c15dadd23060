/*
 * Plays made-up histories through a replay model that is wired to a real canvas engine, so both
 * the model's counters and the resulting colours can be checked. The model does not touch the
 * canvas itself: it calls one function to run a step and another to reverse it. A history is
 * opened first; then either time is fed in by advance while playing, or steps are taken by hand in
 * both directions.
 */
#include <gtest/gtest.h>

#include "colouring/CanvasEngine.h"
#include "colouring/ColourFixtures.h"
#include "colouring/ReplayModel.h"

namespace {

using colourfixtures::code;

class ReplayModelTest : public ::testing::Test {
  protected:
    // Both functions reach the engine through the fixture, which is why the engine is declared
    // before the replay and outlives it.
    ReplayModelTest()
        : replay([this](const DrawActionInfo& step) { engine.runDrawAction(step); },
                 [this](const DrawActionInfo& step) { engine.reverseDrawAction(step); }) {}

    // Step i paints region i % 4 with colour 100 + i. Its old colour is what step i - 4 left
    // there, or none for the first four, so reversing step 4 turns region 0 from 104 back to 100.
    static DrawActionList history(int count) {
        DrawActionList steps;
        for (int i = 0; i < count; ++i) {
            DrawActionInfo step;
            step.index = i % 4;
            step.step = std::int16_t(i);
            step.oldcolor = i < 4 ? ColorInfo{} : code(100 + i - 4);
            step.newcolor = code(100 + i);
            steps.push_back(step);
        }
        return steps;
    }

    CanvasEngine engine;
    ReplayModel replay;
};

TEST_F(ReplayModelTest, PlaysOneStepAtATimeAndFinishesOnTheLast) {
    replay.open(history(10));
    EXPECT_EQ(replay.stepText(), "0/10");
    replay.play();
    int frames = 0;
    int ran = 0;
    // The frame limit ends the loop if the replay never finishes.
    while (replay.isPlaying() && frames < 1000) {
        if (replay.advance(1.0f / 60)) ++ran;
        ++frames;
    }
    // Eight frames make 0.133 s, short of 1/7 s or 0.143; the ninth makes 0.150. The surplus is
    // not carried over, or ten steps would take fewer than 90 frames.
    EXPECT_EQ(ran, 10);
    EXPECT_EQ(frames, 90);  // each step waits for more than 1/7 s: nine frames
    EXPECT_EQ(replay.stepText(), "10/10");
    EXPECT_FLOAT_EQ(replay.barWidth(), 520);
    EXPECT_FLOAT_EQ(replay.markerX(), 580);
    EXPECT_TRUE(replay.isFinished());
    // Region 1 was last painted by step 9, hence 109.
    EXPECT_EQ(engine.canvas()[1].color, 109);

    bool restarted = false;
    // Playing a finished replay starts it over, and the callback is where the canvas gets emptied
    // for the new run.
    replay.play([&] {
        restarted = true;
        engine.canvas().clear();
    });
    EXPECT_TRUE(restarted);
    EXPECT_EQ(replay.stepText(), "0/10");
    EXPECT_TRUE(replay.isPlaying());
}

TEST_F(ReplayModelTest, SpeedsDoubleFromLevelToLevel) {
    std::vector<float> speeds;
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) replay.speedUp();
    EXPECT_FALSE(replay.canSpeedUp());
    replay.speedUp();
    EXPECT_EQ(replay.speedLevel(), 4);
    // Collects levels 4, 3 and 2 on the way down and ends at level 1, where one more slowDown
    // changes nothing.
    for (int i = 0; i < 3; ++i) {
        speeds.push_back(replay.speed());
        labels.push_back(replay.speedLabel());
        replay.slowDown();
    }
    replay.slowDown();
    EXPECT_EQ(replay.speedLevel(), 1);
    EXPECT_EQ(speeds, (std::vector<float>{56, 28, 14}));
    EXPECT_EQ(labels, (std::vector<std::string>{"8X", "4X", "2X"}));
    EXPECT_EQ(replay.speedLabel(), "1X");
    replay.selectSpeed(4);
    replay.cycleSpeed();
    EXPECT_EQ(replay.speedLevel(), 1);

    // At 56 steps a second a step waits for more than a 60th: every other frame, never two in one.
    replay.selectSpeed(4);
    replay.open(history(100));
    replay.play();
    for (int frame = 0; frame < 60; ++frame) replay.advance(1.0f / 60);
    EXPECT_EQ(replay.appliedSteps(), 30u);
}

TEST_F(ReplayModelTest, ClockCountsSixtySecondsToTheMinute) {
    replay.open({});
    replay.play();
    EXPECT_FALSE(replay.advance(0.1f));
    EXPECT_TRUE(replay.isPlaying());
    replay.advance(0.1f);  // an empty history stops once more than 1/7 s has played
    EXPECT_FALSE(replay.isPlaying());
    EXPECT_EQ(replay.stepText(), "0/0");

    replay.open(history(1));
    replay.play();
    replay.pause();
    // Time given while paused is not counted; otherwise the clock below would show 181 seconds
    // instead of 90.5.
    EXPECT_FALSE(replay.advance(90.5f));
    replay.play();
    replay.advance(90.5f);
    EXPECT_EQ(replay.timeText(), "01:30:50");
    replay.open(history(2));
    replay.play();
    replay.advance(125);
    // Opening another history sets the clock back to zero, so 125 seconds read as 2 minutes 5 and
    // the earlier 90.5 are gone.
    EXPECT_EQ(replay.timeText(), "02:05:00");
}

TEST_F(ReplayModelTest, StepsForwardAndBackWithinTheHistory) {
    replay.open(history(6));
    EXPECT_FALSE(replay.stepBackward());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(replay.stepForward());
    EXPECT_EQ(engine.canvas()[0].color, 104);
    EXPECT_FLOAT_EQ(replay.barWidth(), 5 * 520.0f / 6);
    EXPECT_TRUE(replay.stepBackward());
    EXPECT_EQ(engine.canvas()[0].color, 100);
    EXPECT_EQ(replay.stepText(), "4/6");
    EXPECT_FALSE(replay.isPlaying());
    while (replay.stepForward()) {
    }
    EXPECT_EQ(replay.stepText(), "6/6");
    // Steps taken by hand move the counter and the bar but add no playing time.
    EXPECT_EQ(replay.playedTime(), 0);
}

}  // namespace
