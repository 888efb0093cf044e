#include "tests/game/guide/FirstDayScript.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Where the day's balance comes from.
// The first run's stock (ReturnInfo::setDefaultStockOnlyOnce).
constexpr int kFirstRunCoins = 80;
// A coin for each star lit in the home, 78 in all: before the memories 3 at the touches, 6 at the
// rooms, 6 at the meal, 6 at the teeth, 3 at the ball, 6 at the fleas and 10 at the drinks ...
constexpr int kStarCoinsToTheDrinks = 30, kStarCoinsAtTheDrinks = 10;
// ... and back home 8 at the bedroom (3 coins for the last star), 15 at the daily list's extras (3 and
// 11 for two of them), 3 for the walk schedule and 12 at the menu (11 for its second star).
constexpr int kStarCoinsAtTheBedroom = 8, kStarCoinsAfterTheBedroom = 30;
constexpr int kHomeStarCoins =
    kStarCoinsToTheDrinks + kStarCoinsAtTheDrinks + kStarCoinsAtTheBedroom + kStarCoinsAfterTheBedroom;
// Water's price, the fifth value of ReturnInfo::getItemsStats(40), paid three times in the drinks store.
constexpr int kWaterPrice = 27;
constexpr int kWatersBought = 3;
// The day's rewards pay no coins: the daily list's reward (checked below) and the snack pay XP, the
// level-up opens the memories.
constexpr int kRewardCoins = 0;
// The daily list's reward, in XP.
constexpr int kDailyListXp = 250;

constexpr int kAge = 6; // what the gate's taps set

// The tutorial's step while its machine is in the dump (asking for the machine would make one).
int tutorialStep(const nlohmann::ordered_json& dump) {
    if (!findInDump(dump["objects"], "tutorialFab(Clone)")) return StartTutorial::notStarted;
    return StartTutorial::current()->position;
}

class WholeFirstDayRun : public ::testing::Test {
protected:
    int savedCoins() { return run.saveFile().loadInt(std::string(keys::coins)); }
    // The balance in the save file and on the home's coin counter.
    void expectBalance(const nlohmann::ordered_json& dump, int coins) {
        EXPECT_EQ(savedCoins(), coins);
        EXPECT_EQ(shownText(dump["objects"], "coinsTxt"), std::to_string(coins));
    }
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
    EXPECT_EQ(tutorialStep(meal), 29) << "after the meal the pet asks for its teeth";
    EXPECT_EQ(shownText(meal["objects"], "levelText").rfind("Rex ", 0), 0u) << "the pet got its name";
    expectBalance(meal, kFirstRunCoins + 15);

    const auto drinks = run.runUntil(187);
    ASSERT_EQ(tutorialStep(drinks), 48);
    const int atTheDrinks = savedCoins();
    EXPECT_EQ(atTheDrinks, kFirstRunCoins + kStarCoinsToTheDrinks);
    // Only a balance below three waters' price gets them added.
    const int topUp = atTheDrinks < kWatersBought * kWaterPrice ? kWatersBought * kWaterPrice : 0;
    const auto store = run.runUntil(197.5);
    EXPECT_EQ(tutorialStep(store), 503);
    EXPECT_TRUE(shownInDump(store["objects"], "storeDrinks_NOFF")) << "the drinks store";

    const auto checkpoint = run.runUntil(262);
    EXPECT_EQ(tutorialStep(checkpoint), StartTutorial::checkpointStep);
    EXPECT_EQ(run.saveFile().loadInt(StartTutorial::checkpointKey), StartTutorial::checkpointStep);
    const int afterTheSnack =
        atTheDrinks + topUp + kStarCoinsAtTheDrinks - kWatersBought * kWaterPrice + kRewardCoins;
    expectBalance(checkpoint, afterTheSnack);
    EXPECT_GE(run.saveFile().loadInt(keys::forBreed(keys::currentxp, breeds::borderCollie)), kDailyListXp);

    const auto memories = run.runUntil(274);
    ASSERT_EQ(memories["scene"], "Memories") << "the level-up opened the memories";
    EXPECT_EQ(tutorialStep(memories), 69);
    const auto node = run.runUntil(295);
    EXPECT_EQ(tutorialStep(node), 75) << "the first node tapped";
    EXPECT_EQ(shownText(node["objects"], "textZaruSay"), "Select a photo memory!");
    const auto wayHome = run.runUntil(308);
    EXPECT_EQ(tutorialStep(wayHome), 85) << "the photo, the diary and the facts seen";
    EXPECT_EQ(shownText(wayHome["objects"], "textZaruSay"), "Click on the house icon-return to your pet!");

    const auto home = run.runUntil(310.5);
    ASSERT_EQ(home["scene"], "MainActivity");
    EXPECT_EQ(tutorialStep(home), 86) << "the home's pet start moves the tutorial on";
    const auto bedroom = run.runUntil(320.5);
    EXPECT_EQ(tutorialStep(bedroom), 90);
    EXPECT_EQ(shownText(bedroom["objects"], "HouseText"), "Bedroom");
    EXPECT_EQ(shownText(bedroom["objects"], "textZaruSay"), "Now turn off the lights!");
    EXPECT_FALSE(findInDump(bedroom["objects"], "SpeakButton")->value("takesTouches", true))
        << "the talk button is held back";
    const auto awake = run.runUntil(332.5);
    EXPECT_EQ(tutorialStep(awake), 97) << "the light off and on, the pet poked awake";
    expectBalance(awake, afterTheSnack + kStarCoinsAtTheBedroom);

    const auto schedule = run.runUntil(359);
    EXPECT_EQ(tutorialStep(schedule), 106);
    EXPECT_TRUE(shownInDump(schedule["objects"], "Schedule_NOFF")) << "the walk schedule";
    EXPECT_EQ(shownText(schedule["objects"], "textZaruSay"),
              "Choose the time you want to walk your pet. Then click here!");
    const auto farewell = run.runUntil(381);
    EXPECT_EQ(tutorialStep(farewell), 114);
    EXPECT_EQ(shownText(farewell["objects"], "textZaruSay"), "See you around, Bye Bye!");

    const auto end = run.runUntil(firstDayEnds);
    EXPECT_EQ(end["scene"], "MainActivity");
    EXPECT_EQ(findInDump(end["objects"], "tutorialFab(Clone)"), nullptr) << "the tutorial is gone";
    EXPECT_EQ(run.preferences().getInt(StartTutorial::doneKey), 1);
    EXPECT_EQ(run.saveFile().loadInt(StartTutorial::checkpointKey), 0);
    expectTheHomeButtonsFree(end["objects"]);
    expectBalance(end, kFirstRunCoins + kHomeStarCoins - kWatersBought * kWaterPrice + topUp + kRewardCoins);
}

} // namespace
} // namespace paw::test
