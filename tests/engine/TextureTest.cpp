// Textures: the cache shares and evicts, index images keep their bytes, render targets save at a size,
// and a lost GL context is made again with the engine's textures and programs rebuilt.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Image;
using engine::TextureCache;

class TextureTest : public ::testing::Test {
  protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use the engine without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(engineUnderTest.ready()) << engineUnderTest.error(); }
    // The cache is reached through a shared instance, so a budget lowered by one test is put back
    // before the next can run under it.
    void TearDown() override { TextureCache::getInstance()->setBudget(TextureCache::kDefaultBudgetBytes); }

    // A PNG of one colour in the test's folder.
    std::string writeImage(const std::string& name, int size, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        // Four bytes a pixel in the order R, G, B, A, which is why the index is multiplied by 4.
        Image image(size, size);
        for (int i = 0; i < size * size; ++i) {
            uint8_t* pixel = image.data() + i * 4;
            pixel[0] = r, pixel[1] = g, pixel[2] = b, pixel[3] = a;
        }
        const std::string path = (engineUnderTest.writableFolder() / name).string();
        std::string error;
        // EXPECT and not ASSERT: gtest's fatal assertions return without a value, which does not
        // compile in a function returning a string.
        EXPECT_TRUE(image.saveToFile(path, &error)) << error;
        return path;
    }

    testing_support::OffscreenEngine engineUnderTest;
};

TEST_F(TextureTest, CacheSharesAndEvictsOnlyUnusedTexturesOldestFirst) {
    auto* cache = TextureCache::getInstance();
    // Starts from an empty cache, so that the counts below include these three pictures and
    // nothing else.
    cache->removeAllTextures();
    const std::string first = writeImage("first.png", 64, 255, 0, 0, 255);
    const std::string second = writeImage("second.png", 64, 0, 255, 0, 255);
    const std::string third = writeImage("third.png", 64, 0, 0, 255, 255);
    // This reference marks the first texture as in use; the other two are left to the cache.
    engine::RefPtr<engine::Texture2D> held = cache->addImage(first);
    EXPECT_EQ(cache->addImage(first), held.get());
    cache->addImage(second);
    cache->addImage(third);
    // Drops references still waiting in the autorelease pool, which could otherwise make the
    // second and third textures look used.
    engine::drainAutoreleasePool();
    EXPECT_EQ(cache->getTextureCount(), 3);

    // Room for two: the oldest unused one goes, the held one stays though it is older.
    cache->setBudget(2 * 64 * 64 * 4);
    // Lowering the budget evicts at once, without waiting for another picture to be added. A
    // picture takes 64 * 64 * 4 = 16384 bytes, so three need 49152 against a budget of 32768, and
    // losing one is enough.
    EXPECT_EQ(cache->getTextureCount(), 2);
    EXPECT_NE(cache->getTextureForKey(first), nullptr);
    EXPECT_EQ(cache->getTextureForKey(second), nullptr);
    EXPECT_NE(cache->getTextureForKey(third), nullptr);

    // Goes by use and not by budget: the third texture fitted, but nobody holds it, so it leaves
    // too.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 1);
    EXPECT_EQ(cache->getTextureForKey(first), held.get());
}

TEST_F(TextureTest, IndexImagesKeepTheirBytesWhereAlphaIsZero) {
    // Region numbers live in the colour bytes of pixels whose coverage (alpha) may be 0.
    const std::string path = writeImage("index.png", 4, 7, 9, 200, 0);
    // The exact options keep the colour bytes from being multiplied by alpha. With alpha 0 that
    // would turn 7, 9 and 200 into 0 and lose the region number.
    engine::Texture2D* exact = TextureCache::getInstance()->addImage(path, engine::TextureOptions::exact());
    ASSERT_NE(exact, nullptr);
    EXPECT_FALSE(exact->hasPremultipliedAlpha());
    std::string error;
    // The shader passes the colour on untouched and writes alpha 1 in place of the texture's 0, so
    // the stored bytes can be read back from the target.
    engine::GLProgram* raw = engine::GLProgram::createWithSources(
        "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 CC_MVPMatrix; varying vec2 v;"
        "void main() { gl_Position = CC_MVPMatrix * a_position; v = a_texCoord; }",
        "precision mediump float; uniform sampler2D CC_Texture0; varying vec2 v;"
        "void main() { gl_FragColor = vec4(texture2D(CC_Texture0, v).rgb, 1.0); }",
        &error);
    ASSERT_NE(raw, nullptr) << error;
    auto* sprite = engine::Sprite::createWithTexture(exact);
    sprite->setGLProgram(raw);
    // Opaque blending and a 4 x 4 sprite unscaled on a 4 x 4 target: the pixel read below is the
    // shader's output, neither mixed nor resized.
    sprite->setBlendMode(engine::BlendMode::Opaque);
    sprite->setAnchorPoint({0, 0});
    auto* target = engine::RenderTexture::create(4, 4);
    ASSERT_NE(target, nullptr);
    target->render(sprite);
    // Bytes from the lowest: 07, 09, c8 (200), then ff from the shader's alpha.
    EXPECT_EQ(target->newImage().pixelAt(2, 2), 0xffc80907u);

    // The same file as a colour image is premultiplied: its colour bytes become 0.
    engine::Texture2D* colour = TextureCache::getInstance()->addImage(path);
    // The same path loaded with other options must give another texture, or whichever use came
    // first would decide the bytes for both.
    ASSERT_NE(colour, exact);
    sprite->setTexture(colour);
    target->render(sprite);
    EXPECT_EQ(target->newImage().pixelAt(2, 2), 0xff000000u);
}

