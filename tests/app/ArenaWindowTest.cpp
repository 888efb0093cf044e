#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paw::test {
namespace {

constexpr double kMouthHeld = 10;
// Food piles where it falls and a shut mouth only pushes it: a draw that leaves the ball's way to
// the right clear.
constexpr const char* kClearWaySeed = "3";
// With the window's seed, moments when these are in the air around the ball.
constexpr double kFoodAndRock = 46, kFoodAndCoin = 51;
// Anything higher is still coming down: what lies on the floor of the smallest size stands lower.
constexpr double kAboveTheFloor = 0.6;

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
    const auto dumps = playInWindow(walk, {"--seed", kClearWaySeed});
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

// A shown object of that name in the air above `floorY`, its picture on the screen.
bool fallingInView(const nlohmann::ordered_json& dump, std::string_view name, double floorY) {
    const int width = dump["screen"][0].get<int>(), height = dump["screen"][1].get<int>();
    std::function<bool(const nlohmann::ordered_json&)> any = [&](const nlohmann::ordered_json& objects) {
        for (const auto& o : objects) {
            if (o.value("active", true) && o.value("name", "") == name && o.contains("position") &&
                o["position"][1].get<double>() > floorY && o.contains("rect")) {
                const auto& r = o["rect"];
                if (r[0].get<int>() < width && r[0].get<int>() + r[2].get<int>() > 0 &&
                    r[1].get<int>() < height && r[1].get<int>() + r[3].get<int>() > 0)
                    return true;
            }
            if (o.contains("children") && any(o["children"])) return true;
        }
        return false;
    };
    return any(dump["objects"]);
}

// The user holds the mouth open after the landing: food, rocks and a coin come down around the
// ball, and the board at the right lists the user.
TEST(ArenaWindow, FoodRocksAndACoinFallWhileTheBoardListsTheUser) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{19.9, "", {}};
    walk.tap("CoinsAnimate");
    walk.tap("playGamesBtn");
    walk.tap("quibboGameBtn");
    walk.at += 9;
    walk.tap("PlayGameBtn");
    walk.at += 11;
    // A roll step first: coins fall only for a user who moves.
    walk.script += fmt::format("at {:.1f} hold RollRightBtn 1\n", walk.at);
    walk.script += fmt::format("at {:.1f} hold MouthBtn {}\n", walk.at + 1.2, kMouthHeld);
    walk.at = kFoodAndRock;
    walk.look("topPlayer1");
    walk.at = kFoodAndCoin;
    walk.look("topPlayer1");
    const auto dumps = playInWindow(walk, {});
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(fallingInView(dumps[0], "Food(Clone)", kAboveTheFloor));
    EXPECT_TRUE(fallingInView(dumps[0], "Rock(Clone)", kAboveTheFloor));
    EXPECT_TRUE(fallingInView(dumps[1], "Food(Clone)", kAboveTheFloor));
    EXPECT_TRUE(fallingInView(dumps[1], "Coin(Clone)", kAboveTheFloor));
    EXPECT_EQ(shownText(dumps[1]["objects"], "topPlayer1").rfind("1. You=", 0), 0u)
        << shownText(dumps[1]["objects"], "topPlayer1");
}

} // namespace
} // namespace paw::test
