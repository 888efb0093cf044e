#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The level map's scene: the path of memory nodes, the pet marker, the final prize and the way home.
void buildMemories(engine::World& world);

} // namespace paw::scenes
