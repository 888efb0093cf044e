#pragma once

#include "scenes/vehicle/LevelWiring.hpp"

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

// Vehicle1 to Vehicle5, switched off, each with its four level variants (body, wheels and the
// rider); the level's start shows the active one. Fills `wiring.vehicles`.
void buildVehicles(engine::World& world, LevelWiring& wiring);

} // namespace paw::scenes::vehicle
