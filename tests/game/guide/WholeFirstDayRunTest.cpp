#include "tests/game/guide/FirstDayScript.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/StartTutorial.hpp"
#include "platform/Clock.hpp"
#include "platform/PreferenceStore.hpp"
#include "platform/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Where the day's balance comes from.
// The first run's stock (ReturnInfo::setDefaultStockOnlyOnce).
constexpr int kFirstRunCoins = 80;
// A coin for each star lit in the home before the memories: 3 at the touches, 6 at the rooms, 6 at the
// meal, 6 at the teeth, 3 at the ball, 6 at the fleas, 10 at the drinks.
constexpr int kStarCoinsToTheSnack = 40;
// Water's price, the fifth value of ReturnInfo::getItemsStats(40), paid three times in the drinks store.
constexpr int kWaterPrice = 27;
constexpr int kWatersBought = 3;
// Step 48 adds three waters' price only to a balance below it; the first run's 80 and 30 star coins
// were there.
constexpr int kTopUpForTheWaters = 0;

constexpr int kAge = 6; // what the gate's taps set

// The tutorial's step while its machine exists.
int tutorialStep() {
    StartTutorial* tutorial = StartTutorial::current();
    return tutorial ? tutorial->position : StartTutorial::notStarted;
}

class WholeFirstDayRun : public ::testing::Test {
protected:
    int savedCoins() { return run.saveFile().loadInt(std::string(keys::coins)); }
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
};

// A new player's whole first day from the gate, moved on only by the player's taps and the game's own
// events: each checkpoint of the day, and the coins it paid.
TEST_F(WholeFirstDayRun, ANewPlayerPlaysTheWholeFirstDay) {
    const auto gate = run.runUntil(17.5);
    ASSERT_EQ(gate["scene"], "MainActivity") << "the gate is passed";
    EXPECT_EQ(run.preferences().getInt(keys::terms), 1) << "the terms accepted";
    EXPECT_EQ(run.saveFile().loadInt(std::string(keys::ageSet)), kAge);
    EXPECT_EQ(savedCoins(), kFirstRunCoins);

    const auto meal = run.runUntil(126.5);
    EXPECT_EQ(tutorialStep(), 29) << "after the meal the pet asks for its teeth";
    EXPECT_EQ(shownText(meal["objects"], "levelText").rfind("Rex ", 0), 0u) << "the pet got its name";
    EXPECT_EQ(savedCoins(), kFirstRunCoins + 15) << "a coin for each of the 15 stars so far";

    const auto store = run.runUntil(197.5);
    EXPECT_EQ(tutorialStep(), 503);
    EXPECT_TRUE(shownInDump(store["objects"], "storeDrinks_NOFF")) << "the drinks store";
    EXPECT_GE(savedCoins(), kWatersBought * kWaterPrice) << "enough for the waters without a top-up";

    const auto checkpoint = run.runUntil(262);
    EXPECT_EQ(tutorialStep(), StartTutorial::checkpointStep);
    EXPECT_EQ(run.saveFile().loadInt(StartTutorial::checkpointKey), StartTutorial::checkpointStep);
    const int afterTheSnack =
        kFirstRunCoins + kStarCoinsToTheSnack - kWatersBought * kWaterPrice + kTopUpForTheWaters;
    EXPECT_EQ(savedCoins(), afterTheSnack);
    EXPECT_EQ(shownText(checkpoint["objects"], "coinsTxt"), std::to_string(afterTheSnack));

    const auto memories = run.runUntil(274);
    ASSERT_EQ(memories["scene"], "Memories") << "the level-up opened the memories";
    EXPECT_EQ(tutorialStep(), 69);
    const auto node = run.runUntil(295);
    EXPECT_EQ(tutorialStep(), 75) << "the first node tapped";
    EXPECT_EQ(shownText(node["objects"], "textZaruSay"), "Select a photo memory!");
}

} // namespace
} // namespace paw::test
