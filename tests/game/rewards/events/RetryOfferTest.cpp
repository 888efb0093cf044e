/*
 * Plays lost minigames up to the retry offer and then feeds in the ways an ad can end: no ad, a
 * watched ad, a cancelled offer or a spin reward. The answer travels through two static fields of
 * the ad network, which the listener reads on the next frame. It then changes the saved difficulty
 * and either restarts the game or ends the event as lost. The tests follow this through the saved
 * difficulty, the offer and the running flag.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/rewards/randomEventsAddListener.hpp"

namespace paw::test {
namespace {

struct Retry : EventsFixture {
    SheepCountSleep& sheep() { return *events().sheepCountSleepS; }
    randomEventsAddListener& listener() { return *world().findObjectOfType<randomEventsAddListener>(); }
    bool offerShown() { return events().watchAddChance_NOFF->activeSelf(); }
    void startSheep() {
        events().countSheepsON();
        game.advance(4.6);
        ASSERT_TRUE(sheep().gameObject().activeSelf());
    }
    // The ad mediator's answer as the listener reads it after the frame.
    void adEnds(int position, int reward) {
        // Switched on by hand, because a test may send an answer with no offer open. The answer
        // must be in place before the frame in which the listener reads it.
        listener().setEnabled(true);
        AdsNetwork::adPosition = position;
        AdsNetwork::rewardGet = reward;
        game.frame();
    }
};

TEST_F(Retry, TwoLostSheepGamesWithNoAdLowerTheSheepDifficultyByTwoAndEndLost) {
    saveFile().saveInt("gameID1", 3);
    startSheep();
    for (int round = 0; round < 2; ++round) {
        if (round == 1) sheep().restartGame();
        sheep().onGameLost();
        EXPECT_TRUE(offerShown());
        EXPECT_EQ(saveFile().loadInt(keys::sheepFail), 1);
        adEnds(-1, -4);
        // Starting from 3, the first loss leaves 2 and the second leaves 1.
        EXPECT_EQ(saveFile().loadInt("gameID1"), 2 - round);
    }
    EXPECT_FALSE(events().randomEventRunning) << "the sheep end";
    EXPECT_TRUE(events().watchAddSheepSleep->activeSelf());
    // The listener and the game panel do not go at once, so they are read after a wait.
    game.advance(0.6);
    EXPECT_FALSE(listener().enabled()) << "the listener switches itself off";
    EXPECT_FALSE(sheep().gameObject().activeSelf());
}

TEST_F(Retry, AWatchedAdRestartsTheSnailsEasier) {
    saveFile().saveInt("gameID2", 0);
    events().snailGardenON();
    game.advance(4.9);
    SnailsLogic& snails = *events().snailsLogicS;
    ASSERT_TRUE(snails.gameObject().activeSelf());
    EXPECT_EQ(events().gameIDpass, RandomEventsLogic::snailsGameID);
    snails.onGameLost();
    ASSERT_TRUE(offerShown());
    adEnds(2, 4);
    // The difficulty may go below zero: one step easier than 0 is -1.
    EXPECT_EQ(saveFile().loadInt("gameID2"), -1);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(events().randomEventRunning) << "the game runs again";
    // The win has to bring the stored difficulty from -1 back up to 0.
    snails.onGameWon(-1);
    EXPECT_EQ(saveFile().loadInt("gameID2"), 0);
    EXPECT_TRUE(rewardShown());
}

TEST_F(Retry, ACancelledOfferLeavesEveryDifficultyAndEndsTheGameLost) {
    // All three games get the same value, so a change to the wrong game's difficulty would show as
    // well.
    for (int id : {1, 2, 3})
        saveFile().saveInt("gameID" + std::to_string(id), 4);
    startSheep();
    sheep().onGameLost();
    ASSERT_TRUE(offerShown());
    events().onCancelWatchAdd();
    for (int id : {1, 2, 3})
        EXPECT_EQ(saveFile().loadInt("gameID" + std::to_string(id)), 4);
    EXPECT_FALSE(events().randomEventRunning);
    EXPECT_EQ(saveFile().loadInt(keys::randomDone), 1);
}

TEST_F(Retry, ASpinRewardDuringTheListenerOnlySetsTheSpin) {
    // The flag is static and outlives the test, so it is cleared before and after.
    CloudGet::spinReward = false;
    saveFile().saveInt("gameID1", 3);
    adEnds(2, 2);
    EXPECT_TRUE(CloudGet::spinReward);
    // The listener uses up the answer by setting both fields back to 0, so a later frame cannot
    // act on it again.
    EXPECT_EQ(AdsNetwork::rewardGet, 0);
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    EXPECT_EQ(saveFile().loadInt("gameID1"), 3);
    EXPECT_FALSE(events().randomEventRunning);
    CloudGet::spinReward = false;
}

} // namespace
} // namespace paw::test
