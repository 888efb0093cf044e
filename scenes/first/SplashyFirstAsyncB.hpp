#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The first scene: it creates the persistent services.
void buildSplashyFirstAsyncB(engine::World& world);

} // namespace paw::scenes
