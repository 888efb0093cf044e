#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The persistent effects service with its players, particle spawner and overlay canvas.
void buildLerpingGlobal(engine::World& world);

} // namespace paw::scenes
