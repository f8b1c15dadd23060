#pragma once
// A small particle emitter for bursts and confetti, described by a JSON file (see docs/engine.md for
// the keys). In gravity mode particles fly out at an angle and speed and fall with gravity; in radial
// mode they circle the emitter while their radius changes. Particles live in the emitter's space.
#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    enum class Mode { Gravity, Radial };

    struct Config {
        int maxParticles = 50;
        // Seconds of emission; below 0 emits until stopped.
        float duration = -1;
        // Particles per second; 0 keeps maxParticles alive.
        float emissionRate = 0;
        float life = 1, lifeVariance = 0;
        Mode mode = Mode::Gravity;
        Vec2 gravity{0, 0};
        float speed = 100, speedVariance = 0;
        float angle = 90, angleVariance = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float startRadius = 0, startRadiusVariance = 0, endRadius = 0;
        float rotatePerSecond = 0, rotatePerSecondVariance = 0;
        float startSize = 16, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
        Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
        Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
        float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
        Vec2 positionVariance{0, 0};
        std::string texture;
        bool additive = false;
        bool autoRemoveOnFinish = false;
    };

    // A resource name ("Particles/burst.json") or an absolute path; null with the file named in the log
    // when it is missing or not valid JSON.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const Config& config);
    // Parses the JSON text of a particle file; false with the reason in *error.
    static bool parseConfig(const std::string& json, Config& config, std::string* error);
    bool init() override;

    void onEnter() override;
    void update(float delta) override;
    void draw(Renderer& renderer, const glm::mat4& transform) override;

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }
    const Config& getConfig() const { return config; }
    void setSeed(unsigned seed) { random.seed(seed); }
    // New particles start in this colour.
    void setStartColor(Color4F colour) { config.startColor = colour; }
    // New particles live this long; live ones end no later than that from now.
    void setParticleLife(float life, float variance);

  private:
    struct Particle {
        Vec2 position;
        Vec2 direction;
        float radialAcceleration;
        float tangentialAcceleration;
        float angle;
        float degreesPerSecond;
        float radius;
        float deltaRadius;
        Color4F color;
        Color4F deltaColor;
        float size;
        float deltaSize;
        float rotation;
        float deltaRotation;
        float timeToLive;
    };
    float vary(float base, float variance);
    void emit();

    Config config;
    std::vector<Particle> particles;
    RefPtr<Texture2D> texture;
    std::mt19937 random{0x5eed};
    float elapsed = 0;
    float emitCounter = 0;
    bool active = true;
};

}  // namespace engine
