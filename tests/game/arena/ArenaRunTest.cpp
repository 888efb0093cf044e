#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;
// A draw of the falling food and rocks in which the rolling ball ends on food, not on a rock.
constexpr std::uint64_t kEatingSeed = 4;
// The arena turns the screen to portrait.
constexpr ScreenShape kPortrait{"Portrait", 720, 1280};

// A player past the tutorial comes back the same morning and plays the script's round.
void comeBackForARound(ScriptedRun& run) {
    run.pastTheTutorial();
    run.runUntil(30);
    run.welcomeAtHome = 0;
    const std::string script = testScript("game/arena/scripts/arena_round.script");
    ASSERT_FALSE(script.empty());
    run.relaunch(script + "at 62 quit\n", kMorning + 10 * kMinute);
}

double xOf(const nlohmann::ordered_json& objects, std::string_view name) {
    const nlohmann::ordered_json* o = shownObject(objects, name);
    return o && o->contains("position") ? (*o)["position"][0].get<double>() : 0;
}

TEST(ArenaRun, TheBallLandsRollsRightAndJumpsWithTheRoomButtonsShown) {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    comeBackForARound(run);
    const auto lobby = run.runUntil(44.5);
    ASSERT_TRUE(shownInDump(lobby["objects"], "PlayGameBtn")) << "the arena's lobby";
    EXPECT_EQ(freshFindings(lobby, kPortrait, {}), "");
    const auto landed = run.runUntil(56.5);
    ASSERT_TRUE(shownInDump(landed["objects"], "RestartBtn"));
    EXPECT_TRUE(shownInDump(landed["objects"], "NewRoomBtn"));
    EXPECT_TRUE(shownInDump(landed["objects"], "ButtonPanel"));
    EXPECT_EQ(freshFindings(landed, kPortrait, {}), "");
    const auto rolled = run.runUntil(61.5);
    EXPECT_GT(xOf(rolled["objects"], "PlayerBody"), 0) << "rolled to the right";
    EXPECT_TRUE(shownInDump(rolled["objects"], "RestartBtn"));
    EXPECT_TRUE(shownInDump(rolled["objects"], "NewRoomBtn"));
}

// The weight label's grams, or 0 when it shows another unit.
double grams(const std::string& weight) {
    return weight.size() > 1 && weight.back() == 'g' && weight[weight.size() - 2] != 'k' ? std::stod(weight)
                                                                                         : 0;
}

TEST(ArenaRun, TwentySecondsOfRollingRightWithTheMouthOpenPutTheUserOnTheBoard) {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    run.pastTheTutorial();
    run.runUntil(30);
    run.welcomeAtHome = 0;
    run.seed = kEatingSeed;
    std::string script = testScript("game/arena/scripts/arena_eat.script");
    ASSERT_FALSE(script.empty());
    // The recording the script names lies with the game's assets.
    const std::string steps = "assets/steps/";
    script.replace(script.find(steps), steps.size(), std::string(PAW_SOURCE_ASSETS) + "/steps/");
    run.relaunch(script + "at 78 quit\n", kMorning + 10 * kMinute);
    const auto landed = run.runUntil(57);
    const auto after = run.runUntil(77.6);
    const auto& objects = after["objects"];
    EXPECT_EQ(shownText(objects, "topPlayer1").rfind("1. You=", 0), 0u) << shownText(objects, "topPlayer1");
    EXPECT_GT(grams(shownText(objects, "YourWeight")), 1) << shownText(objects, "YourWeight");
    EXPECT_GT(xOf(objects, "PlayerBody"), xOf(landed["objects"], "PlayerBody")) << "rolled right";
    EXPECT_EQ(freshFindings(after, kPortrait, {}), "");
}

} // namespace
} // namespace paw::test
