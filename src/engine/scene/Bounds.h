#pragma once
// The axis-aligned box around a node-sized rectangle once a transform has moved it.
#include <glm/mat4x4.hpp>

#include "engine/scene/Geometry.h"

namespace engine {

// A rectangle of the given size at the origin, transformed: the box around its four corners.
Rect boundsUnder(const glm::mat4& matrix, Size size);

}  // namespace engine
