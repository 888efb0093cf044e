#pragma once

#include "scenes/vehicle/Course.hpp"

namespace paw::engine {
class World;
}

namespace paw {
class ReachedEndLogic;
}

namespace paw::scenes::vehicle {

// The course's ground, drawn along its chains and tagged as the floor.
void buildGround(engine::World& world, const Course& course);
// Everything the course places on the ground; answers its finish line, if it has one.
ReachedEndLogic* buildPieces(engine::World& world, const Course& course);

} // namespace paw::scenes::vehicle
