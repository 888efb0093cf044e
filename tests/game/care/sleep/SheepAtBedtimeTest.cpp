/*
 * Plays one round of the sheep game from a sleeping pet and checks that winning it adds twenty
 * energy, clears the fail count and closes the panel. The pet must be asleep before the game is
 * opened.
 */
#include "tests/game/care/sleep/SleepFixture.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/SheepCountSleep.hpp"

namespace paw::test {
namespace {

using SheepAtBedtime = SleepFixture;

TEST_F(SheepAtBedtime, ARoundWonAtBedtimeGivesThePetTwentyEnergy) {
    needsAt(50);
    fallAsleep();
    sleep().onSheepClickStartGameSleep();
    game.advance(0.5);
    SheepCountSleep& sheep = *world().findObjectOfType<SheepCountSleep>();
    ASSERT_TRUE(sheep.gameObject().activeSelf());
    ASSERT_TRUE(game.tap("startBtn"));
    EXPECT_TRUE(sheep.isGameFromSleep);
    const int before = need(3);
    game.advance(3);
    // Ends the round by hand: with the score at one, the next count finishes it without tapping
    // every sheep.
    sheep.score = 1;
    sheep.countSheep(false);
    game.advance(3);
    EXPECT_EQ(need(3), before + 20);
    EXPECT_EQ(game.saveFile().loadInt(keys::sheepFail), 0);
    EXPECT_FALSE(sheep.gameObject().activeSelf()) << "the panel hides after the win";
}

} // namespace
} // namespace paw::test
