/*
 * Checks when counted room switches lead to a random event and what holds one back. Switches raise
 * a count, and reaching the threshold sets the running flag at once, while the event itself is
 * drawn about half a second later. That is why the tests read the flag and the number of events
 * started separately. The threshold is drawn at random, so tests that depend on it set it first.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/events/RandomEventKeys.hpp"
#include "game/rewards/sponsorshipLogic.hpp"

namespace paw::test {
namespace {

struct Trigger : EventsFixture {
    int started() { return prefs().getInt(keys::randomEventsFinished); }
    void inRoom(int room) {
        events().switchHousesLogicS->changeHouseLogic(room, false);
        game.advance(1);
    }
};

TEST_F(Trigger, TheEighthCountedSwitchStartsTheEventHalfASecondLater) {
    events().randomEventsStartAtInt = 8;
    counted(7);
    game.advance(1);
    EXPECT_EQ(started(), 0);
    EXPECT_FALSE(events().randomEventRunning);
    counted(1);
    EXPECT_TRUE(events().randomEventRunning);
    // The count starts over when the event is triggered, not when it is drawn.
    EXPECT_EQ(events().randomEventsStartCount, 0);
    // The two waits bracket the half second: nothing at 0.45 s, one event by 0.55 s.
    game.advance(0.45);
    EXPECT_EQ(started(), 0);
    game.advance(0.1);
    EXPECT_EQ(started(), 1);
}

TEST_F(Trigger, NothingCountsBeforeTheFirstHarvestNorWhileTheSponsorPlaneShows) {
    events().hasCollectedOneFlower = false;
    counted(20);
    EXPECT_EQ(events().randomEventsStartCount, 0);
    events().hasCollectedOneFlower = true;
    events().randomEventsStartAtInt = 8;
    events().sponsorshipLogicS->testSponsorhip();
    counted(20);
    EXPECT_EQ(events().randomEventsStartCount, 0);
    EXPECT_FALSE(events().randomEventRunning);
    // Puts the count over the threshold of 8 by hand, since it does not rise while the plane
    // shows.
    events().randomEventsStartCount = 9;
    counted(1);
    EXPECT_FALSE(events().randomEventRunning) << "a count over the threshold waits for the plane";
}

TEST_F(Trigger, OutdoorsAndInTheGardenNothingStartsAndTheCountStays) {
    events().randomEventsStartAtInt = 8;
    for (int room : {6, 7}) {
        inRoom(room);
        // Set after the move, so whatever the room change itself counts drops out. One more switch
        // makes 8 and reaches the threshold.
        events().randomEventsStartCount = 7;
        counted(1);
        EXPECT_FALSE(events().randomEventRunning) << room;
        EXPECT_EQ(events().randomEventsStartCount, 8) << room;
    }
    // The count kept from outdoors is enough, so the next switch in an indoor room starts the
    // event.
    inRoom(2);
    counted(1);
    EXPECT_TRUE(events().randomEventRunning);
}

TEST_F(Trigger, TheDaysEventDoneBlocksEventsButNotTheAnniversary) {
    saveFile().saveInt(keys::randomDone, 1);
    events().randomEventsStartAtInt = 8;
    counted(8);
    game.advance(1);
    EXPECT_FALSE(events().randomEventRunning);
    EXPECT_EQ(started(), 0);
    events().anniversaryON = true;
    // The day's event is still marked done, so this start can come only from the anniversary,
    // which clears its own flag as it is used.
    counted(1);
    EXPECT_FALSE(events().anniversaryON);
    game.advance(0.6);
    EXPECT_TRUE(events().randomEventRunning) << "the anniversary runs";
    EXPECT_EQ(started(), 0) << "and uses no event of the round";
}

TEST_F(Trigger, ANewDayDrawsANewThresholdAndKeepsTheCount) {
    events().randomEventsStartCount = 5;
    // The threshold is random, so forty draws are checked against both ends of its range.
    for (int day = 0; day < 40; ++day) {
        events().onNewDaySetRandomEvents();
        EXPECT_GE(events().randomEventsStartAtInt, 7);
        EXPECT_LE(events().randomEventsStartAtInt, 13);
    }
    EXPECT_EQ(events().randomEventsStartCount, 5);
}

} // namespace
} // namespace paw::test
