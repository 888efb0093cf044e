#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;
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

} // namespace
} // namespace paw::test
