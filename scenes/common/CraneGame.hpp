#pragma once

#include "engine/objects/World.hpp"

#include <string>

namespace paw::scenes {

// The crane game as one template for the home and the cup game: the claw over its belt, the
// spawn templates, the shelves and backings of both places and the interface. `noInternetFab`
// is the place's own no-internet notice.
engine::Prefab craneGame(engine::Prefab noInternetFab);
// A world object of the place shown among the crane's pieces while the crane game runs, such as
// the cup game's barrel. `crane` is what `craneGame` built.
engine::GameObject& craneFrontPicture(engine::GameObject& crane, engine::GameObject& of, engine::Vector2 size,
                                      std::string sprite);

} // namespace paw::scenes
