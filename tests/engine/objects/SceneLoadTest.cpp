/*
 * Follows a SceneLoad from request to result. Its constructor requests the load and a later tick
 * builds the scene; progress reaches 1 for a scene that was built, while isDone also turns true
 * for a load that can no longer happen.
 */
#include "engine/objects/SceneLoad.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

using namespace paw::engine;

namespace {

struct SceneLoadFixture : ::testing::Test {
    World world;
    SceneLoadFixture() {
        world.registerScene("A", [](World& w) { w.createObject("a-root"); });
        world.registerScene("B", [](World& w) { w.createObject("b-root"); });
    }
    void frame() { world.tick(1.0f / 60.0f); }
};

TEST_F(SceneLoadFixture, NothingIsDoneUntilTheSceneIsBuiltThenAll) {
    SceneLoad load(world, "A");
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(load.progress(), 0);
    frame();
    ASSERT_NE(world.find("a-root"), nullptr);
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.progress(), 1);
}

TEST_F(SceneLoadFixture, AnOvertakenLoadEndsUnbuiltAndAnUnknownSceneAtOnce) {
    SceneLoad overtaken(world, "A");
    // B replaces the pending A before any tick, so A ends as done with progress still 0.
    world.loadScene("B");
    frame();
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_TRUE(overtaken.isDone());
    EXPECT_EQ(overtaken.progress(), 0);

    SceneLoad unknown(world, "NoSuchScene");
    EXPECT_TRUE(unknown.isDone());
    EXPECT_EQ(unknown.progress(), 0);
    EXPECT_FALSE(world.sceneLoadPending());
}

} // namespace
