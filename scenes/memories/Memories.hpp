#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The level map's scene: for now its camera, its canvas and the way home.
void buildMemories(engine::World& world);

} // namespace paw::scenes
