// The particle emitter: counts over time on the 60 Hz clock, the end of a burst, and bad files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/OffscreenEngine.h"

namespace {

using engine::Director;
using engine::ParticleSystem;

class ParticleTest : public ::testing::Test {
  protected:
    // The engine member is constructed before SetUp runs, so the Director has its engine when the
    // scene starts.
    void SetUp() override {
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // Writes the text under the engine's writable folder and returns the full path. The temporary
    // stream closes at the end of its statement, so the file is complete before a caller opens it.
    std::string writeFile(const std::string& name, const std::string& text) {
        const auto path = engineUnderTest.writableFolder() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    testing_support::OffscreenEngine engineUnderTest;
    engine::Scene* scene = nullptr;
};

TEST_F(ParticleTest, EmitsAtItsRateUpToTheCapThenDiesOut) {
    const std::string file =
        writeFile("burst.json", R"({"maxParticles": 20, "duration": 0.5, "emissionRate": 60,
        "life": 1.0, "speed": 100, "gravity": [0, -50], "autoRemoveOnFinish": true})");
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    Director::getInstance()->stepFrames(10);
    EXPECT_EQ(system->getParticleCount(), 10);  // one a frame at 60 a second
    // After 25 frames the rate alone would have given 25 particles, and none is old enough to have
    // died and made room.
    Director::getInstance()->stepFrames(15);
    EXPECT_EQ(system->getParticleCount(), 20);  // the cap
    Director::getInstance()->stepFrames(10);
    // 35 frames are about 0.58 seconds, past the duration of 0.5 but short of the one second of
    // life, so emission has ended while all 20 particles remain.
    EXPECT_FALSE(system->isActive());  // emission lasts half a second
    EXPECT_EQ(system->getParticleCount(), 20);
    // The total of 105 frames outlasts the youngest particle. The check below asks the scene and
    // not the system, which has left it by then.
    Director::getInstance()->stepFrames(70);
    // Every particle has lived its second; the finished burst removed itself.
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(ParticleTest, ShippedFilesParseAndDrawPixels) {
    for (const char* name : {"burst.json", "confetti.json"}) {
        std::ifstream input(std::string(PINTAVO_SOURCE_DIR) + "/assets/particles/" + name);
        std::stringstream text;
        text << input.rdbuf();
        ParticleSystem::Config config;
        std::string error;
        EXPECT_TRUE(ParticleSystem::parseConfig(text.str(), config, &error)) << name << ": " << error;
    }
    ParticleSystem::Config config;
    config.maxParticles = 5;
    // 600 a second is ten a frame, so the cap of 5 is reached within the two frames stepped below.
    config.emissionRate = 600;
    // Without speed the particles stay near the emitter at (10, 10), the middle of the 20 by 20
    // target, and the opaque end colour keeps them from fading before the pixel is read.
    config.speed = 0;
    config.startSize = 20;
    config.endColor = {1, 1, 1, 1};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setPosition(10, 10);
    scene->addChild(system);
    Director::getInstance()->stepFrames(2);
    ASSERT_EQ(system->getParticleCount(), 5);
    auto* target = engine::RenderTexture::create(20, 20);
    ASSERT_NE(target, nullptr);
    target->render(system);
    EXPECT_GT(target->newImage().pixelAt(10, 10) >> 24, 200u);
}

TEST_F(ParticleTest, MissingOrMalformedFileIsRefusedByName) {
    EXPECT_EQ(ParticleSystem::create("/nonexistent/particles.json"), nullptr);
    EXPECT_EQ(ParticleSystem::create(writeFile("broken.json", "{\"maxParticles\": ")), nullptr);
    ParticleSystem::Config config;
    std::string error;
    // An unknown mode fails the parse, and the error must quote the offending word so that the
    // author of a file can find it.
    EXPECT_FALSE(ParticleSystem::parseConfig(R"({"mode": "spiral"})", config, &error));
    EXPECT_NE(error.find("spiral"), std::string::npos);
    // A cap that a file cannot lift.
    ASSERT_TRUE(ParticleSystem::parseConfig(R"({"maxParticles": 1e9})", config, &error));
    // An oversized count is not an error: the parse succeeds and the value is cut down to 2000 or
    // less.
    EXPECT_LE(config.maxParticles, 2000);
}

}  // namespace