TEST_F(TextureTest, TransparentPicturesAreKnownAsBlankAndCostNoDraw) {
    auto* target = engine::RenderTexture::create(32, 32);
    ASSERT_NE(target, nullptr);
    auto* renderer = engine::Director::getInstance()->getRenderer();
    struct Case {
        const char* name;
        uint8_t alpha;
        bool blank;
        int drawCalls;
    };
    // Alpha 1 is barely there, but it is there.
    for (const Case& c : {Case{"clear.png", 0, true, 0}, Case{"faint.png", 1, false, 1}}) {
        SCOPED_TRACE(c.name);
        const std::string path = writeImage(c.name, 16, 0, 0, 0, c.alpha);
        // Held for the whole pass, since the texture is used again after the view has been drawn.
        engine::RefPtr<engine::Texture2D> texture = TextureCache::getInstance()->addImage(path);
        ASSERT_NE(texture.get(), nullptr);
        EXPECT_EQ(texture->isBlank(), c.blank);
        auto* view = engine::ui::ImageView::create(path);
        view->setAnchorPoint({0, 0});
        // The counter keeps running across renders, so the cost of this one is the difference.
        const int before = renderer->getDrawCalls();
        target->render(view);
        EXPECT_EQ(renderer->getDrawCalls() - before, c.drawCalls);
        // Pixels put in later are not looked at, so the texture no longer counts as blank.
        std::vector<uint8_t> ink(16 * 16 * 4, 255);
        texture->updatePixels(ink.data());
        EXPECT_FALSE(texture->isBlank());
    }
}

TEST_F(TextureTest, RenderTargetSavesPngAndJpegAtAGivenSize) {
    auto* target = engine::RenderTexture::create(64, 32);
    ASSERT_NE(target, nullptr);
    auto* sprite = engine::Sprite::createWithTexture(
        TextureCache::getInstance()->addImage(writeImage("green.png", 2, 0, 255, 0, 255)));
    sprite->setAnchorPoint({0, 0});
    sprite->setScaleX(32);
    sprite->setScaleY(16);
    target->render(sprite, {1, 1, 1, 1});
    std::string error;
    const auto png = engineUnderTest.writableFolder() / "preview.png";
    const auto jpeg = engineUnderTest.writableFolder() / "preview.jpg";
    ASSERT_TRUE(target->saveToFile(png.string(), 16, 8, &error)) << error;
    ASSERT_TRUE(target->saveToFile(jpeg.string(), 0, 0, &error)) << error;
    Image small;
    ASSERT_TRUE(small.loadFromFile(png.string(), &error)) << error;
    EXPECT_EQ(small.getWidth(), 16);
    EXPECT_EQ(small.getHeight(), 8);
    // PNG is lossless and the target is green throughout, so even the reduced picture must match
    // exactly.
    EXPECT_EQ(small.pixelAt(8, 4), 0xff00ff00u);
    Image full;
    ASSERT_TRUE(full.loadFromFile(jpeg.string(), &error)) << error;
    // Passing 0 for width and height saves at the target's own size, here 64 wide.
    EXPECT_EQ(full.getWidth(), 64);
    const uint32_t green = full.pixelAt(32, 16);
    // JPEG is lossy, so the colour is held to a range: little red, nearly full green.
    EXPECT_LT(green & 0xff, 16u);
    EXPECT_GT((green >> 8) & 0xff, 240u);
    EXPECT_FALSE(target->saveToFile("/nonexistent/folder/x.png", 0, 0, &error));
    // The message has to name the path that could not be written.
    EXPECT_NE(error.find("/nonexistent/folder/x.png"), std::string::npos);
}

