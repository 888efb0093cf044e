#pragma once

#include "engine/math/Math.hpp"

#include <string_view>

namespace paw::engine {
class Collider2D;
class Transform;
} // namespace paw::engine

// The garden lives on a canvas: the pointer is taken in that canvas's world, so a press meets the
// colliders where they are drawn, whatever the canvas's render mode.
namespace paw::gardenPointer {

// The primary pointer in the world of the canvas above `inside`; the screen point without one.
engine::Vector3 worldPoint(const engine::Transform& inside);
// The topmost collider under the pointer; null for none.
engine::Collider2D* hit(const engine::Transform& inside);
// Whether the collider's object carries the tag.
bool tagged(const engine::Collider2D* collider, std::string_view tag);

} // namespace paw::gardenPointer
