/*
 * Plays the random event games in the home scene: giving a paw, the balanced diet, the flies and
 * the toy ball. Each game is started through the events object, given a few seconds to appear and
 * then driven by calling its handlers directly. A finished game ends in the reward or the failure
 * window and clears randomEventRunning, except that a lost ball game first offers an ad and keeps
 * the event running. The ball's difficulty is kept in the save under gameID3 and carries over
 * between games.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/rewards/events/FingerPawLogic.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/rewards/events/toyBallLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::test {
namespace {

struct Games : EventsFixture {
    FingerPawLogic& paw() { return *events().pawGame; }
    void startPaw() {
        nextEvent(RandomEventsLogic::pawEvent);
        events().startRandomEvent();
        game.advance(4.1);
        ASSERT_TRUE(paw().gameObject().activeSelf());
    }
    // One press and release, followed by 1.1 seconds for the game to handle the release before the
    // next press.
    void lift(double heldFor) {
        paw().onTouch();
        game.advance(heldFor);
        paw().onTouchOFF();
        game.advance(1.1);
    }
};

TEST_F(Games, GivePawIsLostAtTheThirdEarlyLiftWithTwoTries) {
    startPaw();
    paw().timesToTry = 2;
    lift(1);
    lift(1);
    EXPECT_FALSE(failedShown());
    EXPECT_TRUE(events().randomEventRunning);
    // The third press is written out because lift() would run on for 1.1 seconds, and the moment
    // when the window is up but the ad has not been asked for would be missed.
    paw().onTouch();
    game.advance(1);
    paw().onTouchOFF();
    EXPECT_TRUE(failedShown());
    EXPECT_NE(AdsNetwork::instance->placement, "random_events_failed");
    runUntil([] { return AdsNetwork::instance->placement == "random_events_failed"; }, 1.1);
    EXPECT_EQ(rewards().failedText->text(), "Oh well...Next time we will figure it out :(");
    EXPECT_FALSE(events().randomEventRunning);
    EXPECT_EQ(saveFile().loadInt(keys::randomDone), 1);
    game.advance(0.2);
    EXPECT_FALSE(paw().gameObject().activeSelf());
}

// The hold is not enough at 3.1 seconds and is enough at 3.2. The reward window is checked after
// the release and another 1.1 seconds.
TEST_F(Games, GivePawHeldForItsTimeIsWon) {
    startPaw();
    paw().onTouch();
    game.advance(3.1);
    EXPECT_FALSE(paw().gameHasEnded);
    game.advance(0.1);
    EXPECT_TRUE(paw().gameHasEnded);
    paw().onTouchOFF();
    game.advance(1.1);
    EXPECT_TRUE(rewardShown());
    EXPECT_FALSE(events().randomEventRunning);
}

struct Diet : Games {
    BalancedDietLogic& diet() { return *events().balancedDietLogicS; }
    void start() {
        events().balancedDietON(60, 80, 100);
        game.advance(4.6);
        ASSERT_TRUE(diet().gameObject().activeSelf());
    }
};

// The texts count down what is still needed: 60 reaches "0x", while 80 stays at "1x" because 61 is
// not accepted in its place.
TEST_F(Diet, AMealWithOnePortionMissingIsLost) {
    start();
    diet().countItemDropped(60);
    diet().countItemDropped(100);
    diet().countItemDropped(61);
    EXPECT_EQ(diet().countTexts[0]->text(), "0x");
    EXPECT_EQ(diet().countTexts[1]->text(), "1x");
    EXPECT_TRUE(diet().food1OK->activeSelf());
    EXPECT_FALSE(diet().food2OK->activeSelf());
    diet().GameDoneWinFailSet();
    EXPECT_TRUE(failedShown());
    EXPECT_FALSE(diet().gameObject().activeSelf());
    EXPECT_FALSE(events().randomEventRunning);
}

TEST_F(Diet, AFullMealIsWon) {
    start();
    // Dropped in another order than the one given at the start, which must not matter.
    for (int food : {80, 60, 100})
        diet().countItemDropped(food);
    diet().GameDoneWinFailSet();
    EXPECT_TRUE(rewardShown());
}

TEST_F(Games, CancellingTheFliesOpensTheRewardWindow) {
    events().fliesON();
    game.advance(4.9);
    ASSERT_TRUE(events().isRandomEventShowerRunning());
    events().onCancelRandomEvent();
    EXPECT_TRUE(rewardShown());
    EXPECT_FALSE(events().randomEventRunning);
    game.advance(0.6);
    EXPECT_FALSE(events().isRandomEventShowerRunning()) << "the flies fly out";
}

TEST_F(Games, TheFliesHandOutASpongeToAPlayerWithoutOne) {
    for (int id = 200; id <= 205; ++id)
        hub().itemStockSet(id, -hub().itemStockGet(id));
    events().fliesON();
    EXPECT_EQ(hub().itemStockGet(202), 1);
}

struct Ball : EventsFixture {
    // Looked up on each call, because a restarted game may use another ball.
    toyBallLogic& ball() { return *events().ballChoiceS->getActiveBall()->getComponent<toyBallLogic>(); }
    void start() {
        events().ballGameOn();
        game.advance(4.6);
        ASSERT_TRUE(ball().gameObject().activeSelf());
        ASSERT_TRUE(ball().isRandomEvent);
    }
    // Reports a hit straight to the ball's handler, so bounces can be timed without waiting for
    // the physics.
    void contact() {
        const engine::Collision2D hit{*ball().collider, ball().gameObject(), {}, {}};
        ball().onCollisionEnter2D(hit);
    }
};

// Bounces are base plus difficulty, with 9 as the floor: 7 + 5 = 12, 10 + 2 = 12, but 7 + 0
// becomes 9. Stored values of -3, 0 and 1 are all used as 0.
TEST_F(Ball, BouncesAThrowComeFromTheBaseAndTheStoredDifficultyButNeverBelowNine) {
    start();
    struct Case {
        int stored, base, bounces, used;
    };
    for (const Case c : {Case{0, 7, 9, 0}, {-3, 7, 9, 0}, {1, 7, 9, 0}, {5, 7, 12, 5}, {2, 10, 12, 2}}) {
        saveFile().saveInt("gameID3", c.stored);
        ball().timesToBounceInOneTryMax = c.base;
        ball().restartBallGame();
        EXPECT_EQ(ball().bouncesPerTry, c.bounces) << c.stored << " " << c.base;
        EXPECT_EQ(ball().adaptiveDifficulty, c.used);
        EXPECT_GE(ball().timesToTryOnStart, 4);
        EXPECT_LE(ball().timesToTryOnStart, 8);
        // The goal is throws times bounces with some spread: 4 throws of 9 make 36, so anything
        // from 31 to 44 passes.
        const int base = ball().timesToTryOnStart * c.bounces;
        EXPECT_GE(ball().numberOfBouncesToAchieve, base - 5);
        EXPECT_LE(ball().numberOfBouncesToAchieve, base + 8);
    }
}

// The second contact comes in the same instant as the first and is ignored; after the least time
// has passed again the third one counts, giving 2.
TEST_F(Ball, ContactsCloserThanTheLeastTimeCountOnce) {
    start();
    ball().OnDownPres();
    ball().OnUpPres();
    ball().magnitudeRigidy = ball().maxMagnitudeToCount + 1;
    game.advance(ball().minBouncCountTime + 0.05);
    contact();
    contact();
    EXPECT_EQ(ball().countBounces, 1);
    game.advance(ball().minBouncCountTime + 0.05);
    // Set again right before the contact, so that the frames run in between cannot leave the speed
    // under the counting limit.
    ball().magnitudeRigidy = ball().maxMagnitudeToCount + 1;
    contact();
    EXPECT_EQ(ball().countBounces, 2);
    EXPECT_EQ(ball().scoreIs, ball().numberOfBouncesToAchieve - 2);
}

TEST_F(Ball, AWinLeavesTheBallDifficultyAtFiveAndALossWithAWatchedAdLowersItByThree) {
    start();
    saveFile().saveInt("gameID3", -7);
    ball().OnDownPres();
    ball().OnUpPres();
    // One bounce is left to the goal, so the single contact below wins the game.
    ball().scoreIs = 1;
    ball().numberOfBouncesToAchieve = 1;
    game.advance(0.3);
    ball().magnitudeRigidy = ball().maxMagnitudeToCount + 1;
    contact();
    EXPECT_EQ(saveFile().loadInt("gameID3"), 5);
    EXPECT_TRUE(rewardShown());
    EXPECT_FALSE(events().randomEventRunning);

    game.advance(5);
    events().ballGameOn();
    game.advance(4.6);
    // Keeps hold of the losing ball; the check after the ad asks for the active ball afresh.
    toyBallLogic& lost = ball();
    lost.timesYouCanTry = 1;
    lost.OnDownPres();
    lost.OnUpPres();
    runUntil([this] { return events().watchAddChance_NOFF->activeSelf(); }, 20);
    EXPECT_GT(lost.scoreIs, 0) << "the ball rested with bounces to go";
    EXPECT_TRUE(events().randomEventRunning);
    events().onWatchedAddRewardRestartCorrectGame();
    // The win had stored 5, and the watched ad takes off 3.
    EXPECT_EQ(saveFile().loadInt("gameID3"), 2);
    EXPECT_FALSE(events().watchAddChance_NOFF->activeSelf());
    EXPECT_TRUE(ball().isRandomEvent) << "a new ball game";
}

// Limiting the speed must keep the signs: both parts of (-50, -60) stay negative, and the sideways
// part ends within maxForce.
TEST_F(Ball, ATooFastBallKeepsItsDirection) {
    start();
    ball().body->setVelocity({-50, -60});
    ball().fixedUpdate();
    const engine::Vector2 v = ball().body->velocity();
    EXPECT_LT(v.x, 0);
    EXPECT_LT(v.y, 0);
    EXPECT_LE(std::abs(v.x), ball().maxForce);
}

} // namespace
} // namespace paw::test
