/*
 * Exercises the arithmetic of a scrolling list with no widget, scene or renderer around it. The
 * tests set limits and a position, then either feed a drag through beginDrag, dragBy and endDrag
 * or call scrollTo, and step the motion in frames of a sixtieth of a second. Drag calls take a
 * point in time in seconds, from which the release speed follows, while step takes a duration.
 * What is checked is the resting position and the events gathered on the way. No state is shared:
 * each test has its own motion.
 */
#include "engine/widgets/ScrollMotion.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps the motion until it rests, collecting every event; gives up after ten seconds.
ScrollEvents runToRest(ScrollMotion& motion) {
    ScrollEvents all = ScrollEvents::None;
    // Events are gathered over all the steps because a bounce or stop shows up in the result of a
    // single one. A motion already at rest takes no step and yields None.
    for (int frame = 0; frame < 600 && motion.isMoving(); ++frame) all |= motion.step(kFrame);
    return all;
}

// A list 1000 points of content in a view of 400: the position runs from -600 (top) to 0 (end).
ScrollMotion listMotion() {
    ScrollMotion motion;
    motion.setLimits(-600, 0);
    motion.setPosition(-600);
    return motion;
}

TEST(ScrollMotionTest, FlingCarriesOnAndSlowsDown) {
    ScrollMotion motion = listMotion();
    double time = 0;
    motion.beginDrag(time);
    // Each move passes the time already advanced: 20 points in a sixtieth of a second is 1200
    // points a second, hence a release speed above 1000. Six moves bring the content from -600 to
    // -480.
    for (int frame = 0; frame < 6; ++frame) motion.dragBy(20, time += kFrame);
    const float released = motion.position();
    // Released at the very time of the last move, so the speed is kept; a pause before release
    // would end the fling, as in the next test.
    motion.endDrag(time);
    ASSERT_EQ(motion.phase(), ScrollMotion::Phase::Inertia);
    EXPECT_GT(motion.velocity(), 1000);
    motion.step(kFrame);
    const float firstStep = motion.position() - released;
    const ScrollEvents events = runToRest(motion);
    EXPECT_GT(motion.position(), released + 100) << "inertia carries the content on";
    EXPECT_LE(motion.position(), 0.0f);
    EXPECT_TRUE(has(events, ScrollEvents::Stopped));
    EXPECT_GT(firstStep, 0);
}

TEST(ScrollMotionTest, PullPastTheTopIsResistedAndBouncesBackOnce) {
    ScrollMotion motion = listMotion();
    motion.beginDrag(0);
    motion.dragBy(-100, 0.1);
    EXPECT_FLOAT_EQ(motion.position(), -650) << "past the end the content follows at half speed";
    motion.endDrag(0.5);  // held still before release: no fling
    ASSERT_EQ(motion.phase(), ScrollMotion::Phase::Returning);
    const ScrollEvents events = runToRest(motion);
    EXPECT_FLOAT_EQ(motion.position(), -600);
    EXPECT_TRUE(has(events, ScrollEvents::BouncedLower));
    EXPECT_FALSE(has(events, ScrollEvents::BouncedUpper));
    EXPECT_FALSE(has(runToRest(motion), ScrollEvents::BouncedLower)) << "one bounce event per pull";
}

TEST(ScrollMotionTest, FlingIntoTheEndOvershootsThenBouncesAtTheEnd) {
    ScrollMotion motion = listMotion();
    motion.setPosition(-50);
    double time = 0;
    motion.beginDrag(time);
    // Three moves of 10 points lead from -50 to -20 at about 600 points a second, enough to carry
    // past the end at 0. ReachedUpper marks the arrival there, BouncedUpper the return.
    for (int frame = 0; frame < 3; ++frame) motion.dragBy(10, time += kFrame);
    motion.endDrag(time);
    const ScrollEvents events = runToRest(motion);
    EXPECT_TRUE(has(events, ScrollEvents::ReachedUpper));
    EXPECT_TRUE(has(events, ScrollEvents::BouncedUpper));
    EXPECT_FLOAT_EQ(motion.position(), 0);
}

TEST(ScrollMotionTest, WithoutBounceTheEndsHold) {
    ScrollMotion motion = listMotion();
    motion.setBounceEnabled(false);
    motion.beginDrag(0);
    motion.dragBy(-100, 0.1);
    EXPECT_FLOAT_EQ(motion.position(), -600);
    double time = 0.1;
    // The moves add up to 1000 points where only 600 are free, so the position has to be held at
    // 0.
    for (int frame = 0; frame < 5; ++frame) motion.dragBy(200, time += kFrame);
    motion.endDrag(time);
    runToRest(motion);
    EXPECT_FLOAT_EQ(motion.position(), 0);
}

TEST(ScrollMotionTest, MovedBoundaryMakesTheRestingContentSettleThere) {
    // A pull-to-refresh header moves the top boundary while the content rests past it.
    ScrollMotion motion = listMotion();
    motion.beginDrag(0);
    motion.dragBy(-200, 0.1);  // to -700
    motion.setLimits(-700 + 100, 0);
    motion.endDrag(1.0);
    runToRest(motion);
    EXPECT_FLOAT_EQ(motion.position(), -600);
    motion.setLimits(-650, 0);
    motion.setPosition(-700);
    // The content was placed 50 points past the boundary without a drag. One step is taken by hand
    // because runToRest does nothing while isMoving() is false.
    ScrollEvents events = motion.step(kFrame);
    events |= runToRest(motion);
    EXPECT_TRUE(has(events, ScrollEvents::BouncedLower));
    EXPECT_FLOAT_EQ(motion.position(), -650);
}

TEST(ScrollMotionTest, ScrollInCodeEasesToTheTarget) {
    ScrollMotion motion = listMotion();
    motion.scrollTo(0, 0.1f);
    int frames = 0;
    ScrollEvents events = ScrollEvents::None;
    while (motion.isMoving() && frames < 100) {
        events |= motion.step(kFrame);
        ++frames;
    }
    // 0.1 seconds at sixty frames a second is six steps. The easing ends exactly on the limit, so
    // the end counts as reached but there is nothing to bounce back from.
    EXPECT_EQ(frames, 6);
    EXPECT_FLOAT_EQ(motion.position(), 0);
    EXPECT_TRUE(has(events, ScrollEvents::ReachedUpper));
    EXPECT_FALSE(has(events, ScrollEvents::BouncedUpper));
}

TEST(ScrollMotionTest, ShortContentRestsAtTheTop) {
    ScrollMotion motion;
    // An upper limit below the lower one is raised to it. Both limits are then 100, the content
    // has one resting place, and the 50-point pull below must come back to it.
    motion.setLimits(100, 0);  // content shorter than the view
    EXPECT_FLOAT_EQ(motion.upperLimit(), 100);
    motion.setPosition(100);
    motion.beginDrag(0);
    motion.dragBy(50, 0.1);
    motion.endDrag(1);
    runToRest(motion);
    EXPECT_FLOAT_EQ(motion.position(), 100);
}

}  // namespace
}  // namespace engine::ui
