/*
 * Plain value types for position and extent that are copied freely and compared field by field. A
 * rectangle is stored as its lowest corner plus a size; its edges and midpoints are derived on
 * each call, and both tests below build on them, expecting width and height not to be negative.
 */
#pragma once
// Points, sizes and rectangles in design points, as the scene graph uses them.
#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}
    Rect(Vec2 at, Size extent) : origin(at), size(extent) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside: Rect(0, 0, 10, 10) contains (10, 10).
    bool containsPoint(Vec2 point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    // Rectangles that merely touch intersect.
    bool intersectsRect(const Rect& other) const {
        return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
                 other.getMaxY() < getMinY());
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
