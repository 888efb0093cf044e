#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

namespace paw::test {
namespace {

// Past the gate, ten presses of the right arrow (the first event comes at the 8th to 10th), then
// early lifts on the paw target a second and more apart.
std::string script() {
    std::string s = firstRunGateScript();
    for (int i = 0; i < 10; ++i)
        s += fmt::format("at {:.1f} tap right\n", ScriptedRun::homeIdleAt + 1.5 * i);
    for (double at : {45.0, 46.2, 47.4})
        s += fmt::format("at {:.1f} tap pawGame\n", at);
    return s + "at 52 quit\n";
}

TEST(GivePawRun, SwitchingRoomsMeetsTheGivePawAndEarlyLiftsLoseIt) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    run.saveFile().saveInt(keys::firstHarvest, 1);
    const auto before = run.runUntil(ScriptedRun::homeIdleAt + 1.5 * 6);
    EXPECT_FALSE(shownInDump(before["objects"], "pawGame")) << "no event before the threshold";
    const auto game = run.runUntil(44.9);
    EXPECT_TRUE(shownInDump(game["objects"], "pawGame"));
    const auto lost = run.runUntil(49);
    EXPECT_TRUE(shownInDump(lost["objects"], "failedShow"));
    EXPECT_FALSE(shownInDump(lost["objects"], "pawGame"));
    EXPECT_EQ(shownText(lost["objects"], "failedText"), "Oh well...Next time we will figure it out :(");
}

} // namespace
} // namespace paw::test
