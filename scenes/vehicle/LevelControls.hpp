#pragma once

#include "scenes/vehicle/LevelWiring.hpp"

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

// The level's canvas, made by the first part that needs it.
engine::Transform& levelCanvas(engine::World& world);
// On the level's canvas: fuel gauge, road bar and marker, coin counter. Fills the wiring's displays.
void buildDisplays(engine::World& world, LevelWiring& wiring);
// The pedals, the jump control and the engine's sounds, working the active vehicle. Fills the
// wiring's pedals.
void buildPedals(engine::World& world, LevelWiring& wiring);

} // namespace paw::scenes::vehicle
