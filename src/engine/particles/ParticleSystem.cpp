/*
 * Turns a JSON particle description into a node that emits, moves and draws coloured quads.
 * parseConfig fills a Config with limits and defaults applied, and createWithConfig hands it to a
 * new system. While scheduled, update first emits, then ages and moves the particles, then erases
 * the dead ones; draw turns the survivors into one triangle batch. The emitter state (active,
 * elapsed, emitCounter) governs only new particles, so live ones play out after emission stops.
 * Everything random goes through vary and the seeded generator, so one seed and one config repeat
 * the same effect for the same steps.
 */
#include "engine/particles/ParticleSystem.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// No emitter needs more; a file asking for more is capped.
constexpr int kMaxParticlesCap = 2000;
constexpr int kDotSize = 32;

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// A soft white dot, for particle files that name no texture.
Texture2D* defaultDot() {
    static RefPtr<Texture2D> dot;
    static uint32_t generation = 0;
    if (!dot || generation != currentContextGeneration()) {
        Image image(kDotSize, kDotSize);
        // The centre lies between pixels, at 15.5 for a size of 32, which keeps the dot symmetric.
        // Alpha falls linearly with distance: pixel (15, 15) is 0.71 away, or 0.044 of the half
        // size 16, and gets 244. The corners come out at 1.37 and are clamped to 0.
        const float centre = (kDotSize - 1) / 2.0f;
        for (int y = 0; y < kDotSize; ++y) {
            for (int x = 0; x < kDotSize; ++x) {
                const float distance = std::hypot(x - centre, y - centre) / (kDotSize / 2.0f);
                const auto alpha =
                    static_cast<uint8_t>(std::lround(255 * std::clamp(1 - distance, 0.0f, 1.0f)));
                uint8_t* pixel = image.data() + (y * kDotSize + x) * 4;
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = alpha;
            }
        }
        dot = Texture2D::createFromImage(image, {});
        generation = currentContextGeneration();
    }
    return dot.get();
}

// A missing key, a value of another type and a double too large for a float (infinite after the
// cast) all give the fallback, so a bad number never fails the whole file.
float number(const rapidjson::Value& object, const char* key, float fallback) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsNumber()) return fallback;
    const float value = static_cast<float>(found->value.GetDouble());
    return std::isfinite(value) ? value : fallback;
}

Vec2 pair(const rapidjson::Value& object, const char* key, Vec2 fallback) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsArray() || found->value.Size() != 2) return fallback;
    const auto& values = found->value;
    if (!values[0].IsNumber() || !values[1].IsNumber()) return fallback;
    return {static_cast<float>(values[0].GetDouble()), static_cast<float>(values[1].GetDouble())};
}

