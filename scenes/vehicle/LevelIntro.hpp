#pragma once

#include "scenes/vehicle/LevelWiring.hpp"

#include <string_view>

namespace paw {
class DirectorMovieLogic;
}

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

// The pet's bark, made by its own tool beside the other clips.
inline constexpr std::string_view kWoofClip = "woof";

// The first level's intro: the movie with its director, the speech cloud, the skip button and the
// driving tutorial. After the level's controls, which it hides or shows by the start mode.
void buildLevelIntro(engine::World& world, const LevelWiring& wiring);
// The movie's stage under the director's object: the pet's skate, the cat in its vehicle, the storm,
// the butterflies and the explosion, wired to the director.
void buildMovieSet(engine::World& world, DirectorMovieLogic& director);

} // namespace paw::scenes::vehicle
