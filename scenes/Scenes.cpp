#include "scenes/Scenes.hpp"

#include "scenes/SplashyFirstAsyncB.hpp"

#include "engine/World.hpp"

namespace paw::scenes {

void registerScenes(engine::World& world) {
    world.registerScene("SplashyFirstAsyncB", buildSplashyFirstAsyncB);
}

} // namespace paw::scenes
