/*
 * Follows one press of the claw through its descent, its closing and the count that judges the
 * catch. The tests place a crate in the grab zone, or none, and step the clock around the
 * counter's ticks, reading the result from the floating text, the tries left and the saved
 * rewards. They depend on the fixture's quietBelt, since a crate from the belt could be caught by
 * chance.
 */
#include "tests/game/minigames/crane/CraneFixture.hpp"

#include "engine/ui/Text.hpp"

namespace paw::test {
namespace {

struct CraneClaw : CraneFixture {};

constexpr double kRiseStarts = boxBuilderGame::closeDelay;
constexpr double kFirstTick = kRiseStarts + boxBuilderGame::counterDelay;

TEST_F(CraneClaw, AnEmptyClawFailsAtTheFirstTickHalfASecondIntoTheRise) {
    quietBelt();
    press();
    EXPECT_FALSE(buttonTakesPresses()) << "red while the claw is away";
    // Stops 0.05 s short of the tick, and the next 0.1 s carries the clock just past it.
    game.advance(kFirstTick - 0.05);
    EXPECT_NE(floatingText(), "Failed!");
    game.advance(0.1);
    EXPECT_EQ(floatingText(), "Failed!");
    EXPECT_TRUE(buttonTakesPresses());
    EXPECT_TRUE(crane().openClose) << "the claw opens again";
    EXPECT_EQ(game.text("tryTimesText"), "4x");
}

TEST_F(CraneClaw, AHeldCrateCountsToFiveASecondApartAndOnlyAFullCountWins) {
    struct Case {
        int letGoAtTick; // -1: held to the end
        bool won;
    };
    for (Case c : {Case{-1, true}, Case{0, false}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(c.letGoAtTick);
        // All four cases share one crane, so rewards, tries and the fuel flag are put back by hand
        // before each.
        ReturnInfo::Instance()->setCraneReward(0, 0, false);
        crane().haveReward = false;
        crane().fuelGameTried = false;
        crane().maxNumberOfTries = 5;
        crane().numberOfTries = 0;
        quietBelt();
        crateFab& crate = heldSpawn(crane().crateFab, 25, 1);
        game.advance(0.1);
        press();
        // Starting 0.1 s early puts each 0.2 s step across a tick, and the 0.8 s after it
        // completes the second.
        game.advance(kFirstTick - 0.1);
        std::vector<std::string> counted;
        for (int tick = 0; tick <= 5; ++tick) {
            if (tick == c.letGoAtTick) {
                // Holding must end first, or the next fixedUpdate would pull the crate back to the
                // zone.
                crate.getComponent<HeldInZone>()->holding = false;
                crate.transform().setPosition(engine::Vector3{-20, 12, 0});
            }
            game.advance(0.2);
            counted.push_back(game.text("countHoldText"));
            if (!crane().isInvoking("counterSet")) break; // judged
            game.advance(0.8);
        }
        if (c.won) {
            EXPECT_EQ(counted, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
            EXPECT_EQ(floatingText(), "BRAVO!");
            EXPECT_EQ(ReturnInfo::Instance()->dictOfCraneRewardsCoins, (ReturnInfo::IntList{25}));
            EXPECT_TRUE(crane().haveReward);
        } else {
            EXPECT_EQ(floatingText(), "Failed!");
            // Let go at tick 2, the crate leaves readings for ticks 0, 1 and 2, which makes three.
            EXPECT_EQ(static_cast<int>(counted.size()), c.letGoAtTick + 1)
                << "judged at the tick it was gone";
            EXPECT_TRUE(ReturnInfo::Instance()->dictOfCraneRewardsCoins.empty());
        }
        // Whatever happened next (the fuel round after a win) is not this case's business.
        crane().cancelInvoke();
        game.advance(boxBuilderGame::ascentTime);
    }
}

TEST_F(CraneClaw, APressWhileTheClawIsAwayOnlyTurnsTheButtonRed) {
    quietBelt();
    press();
    game.advance(0.5);
    // Makes the button clickable by force, so the refusal must come from the claw's own state and
    // the return to red can be seen.
    crane().pickUpBtnSetClickable(true);
    press();
    EXPECT_FALSE(buttonTakesPresses());
    EXPECT_EQ(crane().numberOfTries, 1);
    EXPECT_EQ(game.text("tryTimesText"), "4x");
    EXPECT_FALSE(crane().interUpDown) << "still on its way down";
}

} // namespace
} // namespace paw::test
