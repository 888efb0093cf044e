#pragma once

#include "engine/math/Math.hpp"

namespace paw {
class coinWalkLogic;
}
namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

// The walk games' coin counter, its coin beside the count, centred at `at` on the canvas; the cup
// game counts on it too.
coinWalkLogic& coinCounter(engine::World& world, engine::Transform& canvas, engine::Vector2 at);

} // namespace paw::scenes::vehicle
