#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

double coordinate(const nlohmann::ordered_json& objects, std::string_view name, size_t axis) {
    const nlohmann::ordered_json* o = shownObject(objects, name);
    return o && o->contains("position") ? (*o)["position"][axis].get<double>() : 0;
}

// A returning player opens the arena from the play-games window: the lobby, the ball under its
// parachute, then rolling right on the floor with the camera following, each screen clean.
TEST(ArenaWindow, TheBallComesDownUnderItsParachuteThenRollsWithTheCameraFollowing) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{19.9, "", {}};
    walk.tap("CoinsAnimate");
    walk.tap("playGamesBtn");
    walk.tap("quibboGameBtn");
    walk.at += 9;
    walk.look("PlayGameBtn");
    walk.tap("PlayGameBtn");
    walk.at += 2;
    walk.look("Parachute(Clone)");
    walk.at += 9;
    walk.script += fmt::format("at {:.1f} hold RollRightBtn 3\n", walk.at);
    walk.at += 3;
    walk.look("RestartSetBtn");
    const auto dumps = playInWindow(walk, {});
    ASSERT_EQ(dumps.size(), 4u);
    const auto& falling = dumps[1]["objects"];
    EXPECT_EQ(dumps[1]["screen"][0].get<int>() < dumps[1]["screen"][1].get<int>(), true) << "portrait";
    EXPECT_LT(coordinate(falling, "PlayerBody", 1), coordinate(falling, "Parachute(Clone)", 1))
        << "the ball hangs below its parachute";
    const auto& rolling = dumps[2]["objects"];
    EXPECT_GT(coordinate(rolling, "PlayerBody", 0), 0) << "rolled right";
    const nlohmann::ordered_json* ball = shownObject(rolling, "Body");
    ASSERT_NE(ball, nullptr);
    const auto& r = (*ball)["rect"];
    const int width = dumps[2]["screen"][0].get<int>();
    EXPECT_LT(std::abs(r[0].get<int>() + r[2].get<int>() / 2 - width / 2), width / 3)
        << "the camera keeps it in view";
}

} // namespace
} // namespace paw::test
