/*
 * Checks which random event is drawn and what replaces a diet the player cannot afford. The events
 * still to come in a round are kept as a saved list, and each draw takes one out; preferences hold
 * the count of events started and the mark that the very first draw is over. Some tests draw ids
 * directly, while the diet tests set the list, stock and purse first and then run the whole start.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/events/FingerPawLogic.hpp"
#include "game/rewards/events/RandomEventKeys.hpp"

#include <algorithm>

namespace paw::test {
namespace {

using Round = std::vector<std::int32_t>;

struct Choice : EventsFixture {
    Round round() { return saveFile().loadIntList(keys::randomElist); }
    bool pawShown() { return events().pawGame->gameObject().activeSelf(); }
    bool dietShown() { return events().dietPanel->activeSelf(); }
    void allFoods(int stock) {
        for (auto [first, last] : {std::pair{60, 66}, {80, 86}, {100, 104}})
            for (int id = first; id <= last; ++id)
                hub().itemStockSet(id, stock - hub().itemStockGet(id));
    }
};

TEST_F(Choice, TheFirstEventEverIsGivePawAndItLeavesTheRound) {
    EXPECT_EQ(events().drawRandomEventId(), RandomEventsLogic::pawEvent);
    // Of the six ids the drawn one, 2, is missing.
    EXPECT_EQ(round(), (Round{1, 3, 4, 5, 6}));
    EXPECT_EQ(prefs().getInt(keys::firstRandom), 1);
    EXPECT_EQ(prefs().getInt(keys::randomEventsFinished), 1);
}

TEST_F(Choice, ARoundShowsEachEventOnceAndTheSeventhStartBeginsANewRound) {
    // Marks the first draw as done, or the opening event would be fixed instead of drawn.
    prefs().setInt(keys::firstRandom, 1);
    Round seen;
    for (int i = 0; i < 6; ++i)
        seen.push_back(events().drawRandomEventId());
    // The order of the draws is random, so the ids are sorted before they are compared.
    std::ranges::sort(seen);
    EXPECT_EQ(seen, (Round{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(round().empty());
    EXPECT_EQ(prefs().getInt(keys::randomEventsFinished), 6);
    events().drawRandomEventId();
    EXPECT_EQ(prefs().getInt(keys::randomEventsFinished), 1);
    EXPECT_EQ(round().size(), 5u) << "a new round of six, less the one drawn";
}

TEST_F(Choice, ADietThePlayerCannotPayForBecomesGivePaw) {
    nextEvent(RandomEventsLogic::dietEvent);
    allFoods(0);
    // Takes the whole purse, so neither stock nor coins can provide the diet.
    hub().coinHandler("-", hub().getCoinNumber());
    events().startRandomEvent();
    game.advance(4.6);
    EXPECT_TRUE(pawShown());
    EXPECT_FALSE(dietShown());
}

TEST_F(Choice, WithAllThreeFoodsInStockTheDietCostsNothing) {
    nextEvent(RandomEventsLogic::dietEvent);
    allFoods(1);
    // The purse is empty here too; one of each food is what makes the difference.
    hub().coinHandler("-", hub().getCoinNumber());
    events().startRandomEvent();
    game.advance(4.6);
    EXPECT_TRUE(dietShown());
    EXPECT_FALSE(pawShown());
    EXPECT_EQ(events().switchHousesLogicS->getHousePosition(), 2) << "in the kitchen";
}

} // namespace
} // namespace paw::test
