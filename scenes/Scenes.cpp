#include "scenes/Scenes.hpp"

#include "scenes/MainActivity.hpp"
#include "scenes/SplashyFirstAsyncA.hpp"
#include "scenes/SplashyFirstAsyncB.hpp"

#include "engine/World.hpp"
#include "game/core/GameManager.hpp"

#include <string>

namespace paw::scenes {

void registerScenes(engine::World& world) {
    world.registerScene(std::string(sceneNames::SplashyFirstAsyncB), buildSplashyFirstAsyncB);
    world.registerScene(std::string(sceneNames::SplashyFirstAsyncA), buildSplashyFirstAsyncA);
    world.registerScene(std::string(sceneNames::MainActivity), buildMainActivity);
}

} // namespace paw::scenes
