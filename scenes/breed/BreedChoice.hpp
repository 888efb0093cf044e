#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The breed choice: the pet carousel, its button, Zaru's remarks and the download window.
void buildBreedChoice(engine::World& world);

} // namespace paw::scenes
