#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The splash: the intro video, the title, and the age and terms windows of a new player.
void buildSplashyFirstAsyncA(engine::World& world);

} // namespace paw::scenes