TEST(ContextLossTest, ForegroundAfterLossRebuildsWhatTheEngineOwns) {
    testing_support::GameDriver driver(160, 284);
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    auto* director = engine::Director::getInstance();
    auto* scene = director->getRunningScene();
    Image image(2, 2);
    // Sets red and alpha alone, which makes the opaque red 0xff0000ff read back below.
    for (int i = 0; i < 4; ++i) image.data()[i * 4] = 255, image.data()[i * 4 + 3] = 255;
    const std::string path = (driver.dataFolder() / "red.png").string();
    std::string error;
    ASSERT_TRUE(image.saveToFile(path, &error));
    auto* sprite = engine::Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    // Two pixels scaled by 100 cover 200 x 200 points, so the point 50, 50 lies well inside the
    // square.
    sprite->setScale(100);
    scene->addChild(sprite);
    auto* label = engine::Label::create("Still here", 40);
    label->setPosition(320, 900);
    scene->addChild(label);
    int recreated = 0;
    director->getEventDispatcher()->addCustomEventListener(engine::Director::kEventRendererRecreated,
                                                           [&](engine::EventCustom*) { ++recreated; });
    driver.step();
    EXPECT_EQ(driver.pixelAt({50, 50}), 0xff0000ffu);

    director->enterBackground();
    const uint64_t frames = director->getTotalFrames();
    driver.step(3);
    EXPECT_EQ(director->getTotalFrames(), frames);  // the frame loop stands still
    // The argument reports the context as lost. The listener must have heard of the rebuilding
    // once by the time this call returns, before another frame is stepped.
    director->enterForeground(true);
    EXPECT_EQ(recreated, 1);
    driver.step();
    // Neither the sprite nor the label was touched after the loss, so the same red here comes from
    // what the engine rebuilt.
    EXPECT_EQ(driver.pixelAt({50, 50}), 0xff0000ffu);
    const Image shot = driver.screenshot();
    // Counts pure white pixels and masks alpha away; the red square adds none, as its green and
    // blue are 0.
    int ink = 0;
    for (int y = 0; y < shot.getHeight(); ++y)
        for (int x = 0; x < shot.getWidth(); ++x) ink += (shot.pixelAt(x, y) & 0xffffff) == 0xffffff;
    EXPECT_GT(ink, 0) << "the label was not drawn again after the loss";
}

TEST(TransitionTest, CrossFadeBlendsThenReleasesTheOldScene) {
    testing_support::GameDriver driver(64, 114);
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    auto* director = engine::Director::getInstance();
    // A reference of the test's own lets the old scene be questioned after the transition has let
    // go of it, and accounts for the final count of 1.
    engine::RefPtr<engine::Scene> oldScene = director->getRunningScene();
    auto* newScene = engine::Scene::create();
    std::vector<uint8_t> white(4, 255);
    auto* cover =
        engine::Sprite::createWithTexture(engine::Texture2D::createFromPixels(white.data(), 1, 1, {}));
    cover->setAnchorPoint({0, 0});
    // One white pixel scaled to 2000 points covers the whole view, about 640 x 1140 points for
    // this frame.
    cover->setScale(2000);
    newScene->addChild(cover);
    int heard = 0;
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create("ping", [&](engine::EventCustom*) { ++heard; }), cover);
    director->replaceScene(engine::TransitionCrossFade::create(1.0f, newScene));
    // At sixty frames a second, 31 frames are just past the middle of the one-second fade, and 31
    // more bring it past its end.
    driver.step(31);
    director->getEventDispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);  // the incoming scene hears events while it fades in
    const uint32_t halfway = driver.pixelAt({320, 500}) & 0xff;
    // A range around the half value 128 leaves room for the frame at which the fade is looked at.
    EXPECT_GT(halfway, 90u);
    EXPECT_LT(halfway, 170u);
    // Both scenes are live during the fade; the old one stops when the transition ends, as checked
    // below.
    EXPECT_TRUE(oldScene->isRunning());
    driver.step(31);
    // While fading, the transition stood in the new scene's place; at the end it must hand over to
    // the new scene itself.
    EXPECT_EQ(director->getRunningScene(), newScene);
    EXPECT_FALSE(oldScene->isRunning());
    EXPECT_EQ(oldScene->getReferenceCount(), 1u);  // only this test holds it now
    EXPECT_EQ(driver.pixelAt({320, 500}) & 0xff, 255u);
}

}  // namespace
