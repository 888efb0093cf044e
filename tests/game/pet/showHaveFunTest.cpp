/*
 * Checks how petting, toys and snacks raise the pet's fun, run the particles and set off tricks.
 * Touches enter through the random-events object, and the fun counter then adds points on its own
 * clock. Tests that expect another trick first bring the pet back to its idle loop, since a trick
 * starts only from there. The random seed is fixed in SetUp so that runs repeat.
 */
#include "tests/game/pet/touch/TouchFixture.hpp"

#include "engine/math/Random.hpp"

namespace paw::test {
namespace {

constexpr int kToyA = 1005;
constexpr int kToyB = 1008;

struct Fun : TouchFixture {
    void SetUp() override {
        TouchFixture::SetUp();
        engine::Random::seed(7);
    }
    int funValue() { return stats().fun_Val; }
    RandomEventsLogic& events() { return *pet->randomEventsLogicS; }
    // The pet idles again at once, as if its trick had ended.
    void idleNow() {
        // Clears the pending jump before seeking, so that it cannot pull the video away from the
        // loop start again.
        pet->startAtAndGoToMainLoopBool = false;
        video().seek(pet->mainloopstartat);
        game.frame();
        ASSERT_TRUE(pet->isInMainLoop());
    }
    bool tricking() {
        // A trick takes hold on the next frame, so asking also advances the game by one frame.
        game.frame();
        return !pet->isInMainLoop();
    }
};

TEST_F(Fun, PettingGivesAPointAtOnceAndEverySevenSeconds) {
    ASSERT_LT(funValue(), 90);
    const int before = funValue();
    events().startFunUpOnTouchPettting();
    EXPECT_TRUE(fun().gameObject().activeSelf());
    game.frame();
    EXPECT_EQ(funValue(), before + 1);
    EXPECT_TRUE(fun().emitting());
    // Works just either side of the seven-second mark: no point at 6.9 s, one at 7.1 s.
    game.advance(6.9);
    EXPECT_EQ(funValue(), before + 1);
    game.advance(0.2);
    EXPECT_EQ(funValue(), before + 2);
    game.advance(7);
    EXPECT_EQ(funValue(), before + 3);
    events().stopFunUpOnTouchPettting();
    EXPECT_FALSE(fun().emitting());
    game.advance(14);
    EXPECT_EQ(funValue(), before + 3);
}

TEST_F(Fun, AToyCountsOncePerPeriodOutsideTheTutorialAndEveryTouchInside) {
    ASSERT_LT(funValue(), 60);
    events().startFunUpOnTouch(kToyA);
    const int once = funValue();
    events().startFunUpOnTouch(kToyA);
    EXPECT_EQ(funValue(), once);

    DogPlayLogic::tutorialRunning = true;
    events().startFunUpOnTouch(kToyA);
    const int twice = funValue();
    EXPECT_GT(twice, once);
    events().startFunUpOnTouch(kToyA);
    EXPECT_GT(funValue(), twice);
}

TEST_F(Fun, TwoToysWithinThreeSecondsGiveOneTrick) {
    events().startFunUpOnTouch(kToyA);
    EXPECT_TRUE(tricking());
    idleNow();
    // One second after the first toy a second one brings no trick, though the pet is idle. After
    // 2.1 s more, 3.1 s in all, it does.
    game.advance(1);
    events().startFunUpOnTouch(kToyB);
    game.frame();
    EXPECT_FALSE(tricking());
    game.advance(2.1);
    idleNow();
    events().startFunUpOnTouch(kToyB);
    EXPECT_TRUE(tricking());
}

TEST_F(Fun, EverySecondTimedStepBringsATrick) {
    events().startFunUpOnTouch(kToyA);
    idleNow();
    const int before = funValue();
    // The first timed step adds only a point; the second adds a point and a trick.
    game.advance(fun().addFunEverySeconds + 0.1);
    EXPECT_EQ(funValue(), before + 1);
    EXPECT_FALSE(tricking());
    game.advance(fun().addFunEverySeconds);
    EXPECT_EQ(funValue(), before + 2);
    EXPECT_TRUE(tricking());
}

TEST_F(Fun, NoTrickWhileThePetIsBusy) {
    pet->goToFoodWaterAndLoopWait();
    game.frame();
    events().startFunUpOnTouch(kToyA);
    const int before = funValue();
    game.advance(2.0 * fun().addFunEverySeconds + 0.2);
    EXPECT_EQ(funValue(), before + 2);
    EXPECT_FALSE(pet->startAtAndGoToMainLoopBool);
}

TEST_F(Fun, APlayPeriodEndsItsIntervalAfterItsFirstTouch) {
    events().startFunUpOnTouch(kToyA);
    // The second toy comes 5 s before the end and must not extend the period: it still runs 0.1 s
    // before the interval is up and is over 0.1 s after.
    game.advance(fun().intervalToStopCount - 5);
    events().startFunUpOnTouch(kToyB);
    game.advance(4.9);
    EXPECT_TRUE(fun().startCount);
    game.advance(0.2);
    EXPECT_FALSE(fun().startCount);
    EXPECT_FALSE(fun().emitting());
    EXPECT_TRUE(fun().toyzArray.empty());
}

TEST_F(Fun, ASnackRunsTheParticlesForThreeSeconds) {
    stats().incrementFunStatUpSnack();
    EXPECT_TRUE(fun().emitting());
    game.advance(2.9);
    EXPECT_TRUE(fun().emitting());
    game.advance(0.2);
    EXPECT_FALSE(fun().emitting());
}

} // namespace
} // namespace paw::test
