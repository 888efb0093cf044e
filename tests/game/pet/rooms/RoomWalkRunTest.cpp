/*
 * Runs the game from a timed script of taps and reads the house label from the state dumped at
 * chosen moments, from the living room to the garden.
 */
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

namespace paw::test {
namespace {

// Past the first-run gate (age 6, terms accepted), then six presses of the right arrow.
std::string script() {
    // The taps come 1.5 s apart, the first at homeIdleAt and the sixth 7.5 s later.
    std::string s = firstRunGateScript();
    for (int i = 0; i < 6; ++i)
        s += fmt::format("at {:.1f} tap right\n", ScriptedRun::homeIdleAt + 1.5 * i);
    return s + "at 36 quit\n";
}

TEST(RoomWalkRun, SixRightArrowsWalkIntoTheGarden) {
    ScriptedRun run(script());
    run.pastTheTutorial();
    const auto home = run.runUntil(ScriptedRun::homeIdleAt - 0.1);
    ASSERT_EQ(home["scene"], "MainActivity");
    EXPECT_EQ(shownText(home["objects"], "HouseText"), "Living Room");
    // This moment must fall between the first and second tap, or the label would name another
    // room.
    const auto kitchen = run.runUntil(27.4);
    EXPECT_EQ(shownText(kitchen["objects"], "HouseText"), "Kitchen");
    EXPECT_TRUE(shownInDump(kitchen["objects"], "FoodB_2")) << "the kitchen's menu opens by itself";
    EXPECT_EQ(shownText(run.runUntil(35.9)["objects"], "HouseText"), "Garden");
}

} // namespace
} // namespace paw::test