// One wrong element or a count other than four gives the whole fallback, never a mix of both.
// Parts are clamped to 0..1, and this holds for the variance colours as well, since they are read
// here too.
Color4F colour(const rapidjson::Value& object, const char* key, Color4F fallback) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsArray() || found->value.Size() != 4) return fallback;
    float parts[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        if (!found->value[i].IsNumber()) return fallback;
        parts[i] = std::clamp(static_cast<float>(found->value[i].GetDouble()), 0.0f, 1.0f);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Color4F addColour(Color4F base, Color4F delta, float factor) {
    return {base.r + delta.r * factor, base.g + delta.g * factor, base.b + delta.b * factor,
            base.a + delta.a * factor};
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

// Works on a local Config and assigns out only at the end, so a failed parse leaves the caller's
// value as it was. Only text that isn't a JSON object or an unknown mode string fails; other odd
// values fall back to defaults or are clamped.
bool ParticleSystem::parseConfig(const std::string& json, Config& out, std::string* error) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input can't exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    Config config;
    // The cast drops fractions before the clamp: 12.9 becomes 12, 0 becomes 1 and 5000 becomes
    // 2000.
    config.maxParticles =
        std::clamp(static_cast<int>(number(document, "maxParticles", 50)), 1, kMaxParticlesCap);
    config.duration = number(document, "duration", -1);
    // A negative rate becomes 0, which update reads as "derive the rate from maxParticles and
    // life".
    config.emissionRate = std::max(0.0f, number(document, "emissionRate", 0));
    config.life = std::max(0.01f, number(document, "life", 1));
    config.lifeVariance = number(document, "lifeVariance", 0);
    // A missing mode, or one that isn't a string, keeps the default, gravity.
    auto mode = document.FindMember("mode");
    if (mode != document.MemberEnd() && mode->value.IsString()) {
        const std::string name = mode->value.GetString();
        if (name == "radial")
            config.mode = Mode::Radial;
        else if (name != "gravity") {
            if (error) *error = "unknown mode \"" + name + "\" (gravity or radial)";
            return false;
        }
    }
    config.gravity = pair(document, "gravity", {0, 0});
    config.speed = number(document, "speed", 100);
    config.speedVariance = number(document, "speedVariance", 0);
    config.angle = number(document, "angle", 90);
    config.angleVariance = number(document, "angleVariance", 0);
    config.radialAcceleration = number(document, "radialAcceleration", 0);
    config.tangentialAcceleration = number(document, "tangentialAcceleration", 0);
    config.startRadius = number(document, "startRadius", 0);
    config.startRadiusVariance = number(document, "startRadiusVariance", 0);
    config.endRadius = number(document, "endRadius", 0);
    config.rotatePerSecond = number(document, "rotatePerSecond", 0);
    config.rotatePerSecondVariance = number(document, "rotatePerSecondVariance", 0);
    config.startSize = std::max(0.0f, number(document, "startSize", 16));
    config.startSizeVariance = number(document, "startSizeVariance", 0);
    // Left without a lower limit on purpose of its meaning: below 0 tells emit to keep each
    // particle's start size.
    config.endSize = number(document, "endSize", -1);
    config.endSizeVariance = number(document, "endSizeVariance", 0);
    config.startColor = colour(document, "startColor", {1, 1, 1, 1});
    config.startColorVariance = colour(document, "startColorVariance", {0, 0, 0, 0});
    config.endColor = colour(document, "endColor", {1, 1, 1, 0});
    config.endColorVariance = colour(document, "endColorVariance", {0, 0, 0, 0});
    config.startSpin = number(document, "startSpin", 0);
    config.startSpinVariance = number(document, "startSpinVariance", 0);
    config.endSpin = number(document, "endSpin", 0);
    config.endSpinVariance = number(document, "endSpinVariance", 0);
    config.positionVariance = pair(document, "positionVariance", {0, 0});
    auto textureName = document.FindMember("texture");
    if (textureName != document.MemberEnd() && textureName->value.IsString())
        config.texture = textureName->value.GetString();
    auto additive = document.FindMember("additive");
    if (additive != document.MemberEnd() && additive->value.IsBool())
        config.additive = additive->value.GetBool();
    auto autoRemove = document.FindMember("autoRemoveOnFinish");
    if (autoRemove != document.MemberEnd() && autoRemove->value.IsBool())
        config.autoRemoveOnFinish = autoRemove->value.GetBool();
    out = config;
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const std::string path = !file.empty() && file.front() == '/' ? file : resourcePath(file).string();
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        logError("cannot read particle file {}", path);
        return nullptr;
    }
    std::stringstream buffer;
    buffer << input.rdbuf();
    Config config;
    std::string error;
    if (!parseConfig(buffer.str(), config, &error)) {
        logError("particle file {} is malformed: {}", path, error);
        return nullptr;
    }
    return createWithConfig(config);
}

ParticleSystem* ParticleSystem::createWithConfig(const Config& config) {
    auto* system = engine::create<ParticleSystem>();
    system->config = config;
    // update never lets the count pass maxParticles, so after this the vector doesn't reallocate
    // while emitting.
    system->particles.reserve(static_cast<size_t>(config.maxParticles));
    // Without a renderer no texture is loaded; the config can still be used and simulated. A null
    // texture makes draw use the default dot.
    if (!config.texture.empty() && Director::getInstance()->getRenderer())
        system->texture = TextureCache::getInstance()->addImage(config.texture);
    return system;
}

