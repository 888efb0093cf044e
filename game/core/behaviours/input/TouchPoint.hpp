#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {
class Collider2D;
}

// Where the primary pointer touches the world, as the drag and touch behaviours see it.
namespace paw::touchPoint {

// The pointer's screen position through the main camera; the screen position itself without one.
engine::Vector3 worldPoint();
// The first collider on a ray from the main camera through the pointer; null for none.
engine::Collider2D* hit();

} // namespace paw::touchPoint
