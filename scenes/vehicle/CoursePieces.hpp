#pragma once

#include "scenes/vehicle/Course.hpp"

namespace paw::engine {
class Animator;
class World;
} // namespace paw::engine

namespace paw {
class ReachedEndLogic;
}

namespace paw::scenes::vehicle {

// The course's ground, drawn along its chains and tagged as the floor.
void buildGround(engine::World& world, const Course& course);
// Everything the course places on the ground, its day and night zones working the camera's `night`;
// answers its finish line, if it has one.
ReachedEndLogic* buildPieces(engine::World& world, const Course& course, engine::Animator& night);

} // namespace paw::scenes::vehicle
