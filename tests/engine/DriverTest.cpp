// The test driver: taps go through the real dispatch, texts and pixels read back, the game starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/NativeEntry.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/GameDriver.h"

namespace {

using engine::Node;
using testing_support::GameDriver;

// A box that counts the taps that reach it, and swallows them.
Node* addTapCounter(Node* parent, const std::string& name, int order, int* taps) {
    // The box covers 200 x 100 points from (100, 100), and the order decides which of two boxes
    // lies on top. The listener follows the scene graph, so the upper box is asked first and, by
    // swallowing, keeps the touch from the lower one.
    auto* box = engine::DrawNode::create();
    box->setContentSize({200, 100});
    box->drawSolidRect({0, 0}, {200, 100}, {0.2f, 0.4f, 0.8f, 1});
    box->setPosition(100, 100);
    parent->addChild(box, order, name);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The touch is claimed only if it lies on the box. Without that claim onTouchEnded is not
    // called and the tap does not count.
    listener->onTouchBegan = [box](engine::Touch* touch, engine::Event*) {
        return box->hitTest(touch->getLocation());
    };
    listener->onTouchEnded = [taps](engine::Touch*, engine::Event*) { ++*taps; };
    box->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, box);
    return box;
}

TEST(DriverTest, HiddenOrCoveredNodesCannotBeTapped) {
    GameDriver driver(640, 1136);
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    Node* scene = engine::Director::getInstance()->getRunningScene();
    int buttonTaps = 0;
    int coverTaps = 0;
    Node* button = addTapCounter(scene, "button", 0, &buttonTaps);
    EXPECT_TRUE(driver.tap("button"));
    EXPECT_EQ(buttonTaps, 1);

    button->setVisible(false);
    // The driver returns true because it found the node and sent the touch to its place; it does
    // not say that anything reacted. The counter, still at 1, shows that a hidden box gets
    // nothing.
    EXPECT_TRUE(driver.tap("button"));
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_FALSE(driver.isShown("button"));

    button->setVisible(true);
    // The cover has the same place and a higher order, so a tap aimed at the button lands on the
    // cover.
    Node* cover = addTapCounter(scene, "cover", 1, &coverTaps);
    EXPECT_TRUE(driver.tap("button"));
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(coverTaps, 1);
    cover->removeFromParent();
    // A node that is no longer in the scene cannot be found, and that is when tap() returns false.
    EXPECT_FALSE(driver.tap("cover"));
    EXPECT_TRUE(driver.tap("button"));
    EXPECT_EQ(buttonTaps, 2);
}

TEST(DriverTest, ReadsTextsAndPixelsAndSavesScreens) {
    GameDriver driver(320, 568);  // half size: the design stays 640 points wide
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    Node* scene = engine::Director::getInstance()->getRunningScene();
    auto* panel = engine::DrawNode::create();
    panel->drawSolidRect({0, 0}, {320, 200}, {1, 0, 0, 1});
    scene->addChild(panel, 0, "panel");
    panel->addChild(engine::Label::create("Hello", 28), 0, "");
    // Nothing is drawn until a frame runs, so this step has to come before the pixels are read.
    driver.step();
    // The text belongs to the unnamed label inside the panel; asking for the panel finds it in the
    // child.
    EXPECT_EQ(driver.textOf("panel").value_or(""), "Hello");
    EXPECT_FALSE(driver.textOf("missing").has_value());
    // Red sits in the lowest byte, and the mask drops alpha. The positions are design points:
    // (500, 600) would lie outside a screen of 320 x 568 pixels, but in the design it is a place
    // beside the panel.
    EXPECT_EQ(driver.pixelAt({100, 100}) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(driver.pixelAt({500, 600}) & 0xffffff, 0u);
    // Unlike the positions above, the screenshot is measured in real pixels.
    const engine::Image shot = driver.screenshot();
    EXPECT_EQ(shot.getWidth(), 320);
    EXPECT_EQ(shot.getHeight(), 568);

    const auto screens = driver.dataFolder() / "screens";
    // Saving depends on this variable: while it names a folder the picture is written there, and
    // once it is unset saveScreenshot returns false.
    setenv("PINTAVO_SCREENS", screens.c_str(), 1);
    EXPECT_TRUE(driver.saveScreenshot("panel"));
    unsetenv("PINTAVO_SCREENS");
    EXPECT_TRUE(std::filesystem::exists(screens / "panel.png"));
    EXPECT_FALSE(driver.saveScreenshot("not-saved"));
}

TEST(DriverTest, DragMovesTheTouchInSteps) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    Node* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<float> xs;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch must be claimed here, or no moves would be delivered.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) {
        xs.push_back(touch->getLocation().x);
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // The way of 200 points is cut into 4 steps of 50. The start at 100 belongs to onTouchBegan,
    // so the moves begin at 150 and include the end at 300.
    driver.drag({100, 500}, {300, 500}, 4);
    EXPECT_EQ(xs, (std::vector<float>{150, 200, 250, 300}));
}

TEST(DriverTest, TheGameStartsOffScreenAndDraws) {
    GameDriver driver(640, 1136);
    ASSERT_TRUE(driver.startGame()) << driver.error();
    driver.step(5);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    const engine::Image shot = driver.screenshot();
    int lit = 0;
    // A grid of every 16th pixel gives 40 x 71 = 2840 samples, enough to find a drawn screen
    // quickly. Alpha is masked off because opaque black would otherwise count as lit.
    for (int y = 0; y < shot.getHeight(); y += 16)
        for (int x = 0; x < shot.getWidth(); x += 16) lit += (shot.pixelAt(x, y) & 0xffffff) != 0;
    EXPECT_GT(lit, 0) << "the first screen is all black";
    driver.saveScreenshot("first-scene");

    // The frame call returns 0 while the game goes on and 1 once a quit has been requested.
    EXPECT_EQ(pintavo_frame(), 0);
    engine::Director::getInstance()->requestQuit();
    EXPECT_EQ(pintavo_frame(), 1);
}

TEST(DriverTest, LocalServiceListensOnItsPort) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    // The service has two ports, and both are tried, since one answering says nothing about the
    // other.
    EXPECT_TRUE(testing_support::acceptsConnections(service.port()));
    EXPECT_TRUE(testing_support::acceptsConnections(service.websocketPort()));
}

}  // namespace
