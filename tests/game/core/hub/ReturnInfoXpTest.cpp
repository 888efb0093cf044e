/*
 * Checks the numbers behind progress: level thresholds, XP per minigame, coin rewards, the stored
 * difficulty values and direct XP grants. The pet's level is derived from its saved XP total, so
 * the tests choose a level by writing XP to the save before they ask the hub.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include <tuple>

namespace paw::test {
namespace {

struct XpTables : HubFixture {
    ReturnInfo* hub = nullptr;
    void SetUp() override { hub = &startGame(); }
    // Writes under the current breed's key, the total that the hub's level and balance calls then
    // read.
    void setXp(int xp) { save().saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), xp); }
    // Uses the lowest total of the level, so the pet stands exactly on its threshold.
    void atLevel(int level) { setXp(hub->getlvlset(level)); }
};

TEST_F(XpTables, TotalsMapToLevelsAndTheXpStillMissing) {
    // The pairs sit on both sides of a threshold: 249 is the last total of level 1 and 250 the
    // first of level 2.
    const std::vector<std::pair<int, int>> levels{{249, 1},    {250, 2},    {33749, 19}, {33750, 20},
                                                  {39249, 20}, {39250, 21}, {44750, 22}};
    for (const auto& [xp, level] : levels)
        EXPECT_EQ(hub->getcurrentlevel(xp), level) << xp;
    setXp(33750);
    // Level 21 starts at 39250, so 39250 - 33750 = 5500 is missing at the start of level 20, and 1
    // is missing at 39249.
    EXPECT_EQ(hub->calcXpToNextLevel(), 5500);
    setXp(39249);
    EXPECT_EQ(hub->calcXpToNextLevel(), 1);
    EXPECT_EQ(hub->getlvlset(22), 44750);
    EXPECT_EQ(hub->returnDailyReward(0), 1833);
    EXPECT_EQ(hub->returnDailyReward(25), 1833);
}

// scene, amount or frequency, first time, vehicle or cup level, pet level, XP
using XpCase = std::tuple<int, int, int, int, int, int>;

TEST_F(XpTables, MinigameXpComesOutOfTheTuningTableExactly) {
    // Expected values are whole numbers compared exactly, so a change in rounding shows up here.
    // Scene 99 has no entry of its own and yields 1.
    const std::vector<XpCase> cases{
        {4, 0, 1, 0, 1, 8},    {4, 0, 1, 0, 19, 37},   {4, 0, 1, 0, 20, 73}, {4, 0, 0, 0, 15, 21},
        {6, 0, 1, 9, 20, 513}, {6, 0, 1, 1, 10, 32},   {8, 0, 0, 10, 5, 10}, {50, 0, 0, 0, 15, 37},
        {50, 1, 0, 0, 15, 56}, {50, 2, 0, 0, 15, 112}, {60, 0, 0, 0, 7, 18}, {12, 0, 0, 0, 20, 27},
        {11, 0, 0, 0, 15, 6},  {11, 1, 0, 0, 1, 4},    {11, 1, 0, 0, 20, 4}, {12, 1, 0, 0, 1, 1},
        {12, 1, 0, 0, 19, 1},  {60, 1, 0, 0, 5, 2},    {99, 0, 0, 0, 1, 1},
    };
    for (const auto& [scene, amountOrFreq, first, gameLevel, petLevel, xp] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scene " << scene << " kind " << amountOrFreq << " level " << petLevel);
        // The pet level is not an argument of getXpBalance, so it has to be set through the saved
        // XP first.
        atLevel(petLevel);
        EXPECT_EQ(hub->getXpBalance(scene, amountOrFreq, first, gameLevel, 0), xp);
    }
}

TEST_F(XpTables, FromLevel19OnTheCutStaysAtSixtyPercent) {
    atLevel(20);
    // Compares two levels instead of a fixed number. The table above gives 73 for this call at
    // level 20.
    const int at20 = hub->getXpBalance(4, 0, 1, 0, 0);
    atLevel(25);
    EXPECT_EQ(hub->getXpBalance(4, 0, 1, 0, 0), at20) << "the same base and the same 60 % cut";
}

TEST_F(XpTables, RewardAmountsFollowTheTableAndUnknownIdsGiveOne) {
    EXPECT_EQ(hub->rewardCoinsAmountGet(100, 19), 7);
    EXPECT_EQ(hub->rewardCoinsAmountGet(100, 0), 3);
    // An id without an entry pays 1, not 0.
    EXPECT_EQ(hub->rewardCoinsAmountGet(999, 0), 1);
    EXPECT_EQ(hub->rewardCoinsAmountGet(9, 0), 15);
    EXPECT_EQ(hub->rewardCoinsAmountGet(19, 0), 225);
    EXPECT_EQ(hub->rewardCoinsAmountGet(130, 0), 11);
}

TEST_F(XpTables, TheDifficultyStoreShiftsByGameAndMayGoBelowZero) {
    // Game 5 is stored under number 3 and its 5 becomes 7, while game 1 below turns the same 5
    // into 6.
    hub->adaptiveLearningOnWInGameSetValue(5, 5); // a ball game
    EXPECT_EQ(save().loadInt("gameID3"), 7);
    EXPECT_EQ(save().loadInt("timesFinished3"), 1);
    hub->adaptiveLearningOnWInGameSetValue(1, 5);
    EXPECT_EQ(hub->adaptiveLearningGetValue(1), 6);
    hub->adaptiveLearningOnWatchAdd(3);
    hub->adaptiveLearningOnWatchAdd(3);
    hub->adaptiveLearningOnWatchAdd(3);
    // The stored 7 reads -2 after three calls, so nothing holds the value at zero.
    EXPECT_EQ(hub->adaptiveLearningGetValue(3), -2);
}

TEST_F(XpTables, SilentGrantsAddToTheCurrentPetOnly) {
    setXp(100);
    // Both calls add to the same total, 100 + 40 + 10 = 150. That is below the 250 where level 2
    // starts, and the other breed's total stays 0.
    hub->addToXpPoints(40);
    hub->silentAddXps(10);
    EXPECT_EQ(hub->getCurrentXpInt(), 150);
    EXPECT_EQ(hub->getXpForBreed(breeds::shibaInu), 0);
    EXPECT_EQ(hub->currentLevelGetForBreed(breeds::borderCollie), 1);
}

} // namespace
} // namespace paw::test
