#include "tests/support/TestGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

// Each scene the game registers, built for a new player and for one past the tutorial, leaves no
// reference its components need unset.
TEST(SceneWiring, EveryRealSceneBuildsWithEveryRequiredReferenceSet) {
    int built = 0;
    for (bool newPlayer : {true, false}) {
        for (int i = 0;; ++i) {
            TestGame game;
            const std::string scene = game.world().sceneName(i);
            if (scene.empty()) break;
            std::vector<std::string> unwired;
            game.world().setUnwiredReport([&unwired](const std::string& what) { unwired.push_back(what); });
            if (newPlayer) {
                game.tutDoneAtHome = 0;
            } else {
                game.setReturningPlayer(12);
            }
            game.loadScene(scene);
            game.advance(1); // the scenes the first one loads on its way
            ++built;
            EXPECT_EQ(unwired, std::vector<std::string>{}) << scene << (newPlayer ? " for a new player" : "");
        }
    }
    EXPECT_GT(built, 2);
}

} // namespace
} // namespace paw::test
