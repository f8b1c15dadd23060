// Actions on the fixed 60 Hz clock: exact frame counts, composition, tags, pause, removal mid-action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Easing.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Timeline.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Director;
using engine::Node;

// A scene with one empty node runs in an offscreen engine, and time passes only through step(), so
// 60 frames are exactly one second however slow the machine is. The engine is a member and exists
// before SetUp asks the Director to run the scene.
class ActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void step(int frames) { Director::getInstance()->stepFrames(frames); }

    testing_support::OffscreenEngine engineUnderTest;
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, OneSecondMoveEndsOnTheSixtiethFrame) {
    node->runAction(engine::MoveTo::create(1.0f, {60, 0}));
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    // Frame 59 must still be short of the target with the action counted as running; frame 60 both
    // lands on it and removes the action.
    step(29);
    EXPECT_LT(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, FadeInReachesExactlyFullOpacity) {
    node->setOpacity(0);
    node->runAction(engine::EaseAction::create(engine::FadeIn::create(0.7f), engine::EaseKind::SineOut));
    // 0.7 seconds at 60 frames a second are 42 frames. The last one must give exactly 255, not 254
    // from a rounded time or from the easing curve.
    step(42);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getDisplayedOpacity(), 255);
}

TEST_F(ActionTest, SequenceRunsCallsOnceAndInOrder) {
    std::vector<std::string> journal;
    node->runAction(engine::Sequence::create({
        engine::CallFunc::create([&] { journal.push_back("first"); }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([&] { journal.push_back("after delay"); }),
        engine::MoveBy::create(0.5f, {10, 0}),
        engine::CallFunc::create([&] { journal.push_back("after move"); }),
    }));
    // A call takes no time, so the first one runs on frame 1 and the delay starts at once. The
    // delay of 0.5 seconds ends on frame 30, and the move, another 30 frames, ends on frame 60
    // together with the last call.
    step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    step(29);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "after delay"}));
    step(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "after delay", "after move"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // Ten more frames show that a finished sequence does not run its calls again.
    step(10);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForeverKeepTheirLengths) {
    node->runAction(
        engine::Spawn::create({engine::MoveTo::create(1.0f, {100, 0}), engine::RotateTo::create(0.5f, 90)}));
    // Halfway through, the shorter rotation is complete while the move is at 50 of 100; the spawn
    // goes on until its longest part ends.
    step(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);

    Node* counter = Node::create();
    scene->addChild(counter);
    int calls = 0;
    counter->runAction(
        engine::Repeat::create(engine::Sequence::create({engine::DelayTime::create(0.25f),
                                                         engine::CallFunc::create([&] { ++calls; })}),
                               3));
    // Three rounds of 0.25 seconds end on frame 45. The remaining 15 frames are just long enough
    // for a fourth call, which must not come.
    step(60);
    EXPECT_EQ(calls, 3);

    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 180)));
    // 90 frames are three turns of 180 degrees. The angle adds up to 540 and is not wrapped at
    // 360.
    step(90);
    EXPECT_NEAR(spinner->getRotation(), 540, 1e-2);
}

TEST_F(ActionTest, TagsPauseAndResumePerTarget) {
    auto* move = engine::MoveBy::create(1.0f, {60, 0});
    move->setTag(7);
    node->runAction(move);
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(engine::MoveBy::create(1.0f, {60, 0}));
    EXPECT_EQ(node->getActionByTag(7), move);

    step(10);
    // The pause holds this node alone: it stays at 10 while the other one moves on to 30. After
    // resume it continues from 10 to 20, so the 20 paused frames are not made up.
    node->pause();
    step(20);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-3);
    node->resume();
    step(10);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    // Stopping leaves the node where it is, at 20, and the tag no longer finds an action.
    node->stopActionByTag(7);
    step(10);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* offStage = Node::create();
    offStage->runAction(engine::MoveBy::create(0.5f, {30, 0}));
    // Without a parent in the running scene the action does not use up any time. Once the node is
    // added, the full 0.5 seconds are still ahead, so the move needs all 30 frames.
    step(10);
    EXPECT_FLOAT_EQ(offStage->getPositionX(), 0);
    scene->addChild(offStage);
    step(30);
    EXPECT_FLOAT_EQ(offStage->getPositionX(), 30);
}

TEST_F(ActionTest, NodeRemovingItselfFromItsOwnActionIsSafe) {
    bool after = false;
    node->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::RemoveSelf::create(),
                                              engine::CallFunc::create([&] { after = true; })}));
    // The delay of 0.1 seconds ends on frame 6, and the removal follows on the same frame. From
    // here on the test asks the scene and not the node, which may be gone.
    step(6);
    EXPECT_EQ(scene->getChildrenCount(), 0);
    step(5);
    // Cleanup stopped the rest of the sequence.
    EXPECT_FALSE(after);
}

TEST_F(ActionTest, ProgressAndBezierFollowTheirCurves) {
    auto* timer = engine::ProgressTimer::create(nullptr);
    scene->addChild(timer);
    timer->runAction(engine::ProgressTo::create(1.0f, 0, 100));
    // The two control points come first and the end point last; the curve starts at the node's own
    // position, (0, 0). At half time x is 0.375 * 100 + 0.125 * 100 = 50 and y is 0.375 * 100 +
    // 0.375 * 100 = 75.
    engine::BezierConfig curve{{0, 100}, {100, 100}, {100, 0}};
    node->runAction(engine::BezierTo::create(1.0f, curve));
    step(30);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-2);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 75, 1e-2);
    step(30);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
}

TEST_F(ActionTest, TimelinePlaysNamedAnimationsByFrame) {
    Node* child = Node::create();
    // The timeline runs on the parent and finds the child by this name, which the keyframes below
    // repeat.
    node->addChild(child, 0, "star");
    auto* timeline = engine::Timeline::create();
    timeline->addKeyframe("star", engine::TimelineProperty::Position, 0, {0, 0, 0, 0});
    timeline->addKeyframe("star", engine::TimelineProperty::Position, 10, {100, 0, 0, 0});
    timeline->addKeyframe("star", engine::TimelineProperty::Visible, 0, {1, 0, 0, 0});
    timeline->addKeyframe("star", engine::TimelineProperty::Visible, 20, {0, 0, 0, 0});
    timeline->addAnimation("slide", 0, 10);
    timeline->addAnimation("vanish", 15, 20);
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    node->runAction(timeline);
    EXPECT_FALSE(timeline->play("missing", false));
    ASSERT_TRUE(timeline->play("slide", false));
    step(5);
    EXPECT_NEAR(child->getPositionX(), 50, 1e-3);
    // Frame 10 is the end of the animation, so five of these ten frames are surplus: the position
    // holds at 100 and the end is reported once.
    step(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 100);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(ends, 1);

    ASSERT_TRUE(timeline->play("vanish", true));
    EXPECT_TRUE(child->isVisible());
    // Visibility does not blend between keys. It stays on from frame 15 until the key at frame 20
    // turns it off.
    step(5);
    EXPECT_FALSE(child->isVisible());
    step(6);  // the loop went round again
    // The loop is five frames long and has run for eleven, so its end was passed twice; with the
    // one from "slide" that makes three.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(timeline->isPlaying());
}

}  // namespace
