#pragma once

#include "engine/math/Math.hpp"
#include "scenes/vehicle/Course.hpp"

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

// One creature or obstacle, standing at `at`; false for a piece that is not one.
bool buildCreature(engine::World& world, Piece piece, engine::Vector2 at);

} // namespace paw::scenes::vehicle
