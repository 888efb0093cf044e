/*
 * Replays the cup game from a script in a game already past the tutorial, and reads the results
 * from dumps of the scene. The setup plays the first run up to its quit, then relaunches ten
 * minutes later with the cup script. The test then moves on to fixed moments and compares the
 * dumps there.
 */
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;

int coinsShown(const nlohmann::ordered_json& dump) {
    return std::stoi(shownText(dump["objects"], "CoinsText"));
}

// A player past the tutorial comes back the same morning and plays the cup game.
struct CupClaimRun : ::testing::Test {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    void SetUp() override {
        run.pastTheTutorial();
        run.runUntil(30);
        run.welcomeAtHome = 0;
        const std::string script = testScript("game/minigames/scripts/cup_claim.script");
        // A missing script stops the setup here, and the test body is then skipped.
        ASSERT_FALSE(script.empty());
        run.relaunch(script + "at 80 quit\n", kMorning + 10 * kMinute);
    }
};

TEST_F(CupClaimRun, OneLevelWonAndClaimedPaysTwoCoinsAndTheBackButtonLeadsHome) {
    const auto opened = run.runUntil(40.5);
    ASSERT_EQ(opened["scene"], "CupGame");
    const int before = coinsShown(opened);
    EXPECT_FALSE(shownInDump(opened["objects"], "EndUi"));
    const auto claimed = run.runUntil(72.5);
    ASSERT_EQ(claimed["scene"], "CupGame");
    EXPECT_TRUE(shownInDump(claimed["objects"], "EndUi"));
    EXPECT_TRUE(shownInDump(claimed["objects"], "coonObject")) << "the raccoon took one of three";
    // Half of the 3 coins, rounded down, is 1, so 2 are paid.
    EXPECT_EQ(coinsShown(claimed), before + 2);
    EXPECT_EQ(run.runUntil(78.5)["scene"], "MainActivity");
}

} // namespace
} // namespace paw::test
