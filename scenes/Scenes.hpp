#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// Registers every scene in build order; the first one is where the game starts.
void registerScenes(engine::World& world);

} // namespace paw::scenes
