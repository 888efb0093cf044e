/*
 * Checks how GameManager turns scene names into numeric ids, first directly from a table and then
 * for the active scene of a running game.
 */
#include "tests/support/TestGame.hpp"

#include "game/core/flow/GameManager.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace paw::test {
namespace {

TEST(GameManagerScenes, NamesMapToTheirIds) {
    // The whole name must match, including its case: "mainactivity" gives 0 like the empty name,
    // although "MainActivity" is 3.
    const std::pair<const char*, int> table[] = {
        {"SplashyFirst", 1},
        {"FirstRun", 2},
        {"MainActivity", 3},
        {"game", 4},
        {"SkateGameLobby", 5},
        {"SkateLevel", 6},
        {"Memories", 7},
        {"CupGame", 8},
        {"BreedChoice", 10},
        {"WalkReal", 11},
        {"Quibbo", 12},
        {"SplashyFirstAsyncA", 14},
        {"SplashyFirstAsyncB", 15},
        // The lobby and levels load under names the table does not know.
        {"WalkGameLobby", 0},
        {"WalkGameLevel3", 0},
        {"mainactivity", 0},
        {"", 0},
    };
    for (const auto& [name, id] : table)
        EXPECT_EQ(GameManager::sceneNameToEnumID(name), id) << name;
}

TEST(GameManagerScenes, CurrentSceneIsTheActiveOnesId) {
    TestGame game;
    // This name has id 15 in the table above.
    game.loadScene(sceneNames::SplashyFirstAsyncB);
    EXPECT_EQ(GameManager::getCurrentScene(), 15);
}

} // namespace
} // namespace paw::test
