#pragma once

#include "engine/Component.hpp"

#include <string_view>

// Scene names as the scene set registers them.
namespace paw::sceneNames {
inline constexpr std::string_view SplashyFirst = "SplashyFirst";
inline constexpr std::string_view SplashyFirstAsyncA = "SplashyFirstAsyncA";
inline constexpr std::string_view SplashyFirstAsyncB = "SplashyFirstAsyncB";
inline constexpr std::string_view FirstRun = "FirstRun";
inline constexpr std::string_view MainActivity = "MainActivity";
inline constexpr std::string_view MatchGame = "game";
inline constexpr std::string_view SkateLevel = "SkateLevel";
inline constexpr std::string_view SkateGameLobby = "SkateGameLobby";
inline constexpr std::string_view Memories = "Memories";
inline constexpr std::string_view CupGame = "CupGame";
inline constexpr std::string_view BreedChoice = "BreedChoice";
inline constexpr std::string_view WalkReal = "WalkReal";
inline constexpr std::string_view Quibbo = "Quibbo";
} // namespace paw::sceneNames

namespace paw {

// The persistent scene manager. Every part of the game asks it which scene is active by id.
class GameManager : public engine::Component {
public:
    enum class sceneName {
        SplashyFirst = 1,
        FirstRun = 2,
        MainActivity = 3,
        MatchGame = 4,
        SkateGameLobby = 5,
        SkateLevel = 6,
        Memories = 7,
        CupGame = 8,
        BreedChoice = 10,
        WalkReal = 11,
        Quibbo = 12,
        SplashyFirstAsyncA = 14,
        SplashyFirstAsyncB = 15
    };

    // The id of the active scene; 0 in the vehicle lobby and levels, whose names map to none.
    static int getCurrentScene();
    // Exact, case-sensitive; an unknown name gives 0.
    static int sceneNameToEnumID(std::string_view sceneNamePass);
};

} // namespace paw
