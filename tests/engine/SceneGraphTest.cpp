// The scene graph: drawing order, life cycle, removal during callbacks, opacity and spaces.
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
using engine::Scene;

// Records its life-cycle calls into a shared journal.
class JournalNode : public Node {
  public:
    // The journal is borrowed, not owned: it is written to on exit as well, so it must outlive the
    // node's last life-cycle call.
    explicit JournalNode(std::vector<std::string>* entries) : journal(entries) {}
    void onEnter() override {
        // The base call comes first and enters the children, so a child's entry lands in the
        // journal before its parent's. Writing the entry first would turn round the order expected
        // below.
        Node::onEnter();
        journal->push_back("enter " + getName());
    }
    void onExit() override {
        // Written before the base call, so the entry stands ahead of whatever Node::onExit sets
        // off.
        journal->push_back("exit " + getName());
        Node::onExit();
    }

  private:
    std::vector<std::string>* journal;
};

class SceneGraphTest : public ::testing::Test {
  protected:
    // Declared first so that it outlives the scene torn down with the engine.
    std::vector<std::string> journal;
    testing_support::OffscreenEngine engineUnderTest{640, 1136};
};

// Lists the names in the order getChildren() gives, which is the order the sorting test compares.
std::vector<std::string> childNames(Node* node) {
    std::vector<std::string> names;
    for (const auto& child : node->getChildren()) names.push_back(child->getName());
    return names;
}

TEST_F(SceneGraphTest, ChildrenSortByDrawOrderThenArrival) {
    Node* root = Node::create();
    Node* top = Node::create();
    top->setLocalZOrder(5);
    top->setName("top");
    root->addChild(top);  // keeps its own draw order
    root->addChild(Node::create(), 0, "first");
    root->addChild(Node::create(), -1, "below");
    root->addChild(Node::create(), 0, "second");
    EXPECT_EQ(top->getLocalZOrder(), 5);
    // Draw orders -1, 0, 0, 5. The two children of order 0 stay in the order they were added.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"below", "first", "second", "top"}));

    // Raising the order of a child already in place must move it: 6 passes top's 5, so "first"
    // goes from second place to last.
    root->getDirectChildByName("first")->setLocalZOrder(6);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"below", "second", "top", "first"}));
}

TEST_F(SceneGraphTest, SearchByNameIsDepthFirstWithRoot) {
    Node* root = Node::create();
    root->setName("root");
    Node* branch = Node::create();
    root->addChild(branch, 0, "branch");
    branch->addChild(Node::create(), 0, "leaf");
    // A second "leaf" nearer to the root. A search level by level would find this one first; depth
    // first goes down through the branch, whose order 0 comes before 1.
    root->addChild(Node::create(), 1, "leaf");
    EXPECT_EQ(root->getChildByName("root"), root);
    EXPECT_EQ(root->getChildByName("leaf")->getParent(), branch);
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
}

TEST_F(SceneGraphTest, EnterAndExitRunSynchronouslyAndNodeSurvivesOwnRemoval) {
    Scene* scene = Scene::create();
    // The scene has to be running before the nodes are added, so that addChild itself makes them
    // enter and the journal can be checked with no frame stepped.
    Director::getInstance()->runWithScene(scene);
    auto* parent = engine::create<JournalNode>(&journal);
    parent->setName("parent");
    auto* child = engine::create<JournalNode>(&journal);
    child->setName("child");
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter child", "enter parent"}));
    EXPECT_TRUE(child->isRunning());

    // The child removes itself from inside its own update; touching it afterwards must be safe.
    int updates = 0;
    // The pointer is captured by value and the counter by reference. Removal takes the child from
    // its parent while its own callback is still running, so the node must stay alive at least
    // until setName has returned.
    child->schedule(
        [&, child](float) {
            ++updates;
            child->removeFromParent();
            child->setName("still alive");
        },
        "selfRemoval");
    Director::getInstance()->stepFrames(3);
    // One update over three frames shows that leaving the parent also ended the scheduled
    // callback.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_EQ(journal.back(), "exit child");
}

TEST_F(SceneGraphTest, OpacityCascadesAndReachesFull) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, shown as 64. The
    // grandchild's own opacity is still full, so it shows the same 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(255);
    child->setOpacity(255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    // Switching the cascade off stops the child from passing opacity on, not from receiving it:
    // the child still follows the parent down to 10, while the grandchild keeps its own 255.
    child->setCascadeOpacityEnabled(false);
    parent->setOpacity(10);
    EXPECT_EQ(child->getDisplayedOpacity(), 10);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
}

TEST_F(SceneGraphTest, SpacesConvertThroughPositionScaleAndAnchor) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({50, 40});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);
    const engine::Vec2 world = child->convertToWorldSpace({0, 0});
    // The anchor puts the child's lower left corner 25 points left of its position: 10 - 25 = -15
    // in the parent, doubled by the scale to -30, so x is 70. In the same way y is 200 - 20 = 180.
    EXPECT_FLOAT_EQ(world.x, 100 + 2 * (10 - 25));
    EXPECT_FLOAT_EQ(world.y, 200 + 2 * (10 - 20));
    const engine::Vec2 back = child->convertToNodeSpace(world);
    // The way back goes through inverted matrices, so a small rounding error is allowed.
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // In world space the child covers x 70 to 170 and y 180 to 260. The first point is its centre;
    // the second lies 30 points beyond the right edge.
    EXPECT_TRUE(child->hitTest({120, 220}));
    EXPECT_FALSE(child->hitTest({200, 220}));
}

TEST_F(SceneGraphTest, CustomEventsReachRunningListenersOnly) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* listening = Node::create();
    scene->addChild(listening);
    Node* offStage = Node::create();
    int heard = 0;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    // Both owners get the same kind of listener and share one counter, so a count of 1 means that
    // the node outside the running scene was passed over.
    for (Node* owner : {listening, offStage}) {
        dispatcher->addEventListenerWithSceneGraphPriority(
            engine::EventListenerCustom::create("ping", [&](engine::EventCustom*) { ++heard; }), owner);
    }
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
    listening->removeFromParent();  // cleanup drops its listener
    scene->addChild(Node::create());
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneGraphTest, SceneReplacementWaitsForTheNextFrame) {
    auto* first = engine::create<JournalNode>(&journal);
    first->setName("first");
    Scene* firstScene = Scene::create();
    // Added before the scene runs, so "enter first" is written by runWithScene and not here.
    firstScene->addChild(first);
    Director::getInstance()->runWithScene(firstScene);
    Scene* secondScene = Scene::create();
    Director::getInstance()->replaceScene(secondScene);
    // replaceScene only notes the change; code later in the same frame still finds the old scene
    // running. The swap, with the old scene's exit, comes in the next step.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), firstScene);
    Director::getInstance()->stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), secondScene);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "exit first"}));
}

TEST_F(SceneGraphTest, VisibleHeightFollowsTheFrameWithFixedWidth) {
    // 640 x 1136 frame in the fixture: the design size as it is.
    EXPECT_FLOAT_EQ(Director::getInstance()->getVisibleSize().width, 640);
    EXPECT_FLOAT_EQ(Director::getInstance()->getVisibleSize().height, 1136);
    // Frame coordinates run down from the top left, design coordinates up from the bottom left, so
    // the top edge y 0 becomes 1136.
    const engine::Vec2 design = Director::getInstance()->convertFrameToDesign({320, 0});
    EXPECT_FLOAT_EQ(design.x, 320);
    EXPECT_FLOAT_EQ(design.y, 1136);
}

}  // namespace
