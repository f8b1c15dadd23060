// The real renderer off screen: quads into a render target, read back as pixels; stencil clips.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Image;

constexpr uint32_t kOpaqueRed = 0xff0000ffu;  // bytes R, G, B, A from the lowest
constexpr uint32_t kClear = 0;

engine::Texture2D* solidTexture(uint8_t r, uint8_t g, uint8_t b) {
    const std::vector<uint8_t> pixels = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    return engine::Texture2D::createFromPixels(pixels.data(), 2, 2, {});
}

// Clips its subtree to the left half of its content box.
class LeftHalfClip : public engine::Node {
  public:
    void visit(engine::Renderer& renderer, const glm::mat4& parentTransform) override {
        const glm::mat4 world = parentTransform * getNodeToParentTransform();
        renderer.pushClipRect(engine::Rect(0, 0, getContentSize().width / 2, getContentSize().height), world);
        Node::visit(renderer, parentTransform);
        renderer.popClip();
    }
};

// Clips its subtree to a polygon of its own space.
class PolygonClip : public engine::Node {
  public:
    std::vector<engine::Vec2> polygon;
    void visit(engine::Renderer& renderer, const glm::mat4& parentTransform) override {
        renderer.pushClip(polygon, parentTransform * getNodeToParentTransform());
        Node::visit(renderer, parentTransform);
        renderer.popClip();
    }
};

PolygonClip* clipTo(std::vector<engine::Vec2> polygon) {
    auto* clip = engine::create<PolygonClip>();
    clip->polygon = std::move(polygon);
    return clip;
}

PolygonClip* clipToBox(float x, float y, float width, float height) {
    return clipTo({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

engine::Sprite* fill(engine::Node* parent, uint8_t r, uint8_t g, uint8_t b) {
    auto* sprite = engine::Sprite::createWithTexture(solidTexture(r, g, b));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(10);  // 2 x 2 pixels over 20 x 20 points
    parent->addChild(sprite);
    return sprite;
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(engineUnderTest.ready()) << engineUnderTest.error(); }
    testing_support::OffscreenEngine engineUnderTest;
};

TEST_F(RenderTest, QuadDrawnIntoTargetReadsBackAsPixels) {
    auto* target = engine::RenderTexture::create(40, 20);
    ASSERT_NE(target, nullptr);
    auto* sprite = engine::Sprite::createWithTexture(solidTexture(255, 0, 0));
    sprite->setAnchorPoint({0, 0});
    sprite->setScaleX(10);  // 2 x 2 pixels become 20 x 2 points
    sprite->setScaleY(5);
    target->render(sprite);
    const Image image = target->newImage();
    ASSERT_EQ(image.getWidth(), 40);
    ASSERT_EQ(image.getHeight(), 20);
    // The sprite covers x < 20 and the bottom 10 points; rows of the image run from the top.
    EXPECT_EQ(image.pixelAt(5, 15), kOpaqueRed);
    EXPECT_EQ(image.pixelAt(19, 19), kOpaqueRed);
    EXPECT_EQ(image.pixelAt(25, 15), kClear);
    EXPECT_EQ(image.pixelAt(5, 5), kClear);
}

TEST_F(RenderTest, OpacityAndColourTintTheQuad) {
    auto* target = engine::RenderTexture::create(4, 4);
    ASSERT_NE(target, nullptr);
    auto* sprite = engine::Sprite::createWithTexture(solidTexture(255, 255, 255));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    sprite->setColor({0, 255, 0});
    sprite->setOpacity(128);
    target->render(sprite);
    const uint32_t pixel = target->newImage().pixelAt(1, 1);
    EXPECT_EQ(pixel & 0xff, 0u);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), 128, 1);
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 1);
}

TEST_F(RenderTest, StencilClipHoldsWithScissorOff) {
    auto* target = engine::RenderTexture::create(20, 10);
    ASSERT_NE(target, nullptr);
    auto* clip = engine::create<LeftHalfClip>();
    clip->setContentSize({20, 10});
    auto* sprite = engine::Sprite::createWithTexture(solidTexture(255, 0, 0));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(10);
    clip->addChild(sprite);
    target->render(clip);
    const Image image = target->newImage();
    EXPECT_EQ(image.pixelAt(5, 5), kOpaqueRed);
    EXPECT_EQ(image.pixelAt(15, 5), kClear);
}

