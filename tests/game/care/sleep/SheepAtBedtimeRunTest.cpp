// Counting sheep at bedtime, as a player does it with the switch and taps alone.
#include "tests/support/ScriptedRun.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

namespace paw::test {
namespace {

constexpr double kStart = 44, kLastTap = 110;

// To the bedroom, lights out, the sheep button once the pet sleeps, start, and a tap on the
// first sheep on the screen every few tenths of a second.
std::string script() {
    std::string s = firstRunGateScript() + "at 26 tap right\nat 27.5 tap right\nat 30 tap lightSwitchBtn\n";
    s += "at 42 tap sheepGame_NOFF\n" + fmt::format("at {} tap startBtn\n", kStart);
    for (double at = kStart + 1; at < kLastTap; at += 0.3)
        s += fmt::format("at {:.1f} tap sheepBody\n", at);
    return s + fmt::format("at {} quit\n", kLastTap + 1);
}

double energy(const nlohmann::ordered_json& objects) {
    const nlohmann::ordered_json* bar = shownObject(objects, "energy_S");
    return bar ? (*bar)["value"].get<double>() : -1;
}

TEST(SheepAtBedtimeRun, EverySheepTappedWinsTheRoundAndTwentyEnergy) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    const auto open = run.runUntil(kStart + 0.5);
    ASSERT_TRUE(shownInDump(open["objects"], "SheepCountSleep")) << "the sheep button opens the game";
    const double before = energy(open["objects"]);
    const auto end = run.runUntil(kLastTap);
    EXPECT_FALSE(shownInDump(end["objects"], "SheepCountSleep")) << "closed after the win";
    EXPECT_EQ(energy(end["objects"]), before + 20);
    EXPECT_EQ(run.saveFile().loadInt(keys::sheepFail, -1), 0);
}

} // namespace
} // namespace paw::test
