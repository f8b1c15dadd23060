/*
 * Collects flat shapes as triangles and sends them to the renderer in one batch. Filled shapes
 * pass an outline to addFan, while stroked ones go through addOutline, which draws every edge with
 * drawLine and so ends in addFan too. The points and indices gathered there are kept between
 * frames. Colours are stored as given; draw applies the node's tint and opacity each time, so
 * changing those needs no redrawing of shapes.
 */
#include "engine/render/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/GLProgram.h"

namespace engine {
namespace {

// Segments per quarter circle: smooth at the sizes the interface uses.
constexpr int kSegmentsPerQuarter = 8;

// Returns 36 points counterclockwise from the right side, nine per corner. The straight sides come
// from joining the end of one arc to the start of the next. The two corners may be given in any
// order.
std::vector<Vec2> roundedOutline(Vec2 origin, Vec2 destination, float radius) {
    const float minX = std::min(origin.x, destination.x);
    const float maxX = std::max(origin.x, destination.x);
    const float minY = std::min(origin.y, destination.y);
    const float maxY = std::max(origin.y, destination.y);
    // Arcs wider than half the shorter side would overlap. A 100 by 40 box with radius 50 gets 20,
    // which makes its short ends half circles.
    radius = std::clamp(radius, 0.0f, std::min(maxX - minX, maxY - minY) / 2);
    // The order must match the angles below: arc 0 covers 0 to 90 degrees at the top right, arc 1
    // covers 90 to 180 at the top left, and so on.
    const Vec2 centers[4] = {{maxX - radius, maxY - radius},
                             {minX + radius, maxY - radius},
                             {minX + radius, minY + radius},
                             {maxX - radius, minY + radius}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kSegmentsPerQuarter; ++step) {
            const float angle = static_cast<float>(
                std::numbers::pi / 2 * (corner + static_cast<double>(step) / kSegmentsPerQuarter));
            outline.push_back(centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

std::vector<Vec2> circleOutline(Vec2 center, float radius) {
    std::vector<Vec2> outline;
    const int segments = kSegmentsPerQuarter * 4;
    // Stops before the full turn, since a point at 360 degrees would repeat the first; users of
    // the outline close it themselves.
    for (int step = 0; step < segments; ++step) {
        const float angle = static_cast<float>(2 * std::numbers::pi * step / segments);
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return outline;
}

}  // namespace

bool DrawNode::init() {
    setGLProgram(GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionColor));
    return true;
}

// Joins the first point to each later edge, so four points give triangles 0-1-2 and 0-2-3. This
// fills correctly only for convex outlines. Fewer than three points add nothing.
void DrawNode::addFan(const std::vector<Vec2>& outline, Color4F color) {
    if (outline.size() < 3) return;
    // All shapes share one point list, so indices are offset by the points already there.
    const auto base = static_cast<uint16_t>(points.size());
    for (Vec2 point : outline) points.push_back({point, color});
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        indices.push_back(base);
        indices.push_back(static_cast<uint16_t>(base + i));
        indices.push_back(static_cast<uint16_t>(base + i + 1));
    }
}

// The modulo joins the last point back to the first. Edges are separate quads, with no joint added
// at corners.
void DrawNode::addOutline(const std::vector<Vec2>& outline, float lineWidth, Color4F color) {
    for (size_t i = 0; i < outline.size(); ++i)
        drawLine(outline[i], outline[(i + 1) % outline.size()], lineWidth, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    addFan({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, float lineWidth, Color4F color) {
    addOutline({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, lineWidth, color);
}

void DrawNode::drawSolidRoundedRect(Vec2 origin, Vec2 destination, float radius, Color4F color) {
    addFan(roundedOutline(origin, destination, radius), color);
}

void DrawNode::drawRoundedRect(Vec2 origin, Vec2 destination, float radius, float lineWidth, Color4F color) {
    addOutline(roundedOutline(origin, destination, radius), lineWidth, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float lineWidth, Color4F color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // Avoids dividing by 0, and also drops the empty edges that rounded outlines contain when arcs
    // meet or the radius is 0.
    if (length <= 0) return;
    // Half the width goes to each side: a line from (0, 0) to (10, 0) of width 2 covers y from -1
    // to 1.
    const Vec2 normal = Vec2(-along.y, along.x) / length * (lineWidth / 2);
    addFan({from + normal, from - normal, to - normal, to + normal}, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, Color4F color) {
    addFan(circleOutline(center, radius), color);
}

void DrawNode::drawCircle(Vec2 center, float radius, float lineWidth, Color4F color) {
    addOutline(circleOutline(center, radius), lineWidth, color);
}

void DrawNode::drawSolidPolygon(const std::vector<Vec2>& outline, Color4F color) {
    addFan(outline, color);
}

// Both lists must be emptied together, as the indices refer to places in points.
void DrawNode::clear() {
    points.clear();
    indices.clear();
}

void DrawNode::draw(Renderer& renderer, const glm::mat4& transform) {
    if (indices.empty() || !getGLProgram()) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Shape& shape : points) {
        const float alpha = shape.color.a * opacity;
        // The tint already runs to 255, so the product is the premultiplied byte: 1 at alpha 0.5
        // with tint 255 gives 128.
        auto channel = [alpha](float value, uint8_t tintChannel) {
            return static_cast<uint8_t>(std::lround(value * alpha * tintChannel));
        };
        vertices.push_back({{shape.position, 0},
                            {channel(shape.color.r, tint.r), channel(shape.color.g, tint.g),
                             channel(shape.color.b, tint.b), static_cast<uint8_t>(std::lround(alpha * 255))},
                            {0, 0}});
    }
    renderer.drawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), transform, TextureSet{}, getGLProgram(),
                           BlendMode::Premultiplied);
}

}  // namespace engine
