/*
 * Checks how the camera's zoom target follows the ball's size and how the parachute descent gives
 * way to steering. The zoom test hands sizes straight to the camera without a round. The parachute
 * test taps the play button itself instead of using playAndLand, because it has to observe the
 * time in the air.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "game/arena/parachuteLogicS.hpp"

namespace paw::test {
namespace {

TEST_F(ArenaFixture, TheRoundStartZoomsWithTheSizeButNeverCloserThanTheStart) {
    openArena();
    // The samples fit 6 + 8 * size with a floor of 14: size 2 gives 22, size 1 gives 14, and 0.5
    // would give 10 but is held at 14.
    for (auto [size, zoom] : {std::pair{2.0f, 22.0f}, std::pair{1.0f, 14.0f}, std::pair{0.5f, 14.0f}}) {
        SCOPED_TRACE(size);
        camera().zoomToSizeActualPlayerOnStart(size);
        EXPECT_FLOAT_EQ(camera().zoomCalc, zoom);
    }
    game.advance(3);
    EXPECT_FLOAT_EQ(camera().cameraGet->orthographicSize(), 14);
    camera().zoomToSizeActualPlayerOnStart(2);
    camera().zoomToSizeActualPlayer(2.01f);
    EXPECT_FLOAT_EQ(camera().zoomCalc, 22) << "growing waits for the next zoom change";
}

TEST_F(ArenaFixture, TheParachuteSwaysRightFirstAndTheLandingHandsOverTheControls) {
    openArena();
    ASSERT_TRUE(game.tap("PlayGameBtn"));
    runUntil([this] { return world().findObjectOfType<parachuteLogicS>() != nullptr; }, 2);
    parachuteLogicS* chute = world().findObjectOfType<parachuteLogicS>();
    ASSERT_NE(chute, nullptr);
    EXPECT_EQ(chute->interpolate, 1);
    // The two advances, 0.9 and then 1.1 seconds in total, bracket the first sway at one second.
    game.advance(0.9);
    EXPECT_EQ(chute->interpolate, 1) << "no sway before a second";
    game.advance(0.2);
    EXPECT_EQ(chute->interpolate, 2) << "the first push went to +x";
    EXPECT_FALSE(player().enabled()) << "hanging, the ball does not steer";
    runUntil([this] { return shown("RestartSetBtn"); }, 20);
    EXPECT_TRUE(player().enabled());
    EXPECT_TRUE(shown("ButtonPanel"));
    game.frame();
    EXPECT_EQ(world().findObjectOfType<parachuteLogicS>(), nullptr) << "the parachute is gone";
    EXPECT_EQ(camera().playerTransform.get(), &player().transform());
}

} // namespace
} // namespace paw::test
