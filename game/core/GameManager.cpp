/*
 * Turns the active scene's name into its sceneName number by searching a fixed table.
 */
#include "game/core/GameManager.hpp"

#include "engine/World.hpp"

#include <array>
#include <utility>

namespace paw {

int GameManager::getCurrentScene() {
    // Without a world there is no scene to ask, so the answer is the same 0 as for an unknown
    // name.
    if (!engine::World::exists()) return 0;
    return sceneNameToEnumID(engine::World::current().activeSceneName());
}

int GameManager::sceneNameToEnumID(std::string_view sceneNamePass) {
    using S = sceneName;
    // Keyed by the registered scene name, not the enumerator: "game" gives 4, "MatchGame" gives 0.
    // A new scene needs a row here, and the array size must grow with it.
    static constexpr std::array<std::pair<std::string_view, S>, 13> names{{
        {sceneNames::SplashyFirst, S::SplashyFirst},
        {sceneNames::SplashyFirstAsyncB, S::SplashyFirstAsyncB},
        {sceneNames::SplashyFirstAsyncA, S::SplashyFirstAsyncA},
        {sceneNames::FirstRun, S::FirstRun},
        {sceneNames::MainActivity, S::MainActivity},
        {sceneNames::MatchGame, S::MatchGame},
        {sceneNames::SkateLevel, S::SkateLevel},
        {sceneNames::SkateGameLobby, S::SkateGameLobby},
        {sceneNames::Memories, S::Memories},
        {sceneNames::CupGame, S::CupGame},
        {sceneNames::BreedChoice, S::BreedChoice},
        {sceneNames::WalkReal, S::WalkReal},
        {sceneNames::Quibbo, S::Quibbo},
    }};
    for (const auto& [name, id] : names)
        if (name == sceneNamePass) return static_cast<int>(id);
    return 0;
}

} // namespace paw
