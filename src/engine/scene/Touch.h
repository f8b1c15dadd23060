#pragma once
// One finger (or the mouse) on the screen, in design points with the origin at the bottom left.
#include "engine/scene/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

class Touch : public Ref {
  public:
    explicit Touch(int touchId, Vec2 point) : id(touchId), start(point), previous(point), current(point) {}
    int getId() const { return id; }
    Vec2 getLocation() const { return current; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return current - previous; }
    void moveTo(Vec2 point) {
        previous = current;
        current = point;
    }

  private:
    int id;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
};

}  // namespace engine
