#pragma once
// Shows part of a sprite by a percentage: a radial sweep clockwise from twelve o'clock, or a bar that
// grows from one side. 0 shows nothing, 100 the whole sprite.
#include "engine/render/Sprite.h"

namespace engine {

enum class ProgressType { Radial, Bar };

class ProgressTimer : public Node {
  public:
    static ProgressTimer* create(Sprite* sprite);
    bool init() override;

    void setPercentage(float percent);
    float getPercentage() const { return percentage; }
    void setType(ProgressType value) { type = value; }
    ProgressType getType() const { return type; }
    // Bar only: where the bar starts (0,0 bottom left ... 1,1 top right) and which axes it grows along;
    // the defaults grow it from the left edge to the right.
    void setMidpoint(Vec2 point) { midpoint = point; }
    void setBarChangeRate(Vec2 rate) { barChangeRate = rate; }
    void setReverseDirection(bool reverse) { reversed = reverse; }
    Sprite* getSprite() const { return sprite.get(); }

    void draw(Renderer& renderer, const glm::mat4& transform) override;

  private:
    RefPtr<Sprite> sprite;
    float percentage = 0;
    ProgressType type = ProgressType::Radial;
    Vec2 midpoint{0, 0.5f};
    Vec2 barChangeRate{1, 0};
    bool reversed = false;
};

}  // namespace engine
