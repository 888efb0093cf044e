#pragma once

#include "scenes/vehicle/LevelWiring.hpp"

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

// The level's canvas: fuel gauge, road bar and marker, coin counter; the end panel's parent.
// Fills the wiring's displays.
void buildDisplays(engine::World& world, LevelWiring& wiring);
// The pedals, the jump control and the engine's sounds, working the active vehicle.
void buildPedals(engine::World& world, const LevelWiring& wiring);

} // namespace paw::scenes::vehicle
