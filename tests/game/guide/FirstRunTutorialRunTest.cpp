/*
 * Plays the first 133 seconds of the day's script in one run and checks the screen at five rising
 * times; each look carries on from the state the last one left, so their order matters.
 */
#include "tests/game/guide/FirstDayScript.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

TEST(FirstRunTutorialRun, ANewPlayerNamesTouchesAndFeedsThePetWithZaru) {
    // The quit falls one second after the last look, at 133 s, so it cuts off none of the checks.
    ScriptedRun run(firstDayScript() + "at 134 quit\n");
    const auto greeted = run.runUntil(58);
    ASSERT_EQ(greeted["scene"], "MainActivity");
    EXPECT_TRUE(shownInDump(greeted["objects"], "Zaru"));
    EXPECT_FALSE(shownText(greeted["objects"], "textZaruSay").empty()) << "Zaru greets";
    const auto naming = run.runUntil(72.5);
    EXPECT_TRUE(shownInDump(naming["objects"], "NameYourPet_NOFF"));
    const auto touching = run.runUntil(79);
    EXPECT_FALSE(shownInDump(touching["objects"], "NameYourPet_NOFF")) << "the name is given";
    EXPECT_TRUE(shownInDump(touching["objects"], "handHelper(Clone)")) << "the hand points at the head";
    const auto kitchen = run.runUntil(109.8);
    EXPECT_TRUE(shownInDump(kitchen["objects"], "Items_General_NOFF")) << "the food game's shelf";
    EXPECT_TRUE(shownInDump(kitchen["objects"], "handHelper(Clone)")) << "the hand points at the shelf";
    const auto fed = run.runUntil(133);
    // Searching back from position 0 makes this a prefix test: "Rex 2" gives 0 and another start
    // gives npos, so what follows the name is free to change.
    EXPECT_EQ(shownText(fed["objects"], "levelText").rfind("Rex ", 0), 0u)
        << shownText(fed["objects"], "levelText");
    EXPECT_EQ(shownText(fed["objects"], "coinsTxt"), "95")
        << "the first run's 80 and a coin for each of 15 stars";
}

} // namespace
} // namespace paw::test
