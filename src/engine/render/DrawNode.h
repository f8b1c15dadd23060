#pragma once
// Flat shapes in the node's space: filled and outlined rectangles, rounded rectangles, lines of a width,
// circles and convex polygons. Shapes stay until clear(); the node's opacity applies on top.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
  public:
    static DrawNode* create() { return engine::create<DrawNode>(); }
    bool init() override;

    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawRect(Vec2 origin, Vec2 destination, float lineWidth, Color4F color);
    void drawSolidRoundedRect(Vec2 origin, Vec2 destination, float radius, Color4F color);
    void drawRoundedRect(Vec2 origin, Vec2 destination, float radius, float lineWidth, Color4F color);
    void drawLine(Vec2 from, Vec2 to, float lineWidth, Color4F color);
    void drawSolidCircle(Vec2 center, float radius, Color4F color);
    void drawCircle(Vec2 center, float radius, float lineWidth, Color4F color);
    // A convex polygon, filled.
    void drawSolidPolygon(const std::vector<Vec2>& points, Color4F color);
    void clear();
    bool isEmpty() const { return indices.empty(); }

    void draw(Renderer& renderer, const glm::mat4& transform) override;

  private:
    void addFan(const std::vector<Vec2>& points, Color4F color);
    void addOutline(const std::vector<Vec2>& points, float lineWidth, Color4F color);

    struct Shape {
        Vec2 position;
        Color4F color;
    };
    std::vector<Shape> points;
    std::vector<uint16_t> indices;
};

}  // namespace engine
