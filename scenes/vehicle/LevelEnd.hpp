#pragma once

#include "scenes/vehicle/LevelWiring.hpp"

namespace paw {
class ReachedEndLogic;
}

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

// The end panel under "EndUI_Parent"/"EndUI_NOFF" with its stars, coin lines and buttons, and the
// finish line's wiring: level n's finish opens level n + 1.
void buildLevelEnd(engine::World& world, const LevelWiring& wiring, int level, ReachedEndLogic* finish);

} // namespace paw::scenes::vehicle
