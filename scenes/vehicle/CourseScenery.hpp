#pragma once

#include "scenes/vehicle/Course.hpp"

namespace paw::engine {
class Animator;
class Camera;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

// The level's backdrop: hills and trees that scroll behind the road, and the camera's night, off
// until a night zone turns it on. Answers the night's animator for the zones.
engine::Animator& buildBackdrop(engine::World& world, engine::Camera& camera);
// Day and night zones, butterflies and the piles that clear as the vehicle passes; false for a
// piece that is not scenery.
bool buildScenery(engine::World& world, Piece piece, engine::Vector2 at, engine::Animator& night);

} // namespace paw::scenes::vehicle