TEST_F(RenderTest, NestedAndFollowingClipsHoldTheirOwnAreas) {
    constexpr uint32_t kOpaqueGreen = 0xff00ff00u;
    constexpr uint32_t kOpaqueBlue = 0xffff0000u;
    auto* target = engine::RenderTexture::create(20, 20);
    ASSERT_NE(target, nullptr);
    engine::Node* root = engine::Node::create();
    // Rectangles within rectangles: red only where the left half and the top half meet.
    PolygonClip* left = clipToBox(0, 0, 10, 20);
    PolygonClip* top = clipToBox(0, 10, 20, 10);
    left->addChild(top);
    fill(top, 255, 0, 0);
    root->addChild(left);
    // A diamond (no rectangle) inside the bottom half: green at its middle, not at its corners.
    PolygonClip* bottom = clipToBox(0, 0, 20, 10);
    PolygonClip* diamond = clipTo({{10, 0}, {20, 10}, {10, 20}, {0, 10}});
    bottom->addChild(diamond);
    fill(diamond, 0, 255, 0);
    root->addChild(bottom);
    // After both have been taken back, a clip of the right half sees none of the earlier ones.
    PolygonClip* right = clipToBox(10, 0, 10, 20);
    fill(right, 0, 0, 255);
    root->addChild(right);
    target->render(root);
    const Image image = target->newImage();
    // Rows of the image run from the top: point y is row 19 - y.
    auto at = [&](int x, int y) { return image.pixelAt(x, 19 - y); };
    EXPECT_EQ(at(4, 15), kOpaqueRed);
    EXPECT_EQ(at(9, 10), kOpaqueRed);
    EXPECT_EQ(at(8, 5), kOpaqueGreen);
    EXPECT_EQ(at(5, 8), kOpaqueGreen);
    EXPECT_EQ(at(1, 1), kClear);
    EXPECT_EQ(at(1, 3), kClear);
    for (int y : {1, 5, 12, 18}) EXPECT_EQ(at(15, y), kOpaqueBlue) << "at y " << y;
}

TEST_F(RenderTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    engine::Texture2D* texture = solidTexture(0, 0, 255);
    auto* target = engine::RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 8; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i * 2), 1);
        root->addChild(sprite);
    }
    auto* renderer = engine::Director::getInstance()->getRenderer();
    const int before = renderer->getDrawCalls();
    target->render(root);
    EXPECT_EQ(renderer->getDrawCalls() - before, 1);
}

TEST_F(RenderTest, CustomUniformsStartAtZeroAndAreUploaded) {
    const char* vertex = R"(
attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
void main() { gl_Position = CC_MVPMatrix * a_position; }
)";
    const char* fragment = R"(
precision mediump float;
uniform vec4 CC_Custom01;
uniform vec4 CC_Custom02;
void main() { gl_FragColor = vec4(CC_Custom01.x, CC_Custom02.y, 0.0, 1.0); }
)";
    std::string error;
    engine::GLProgram* program = engine::GLProgram::createWithSources(vertex, fragment, &error, "test");
    ASSERT_NE(program, nullptr) << error;
    EXPECT_EQ(program->getCustom01(), glm::vec4(0));
    program->setCustom01({1, 0, 0, 0});
    program->setCustom02({0, 1, 0, 0});
    auto* target = engine::RenderTexture::create(4, 4);
    ASSERT_NE(target, nullptr);
    auto* sprite = engine::Sprite::createWithTexture(solidTexture(0, 0, 0));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    sprite->setGLProgram(program);
    target->render(sprite);
    EXPECT_EQ(target->newImage().pixelAt(1, 1), 0xff00ffffu);  // red and green full
}

TEST_F(RenderTest, DrawNodeFillsShapesAndRoundsCorners) {
    auto* target = engine::RenderTexture::create(100, 100);
    ASSERT_NE(target, nullptr);
    auto* shapes = engine::DrawNode::create();
    shapes->drawSolidRoundedRect({0, 0}, {100, 50}, 16, {0, 0, 1, 1});
    shapes->drawSolidCircle({50, 75}, 10, {0, 1, 0, 1});
    shapes->drawLine({0, 99}, {100, 99}, 2, {1, 0, 0, 1});
    target->render(shapes);
    const Image image = target->newImage();
    EXPECT_EQ(image.pixelAt(50, 75), 0xffff0000u);  // blue rectangle (rows from the top)
    EXPECT_EQ(image.pixelAt(1, 98), 0u);            // its rounded corner is empty
    EXPECT_EQ(image.pixelAt(50, 25), 0xff00ff00u);  // green circle
    EXPECT_EQ(image.pixelAt(37, 25), 0u);           // beyond the circle's radius
    EXPECT_EQ(image.pixelAt(50, 0), kOpaqueRed);    // the line along the top
}

}  // namespace
