// Touches go to the top-most visible listener first; swallowing stops them; removal mid-dispatch is safe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Director;
using engine::Node;
using engine::TouchPhase;

// Runs each test on a fresh scene and drives touches straight into the Director's event
// dispatcher, with no window input involved. Boxes made by addBox write "began" and "ended" lines
// to the shared journal, so comparing the whole journal checks who was asked, in which order, and
// who got nothing. The journal must outlive the listeners, which hold a pointer to the fixture: it
// is declared before the engine and so is destroyed after it.
class TouchDispatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    // A 100 x 100 box at the origin that logs its touches and claims those that hit it.
    Node* addBox(Node* parent, const std::string& name, int order, bool swallow) {
        Node* box = Node::create();
        box->setContentSize({100, 100});
        parent->addChild(box, order, name);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, box](engine::Touch* touch, engine::Event*) {
            // Returning false leaves the touch unclaimed, so nothing is logged for this box and
            // its ended callback should not follow.
            if (!box->hitTest(touch->getLocation())) return false;
            journal.push_back("began " + box->getName());
            return true;
        };
        listener->onTouchEnded = [this, box](engine::Touch*, engine::Event*) {
            journal.push_back("ended " + box->getName());
        };
        box->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, box);
        return box;
    }

    // Both phases carry the same touch id 0, which ties the end to the listeners that claimed the
    // beginning.
    void tap(engine::Vec2 point) {
        auto* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouch(TouchPhase::Began, 0, point);
        dispatcher->dispatchTouch(TouchPhase::Ended, 0, point);
    }

    std::vector<std::string> journal;
    testing_support::OffscreenEngine engineUnderTest;
    engine::Scene* scene = nullptr;
};

TEST_F(TouchDispatchTest, TopMostSwallowingListenerTakesTheTouch) {
    addBox(scene, "under", 0, true);
    addBox(scene, "over", 1, true);
    tap({50, 50});
    // The whole journal is compared, so a stray "began under" would fail the test just as a
    // missing line would.
    EXPECT_EQ(journal, (std::vector<std::string>{"began over", "ended over"}));
}

TEST_F(TouchDispatchTest, NonSwallowingListenerLetsTheTouchThrough) {
    addBox(scene, "under", 0, true);
    addBox(scene, "over", 1, false);
    tap({50, 50});
    // Both boxes claim the touch, and the end reaches them in the order in which they were asked.
    EXPECT_EQ(journal, (std::vector<std::string>{"began over", "began under", "ended over", "ended under"}));
}

TEST_F(TouchDispatchTest, HiddenNodesAndHiddenAncestorsGetNoTouch) {
    addBox(scene, "under", 0, true);
    Node* over = addBox(scene, "over", 1, true);
    over->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"began under", "ended under"}));

    journal.clear();
    Node* holder = Node::create();
    scene->addChild(holder, 2);
    // The nested box stays visible itself; only its parent is hidden. It would be the top-most
    // claimant at order 2, so a check of the node's own flag alone would log "began nested".
    addBox(holder, "nested", 0, true);
    holder->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"began under", "ended under"}));
}

TEST_F(TouchDispatchTest, ChildDrawnOverItsParentIsAskedFirst) {
    Node* parent = addBox(scene, "parent", 0, true);
    // Both boxes cover the same square and have order 0, so only the parent and child relation
    // decides who comes first.
    addBox(parent, "child", 0, true);
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"began child", "ended child"}));
}

TEST_F(TouchDispatchTest, NodeRemovedInItsOwnTouchIsSafe) {
    addBox(scene, "under", 0, true);
    Node* over = Node::create();
    over->setContentSize({100, 100});
    scene->addChild(over, 1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this, over](engine::Touch*, engine::Event*) {
        // The node leaves the scene while the dispatcher is still delivering its touch. The
        // callback does not use the node after this call.
        over->removeFromParent();
        journal.push_back("removed");
    };
    over->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, over);
    tap({50, 50});
    // One frame passes between the taps, so the second tap meets a scene without the node and
    // falls through to "under".
    Director::getInstance()->stepFrames(1);
    tap({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"removed", "began under", "ended under"}));
}

TEST_F(TouchDispatchTest, TouchesAreOffDuringTransitionAndMovesFollowTheClaim) {
    Node* box = Node::create();
    scene->addChild(box);
    std::vector<engine::Vec2> moves;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The box has no size set, and this callback claims the touch without a hit test, so the
    // position does not matter here.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) {
        moves.push_back(touch->getDelta());
    };
    box->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, box);
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouch(TouchPhase::Began, 3, {10, 10});
    dispatcher->dispatchTouch(TouchPhase::Moved, 3, {15, 30});
    dispatcher->dispatchTouch(TouchPhase::Ended, 3, {15, 30});
    ASSERT_EQ(moves.size(), 1u);
    // The delta is measured from the previous point: 15 - 10 = 5 across and 30 - 10 = 20 up.
    EXPECT_FLOAT_EQ(moves[0].x, 5);
    EXPECT_FLOAT_EQ(moves[0].y, 20);

    dispatcher->setEnabled(false);
    journal.clear();
    tap({50, 50});
    EXPECT_TRUE(journal.empty());
    dispatcher->setEnabled(true);
}

}  // namespace