bool ParticleSystem::init() {
    setGLProgram(GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Drops live particles at once and starts the duration again. The update schedule isn't touched
// here; onEnter is what sets it up.
void ParticleSystem::resetSystem() {
    active = true;
    elapsed = 0;
    emitCounter = 0;
    particles.clear();
}

void ParticleSystem::setParticleLife(float life, float variance) {
    config.life = std::max(0.0f, life);
    config.lifeVariance = std::max(0.0f, variance);
    // Only the remaining time is cut. The rates of colour, size and spin were worked out in emit
    // for the old life and stay, so a shortened particle vanishes before it reaches its end
    // values.
    for (Particle& particle : particles) particle.timeToLive = std::min(particle.timeToLive, config.life);
}

// Stops emission only. Live particles go on in update until their time runs out, and only then can
// autoRemoveOnFinish take the node away.
void ParticleSystem::stopSystem() {
    active = false;
    elapsed = config.duration;
    emitCounter = 0;
}

// Spreads evenly around base: 90 with a variance of 10 gives 80 to 100. A variance of 0 draws no
// random number, so turning a variance on or off shifts the values that later calls get from the
// same seed.
float ParticleSystem::vary(float base, float variance) {
    if (variance == 0) return base;
    std::uniform_real_distribution<float> spread(-1, 1);
    return base + variance * spread(random);
}

// Picks the start and end values once and stores the change per second, so update only has to add.
// The order of the vary calls decides what a seed produces; reordering them changes seeded
// effects.
void ParticleSystem::emit() {
    Particle particle{};
    // The lower limit keeps the divisions by life below finite, even when the variance exceeds the
    // life.
    particle.timeToLive = std::max(0.01f, vary(config.life, config.lifeVariance));
    particle.position = {vary(0, config.positionVariance.x), vary(0, config.positionVariance.y)};
    const Color4F start{std::clamp(vary(config.startColor.r, config.startColorVariance.r), 0.0f, 1.0f),
                        std::clamp(vary(config.startColor.g, config.startColorVariance.g), 0.0f, 1.0f),
                        std::clamp(vary(config.startColor.b, config.startColorVariance.b), 0.0f, 1.0f),
                        std::clamp(vary(config.startColor.a, config.startColorVariance.a), 0.0f, 1.0f)};
    const Color4F end{std::clamp(vary(config.endColor.r, config.endColorVariance.r), 0.0f, 1.0f),
                      std::clamp(vary(config.endColor.g, config.endColorVariance.g), 0.0f, 1.0f),
                      std::clamp(vary(config.endColor.b, config.endColorVariance.b), 0.0f, 1.0f),
                      std::clamp(vary(config.endColor.a, config.endColorVariance.a), 0.0f, 1.0f)};
    const float life = particle.timeToLive;
    particle.color = start;
    // With a life of 2 and alpha going from 1 to 0, deltaColor.a is -0.5 per second. Size,
    // rotation and radius are handled the same way.
    particle.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life};
    particle.size = std::max(0.0f, vary(config.startSize, config.startSizeVariance));
    const float endSize =
        config.endSize < 0 ? particle.size : std::max(0.0f, vary(config.endSize, config.endSizeVariance));
    particle.deltaSize = (endSize - particle.size) / life;
    particle.rotation = vary(config.startSpin, config.startSpinVariance);
    particle.deltaRotation = (vary(config.endSpin, config.endSpinVariance) - particle.rotation) / life;
    const float angle = toRadians(vary(config.angle, config.angleVariance));
    if (config.mode == Mode::Gravity) {
        const float speed = vary(config.speed, config.speedVariance);
        particle.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        particle.radialAcceleration = config.radialAcceleration;
        particle.tangentialAcceleration = config.tangentialAcceleration;
    } else {
        particle.radius = vary(config.startRadius, config.startRadiusVariance);
        particle.deltaRadius = (config.endRadius - particle.radius) / life;
        particle.angle = angle;
        // Holds radians per second despite the field's name, since update adds it directly to an
        // angle in radians. A setting of 180 is stored as about 3.14.
        particle.degreesPerSecond = toRadians(vary(config.rotatePerSecond, config.rotatePerSecondVariance));
        // Replaces the position drawn from positionVariance, which therefore has no effect in
        // radial mode.
        particle.position = {std::cos(angle) * particle.radius, std::sin(angle) * particle.radius};
    }
    particles.push_back(particle);
}

void ParticleSystem::update(float delta) {
    if (active) {
        // With no rate given, a full set is spread over one lifetime: 50 particles with a life of
        // 1 give 50 per second, so new ones arrive about as fast as old ones die.
        const float rate = config.emissionRate > 0 ? config.emissionRate : config.maxParticles / config.life;
        // The counter carries fractions between steps. At 50 per second and steps of 0.03 it gains
        // 1.5, so the steps emit one and two particles in turn.
        emitCounter += delta * rate;
        while (emitCounter >= 1 && static_cast<int>(particles.size()) < config.maxParticles) {
            emit();
            emitCounter -= 1;
        }
        // While the system is full the counter would keep growing and release a burst as soon as
        // places came free. Holding it at 1 leaves at most one particle owed.
        if (static_cast<int>(particles.size()) >= config.maxParticles)
            emitCounter = std::min(emitCounter, 1.0f);
        elapsed += delta;
        // The small margin absorbs rounding in the summed steps, so a duration isn't stretched by
        // a further step. This runs after emission, so a duration of 0 still emits for one step.
        if (config.duration >= 0 && elapsed + 1e-4f >= config.duration) active = false;
    }
    for (auto& particle : particles) {
        particle.timeToLive -= delta;
        // Skips the dead until the erase below; removing them inside the loop would invalidate its
        // iterators.
        if (particle.timeToLive <= 0) continue;
        if (config.mode == Mode::Gravity) {
            Vec2 radial{0, 0};
            const float length = std::hypot(particle.position.x, particle.position.y);
            // At the emitter's origin there is no outward direction; the zero vector avoids
            // dividing by 0 and leaves gravity alone to act.
            if (length > 0) radial = particle.position / length;
            // The outward direction turned a quarter circle counterclockwise: (1, 0) becomes (0,
            // 1).
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 acceleration = config.gravity + radial * particle.radialAcceleration +
                                      tangential * particle.tangentialAcceleration;
            // Velocity changes before position, so this step's acceleration already affects this
            // step's movement.
            particle.direction += acceleration * delta;
            particle.position += particle.direction * delta;
        } else {
            particle.angle += particle.degreesPerSecond * delta;
            particle.radius += particle.deltaRadius * delta;
            particle.position = {std::cos(particle.angle) * particle.radius,
                                 std::sin(particle.angle) * particle.radius};
        }
        particle.color = addColour(particle.color, particle.deltaColor, delta);
        particle.size = std::max(0.0f, particle.size + particle.deltaSize * delta);
        particle.rotation += particle.deltaRotation * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.timeToLive <= 0; });
    // removeFromParent comes last because it can release the last reference to this node; no
    // member may be touched after it.
    if (!active && particles.empty() && config.autoRemoveOnFinish) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const glm::mat4& transform) {
    if (particles.empty() || !getGLProgram()) return;
    Texture2D* image = texture ? texture.get() : defaultDot();
    if (!image) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    for (const auto& particle : particles) {
        // The node's opacity scales alpha, and the colour is then multiplied by the result. Full
        // red at alpha 0.5 on an opaque node becomes red 128, alpha 128.
        const float alpha = std::clamp(particle.color.a, 0.0f, 1.0f) * opacity;
        // Premultiplied, as the texture is.
        const Color4B color{toByte(particle.color.r * alpha), toByte(particle.color.g * alpha),
                            toByte(particle.color.b * alpha), toByte(alpha)};
        const float half = particle.size / 2;
        // The minus sign makes positive rotation turn clockwise when y points up.
        const float radians = -toRadians(particle.rotation);
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        auto corner = [&](float x, float y, float u, float v) {
            return Vertex{
                {particle.position.x + x * cosine - y * sine, particle.position.y + x * sine + y * cosine, 0},
                color,
                {u, v}};
        };
        // Each particle has four vertices of its own, so its indices start at four times its place
        // in the list. At the 2000 particle cap the last base is 7996, well within 16 bits.
        const auto base = static_cast<uint16_t>(vertices.size());
        vertices.push_back(corner(-half, -half, 0, 1));
        vertices.push_back(corner(half, -half, 1, 1));
        vertices.push_back(corner(-half, half, 0, 0));
        vertices.push_back(corner(half, half, 1, 0));
        // Two triangles share the diagonal between corners 1 and 2, and both wind the same way.
        for (uint16_t index : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(base + index));
    }
    renderer.drawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), transform,
                           TextureSet{image, nullptr, nullptr, nullptr}, getGLProgram(),
                           config.additive ? BlendMode::Additive : BlendMode::Premultiplied);
}

}  // namespace engine
