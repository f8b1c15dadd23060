/*
 * Sorts a touch into a tap or a drag by its distance from the start; move() decides once and then
 * keeps its answer.
 */
#include "engine/widgets/TouchGesture.h"

#include <cmath>

namespace engine::ui {

void TouchGesture::begin(float x, float y, double time) {
    originX = x;
    originY = y;
    began = time;
    current = Kind::Tap;
}

TouchGesture::Kind TouchGesture::move(float x, float y) {
    if (current != Kind::Tap) return current;
    const float dx = x - originX;
    const float dy = y - originY;
    // A move of (9, 9) is about 12.7 long, past the slop; equal parts count as vertical.
    if (std::hypot(dx, dy) > kSlop)
        current = std::fabs(dx) > std::fabs(dy) ? Kind::DragHorizontal : Kind::DragVertical;
    return current;
}

}  // namespace engine::ui
