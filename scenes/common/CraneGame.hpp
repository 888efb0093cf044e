#pragma once

#include "engine/objects/World.hpp"

namespace paw::scenes {

// The crane game as one template for the home and the cup game: the claw over its belt, the
// spawn templates, the shelves and backings of both places and the interface. `noInternetFab`
// is the place's own no-internet notice.
engine::Prefab craneGame(engine::Prefab noInternetFab);

} // namespace paw::scenes
