/*
 * Draws a sprite's texture partly, as a clock-like sweep or a bar, according to a percentage. The
 * sprite itself is not drawn: it supplies the texture, the texture rectangle and perhaps a
 * program, while size and colour come from the timer. draw builds its shape in a unit square with
 * y upwards, maps the points to vertices and hands the triangles to the renderer, afresh on each
 * call.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/GLProgram.h"

namespace engine {
namespace {

constexpr float kFullPercent = 100;

// Where a ray from the centre of the unit square at a clockwise angle from "up" leaves the square.
Vec2 edgePoint(float angle) {
    // Sine for x and cosine for y make angle 0 point up and positive angles run clockwise.
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Stretches the larger component to 0.5, the distance from centre to side: angle 0 gives (0.5,
    // 1) and 45 degrees gives the corner (1, 1).
    const float scale = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2(0.5f, 0.5f) + direction * scale;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    // Qualified because the member create would otherwise hide the engine's template.
    auto* timer = engine::create<ProgressTimer>();
    timer->sprite = sprite;
    // The size is copied once; later changes to the sprite's size do not reach the timer.
    if (sprite) timer->setContentSize(sprite->getContentSize());
    return timer;
}

bool ProgressTimer::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    percentage = std::clamp(percent, 0.0f, kFullPercent);
}

void ProgressTimer::draw(Renderer& renderer, const glm::mat4& transform) {
    if (!sprite || !sprite->getTexture() || percentage <= 0) return;
    Texture2D* texture = sprite->getTexture();
    const Size size = getContentSize();
    const Rect rect = sprite->getTextureRect();
    const float textureWidth = static_cast<float>(texture->getPixelsWide());
    const float textureHeight = static_cast<float>(texture->getPixelsHigh());
    const bool premultiplied = texture->hasPremultipliedAlpha();
    const Color4B color = vertexColor(*this, premultiplied);
    // Points of the unit square (0,0 bottom left) become vertices with matching texture coordinates.
    auto vertexAt = [&](Vec2 unit) {
        const float u = (rect.getMinX() + unit.x * rect.size.width) / textureWidth;
        // Texture rows run from the top, so the unit square's bottom maps to the rectangle's
        // largest y.
        const float v = (rect.getMaxY() - unit.y * rect.size.height) / textureHeight;
        return Vertex{{unit.x * size.width, unit.y * size.height, 0}, color, {u, v}};
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    if (type == ProgressType::Radial) {
        const float sweep = percentage / kFullPercent * 2 * std::numbers::pi_v<float>;
        const float sign = reversed ? -1.0f : 1.0f;
        vertices.push_back(vertexAt({0.5f, 0.5f}));
        vertices.push_back(vertexAt(edgePoint(0)));
        // Corners lie at these angles from "up", clockwise: top right, bottom right, bottom left, top left.
        constexpr float kQuarter = std::numbers::pi_v<float> / 4;
        // Each corner passed needs its own vertex, or the fan would cut straight across it. At 50
        // percent the sweep is 180 degrees: centre, top, two corners and the end point make 5
        // vertices and 3 triangles. Corners are compared unsigned and mirrored only when placed,
        // so reversed sweeps work alike.
        for (float corner : {kQuarter, 3 * kQuarter, 5 * kQuarter, 7 * kQuarter})
            if (corner < sweep) vertices.push_back(vertexAt(edgePoint(sign * corner)));
        vertices.push_back(vertexAt(edgePoint(sign * sweep)));
        for (size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<uint16_t>(i));
            indices.push_back(static_cast<uint16_t>(i + 1));
        }
    } else {
        const float fraction = percentage / kFullPercent;
        // Only the sign of a change rate counts: an axis above zero shrinks to the fraction, any
        // other stays full.
        const Vec2 reach(barChangeRate.x > 0 ? fraction : 1, barChangeRate.y > 0 ? fraction : 1);
        // The midpoint is the point that stays fixed as the bar grows. With x at 0.5 and half
        // progress, the bar spans 0.25 to 0.75; with x at 0 it grows from the left.
        const Vec2 low = midpoint - Vec2(midpoint.x * reach.x, midpoint.y * reach.y);
        const Vec2 high = low + reach;
        vertices = {vertexAt(low), vertexAt({high.x, low.y}), vertexAt({low.x, high.y}), vertexAt(high)};
        indices = {0, 1, 2, 2, 1, 3};
    }
    renderer.drawTriangles(
        vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
        transform, TextureSet{texture, nullptr, nullptr, nullptr},
        sprite->getGLProgram()
            ? sprite->getGLProgram()
            : GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor),
        premultiplied ? BlendMode::Premultiplied : BlendMode::Straight);
}

}  // namespace engine
