/*
 * Ties each scene name to the function that builds it, so that the world can build a scene when
 * asked for it by name.
 */
#include "scenes/Scenes.hpp"

#include "scenes/arena/Quibbo.hpp"
#include "scenes/breed/BreedChoice.hpp"
#include "scenes/cup/CupGame.hpp"
#include "scenes/first/SplashyFirstAsyncB.hpp"
#include "scenes/home/MainActivity.hpp"
#include "scenes/match/MatchGame.hpp"
#include "scenes/memories/Memories.hpp"
#include "scenes/splash/SplashyFirstAsyncA.hpp"
#include "scenes/vehicle/WalkGameLevel.hpp"
#include "scenes/vehicle/lobby/WalkGameLobby.hpp"
#include "scenes/walk/WalkReal.hpp"

#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"

#include <string>

namespace paw::scenes {

// The order of the calls is the build order, so a new scene put above the first line would change
// where the game starts, and one put in between shifts those after it.
void registerScenes(engine::World& world) {
    world.registerScene(std::string(sceneNames::SplashyFirstAsyncB), buildSplashyFirstAsyncB);
    world.registerScene(std::string(sceneNames::SplashyFirstAsyncA), buildSplashyFirstAsyncA);
    world.registerScene(std::string(sceneNames::MainActivity), home::buildMainActivity);
    world.registerScene(std::string(sceneNames::Memories), buildMemories);
    world.registerScene(std::string(sceneNames::BreedChoice), buildBreedChoice);
    world.registerScene(std::string(sceneNames::WalkGameLobby), vehicle::buildWalkGameLobby);
    // Registers the vehicle levels itself, so they take their places in the order right here,
    // after the lobby and before the cup game.
    vehicle::registerWalkGameLevels(world);
    world.registerScene(std::string(sceneNames::CupGame), cup::buildCupGame);
    world.registerScene(std::string(sceneNames::WalkReal), walk::buildWalkReal);
    // The match game
    world.registerScene(std::string(sceneNames::MatchGame), match::buildMatchGame);
    world.registerScene(std::string(sceneNames::Quibbo), arena::buildQuibbo);
}

} // namespace paw::scenes
