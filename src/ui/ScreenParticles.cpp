/*
 * Loads particle effects from their JSON files, adds them to a screen under a numeric tag and
 * takes them off again by that tag. One counter, advanced by each call of play, feeds both the
 * tags and the firework colours. A single effect goes from its file through place onto the screen,
 * while a batch only queues actions on the screen that call play again for one firework each.
 * Effects with a positive duration also queue their own removal.
 */
#include "ui/ScreenParticles.h"

#include <cstdlib>
#include <vector>

#include "engine/actions/Composition.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/BaseLayer.h"

namespace screen_particles {

namespace {

// Every effect asked for advances the count; a placed effect is tagged from it.
int s_nParticleCount = 0;

constexpr std::uintmax_t kParticleFileCap = 256u * 1024u;
constexpr int kFireworksInBatch = 8;
// Fireworks of a batch burst over the middle of the screen, at slightly different sizes and times.
constexpr int kBatchLeft = 160, kBatchWidth = 320, kBatchBottom = 600, kBatchHeight = 320;
constexpr float kBatchScale = 0.9f;
// A step of 0 to 19 hundredths is added to the base scale, so a firework's scale runs from 0.90 to
// 1.09.
constexpr int kBatchScaleSteps = 20;
constexpr float kBatchPause = 0.1f;
// In the same way the pause between two shots runs from 0.10 to 0.19 seconds.
constexpr int kBatchPauseSteps = 10;
// A timed effect stays a second past its last particle.
constexpr float kRemovalMargin = 1;

// Each firework of a run takes the next of these colours.
const engine::Color4F kFireworkColours[] = {{255 / 255.0f, 183 / 255.0f, 168 / 255.0f, 1},
                                            {168 / 255.0f, 255 / 255.0f, 188 / 255.0f, 1},
                                            {168 / 255.0f, 145 / 255.0f, 255 / 255.0f, 1},
                                            {255 / 255.0f, 168 / 255.0f, 250 / 255.0f, 1},
                                            {255 / 255.0f, 168 / 255.0f, 125 / 255.0f, 1}};

const char* const kSingleEffects[] = {"rose_rain", "fireworks", "tail", "rose2", "diamond"};
// The rose petals fall in five layers, one file each.
const char* const kRosesEffect[] = {"roses/lvdrmgh_2", "roses/lvdrmgh_2_0", "roses/lvdrmgh_2_0_0",
                                    "roses/lvdrmgh_2_0_0_0", "roses/lvdrmgh_2_0_0_0_0"};

std::string fileOf(const std::string& name) {
    return "res/Particle/" + name + ".json";
}

// The system of one effect file, or null when the file cannot be read.
engine::ParticleSystem* systemFrom(const std::string& name) {
    auto text = engine::readFile(engine::resourcePath(fileOf(name)), kParticleFileCap);
    if (!text) return nullptr;
    engine::ParticleSystem::Config config;
    if (!engine::ParticleSystem::parseConfig(text.value(), config, nullptr)) return nullptr;
    return engine::ParticleSystem::createWithConfig(config);
}

int randomBelow(int bound) {
    // lrand48 is never negative, so the result lies in 0 to bound - 1. The bound must be above
    // zero.
    return static_cast<int>(lrand48() % bound);
}

void place(BaseLayer& screen, engine::ParticleSystem* system, const std::string& name, float x, float y,
           float scale) {
    // The count has already been advanced by play, so the first effect of a run gets 20160302. The
    // layers of one "test" call share a tag, because the count moves once per call and not once
    // per layer.
    const int tag = s_nParticleCount + kTagBase;
    system->setPosition(x, y);
    system->setScale(scale);
    system->setTag(tag);
    screen.addChild(system, 0, "Particle_" + name);
    const auto& config = system->getConfig();
    if (config.duration > 0) {
        // The action is the screen's own, so it never outlives it.
        BaseLayer* owner = &screen;
        // With a duration of 2 and a life of 1.5 the removal comes after 4.5 seconds, when the
        // last particle has had time to fade.
        screen.runAction(engine::Sequence::create(
            {engine::DelayTime::create(config.duration + config.life + kRemovalMargin),
             engine::CallFunc::create([owner, tag] { remove(*owner, tag); })}));
    }
}

bool isSingleEffect(const std::string& name) {
    for (const char* effect : kSingleEffects) {
        if (name == effect) return true;
    }
    return false;
}

}  // namespace

int playedCount() {
    return s_nParticleCount;
}

void play(BaseLayer& screen, const std::string& name, float x, float y, float scale) {
    // Counted before the name is looked at, so unknown names and unreadable files use up a number
    // too. A batch uses nine: one for itself and one for each of its eight fireworks.
    ++s_nParticleCount;
    if (isSingleEffect(name)) {
        engine::ParticleSystem* system = systemFrom(name);
        if (!system) return;
        // At a count of 7 the index is 7 % 5 = 2, the third colour.
        if (name == "fireworks") system->setStartColor(kFireworkColours[s_nParticleCount % 5]);
        place(screen, system, name, x, y, scale);
        screen.onParticleStarted(system->getTag());
    } else if (name == "fireworks_batch") {
        std::vector<engine::FiniteTimeAction*> steps;
        BaseLayer* owner = &screen;
        for (int shot = 0; shot < kFireworksInBatch; ++shot) {
            if (shot > 0) {
                // The first shot has no pause before it, so the sequence holds eight shots and
                // seven pauses.
                steps.push_back(engine::DelayTime::create(
                    kBatchPause + static_cast<float>(randomBelow(kBatchPauseSteps)) / 100.0f));
            }
            // Place and scale are drawn now and captured by value; the colour follows from the
            // count when the shot is fired. x falls in 160 to 479 and y in 600 to 919.
            const auto shotX = static_cast<float>(kBatchLeft + randomBelow(kBatchWidth));
            const auto shotY = static_cast<float>(kBatchBottom + randomBelow(kBatchHeight));
            const float shotScale = kBatchScale + static_cast<float>(randomBelow(kBatchScaleSteps)) / 100.0f;
            steps.push_back(engine::CallFunc::create(
                [owner, shotX, shotY, shotScale] { play(*owner, "fireworks", shotX, shotY, shotScale); }));
        }
        screen.runAction(engine::Sequence::create(steps));
    } else if (name == "test") {
        int lastTag = -1;
        for (const char* file : kRosesEffect) {
            engine::ParticleSystem* system = systemFrom(file);
            if (!system) continue;
            place(screen, system, name, x, y, scale);
            lastTag = system->getTag();
        }
        // Still -1 when no layer could be loaded, and then the screen is not told of a start.
        if (lastTag >= 0) screen.onParticleStarted(lastTag);
    }
}

void remove(BaseLayer& screen, int tag) {
    if (engine::Node* effect = screen.getChildByTag(tag); effect && effect->getParent())
        effect->removeFromParent();
    screen.onParticleCleared();
}

void stop(BaseLayer& screen, int tag) {
    // The cast gives null for a missing child or one that is no particle system; the screen is
    // told either way. The node itself stays on the screen.
    if (auto* effect = dynamic_cast<engine::ParticleSystem*>(screen.getChildByTag(tag)))
        effect->setParticleLife(0, 0);
    screen.onParticleCleared();
}

}  // namespace screen_particles
