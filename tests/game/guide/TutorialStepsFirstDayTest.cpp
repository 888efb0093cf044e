/*
 * Plays the later steps of the tutorial's first day, from the daily list at 58 through the snack
 * offer at 63 to the memories at 69. A test usually puts the machine on the step before the one it
 * needs with tutorialAt, enters the next with tutorialPositions, and from there moves on by taps,
 * callbacks and game time. Zaru's lines are compared with the text table in the current language,
 * so the tests hold the entry and not the wording. Many waits sit just past a delay in the game,
 * so changing that delay means changing the wait too.
 */
#include "tests/game/guide/TutorialStepsFixture.hpp"

#include "engine/Button.hpp"
#include "engine/World.hpp"
#include "game/ads/AdsNetworkListener.hpp"
#include "game/ads/SnackAddWatchLogic.hpp"
#include "game/care/snackLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"

namespace paw::test {
namespace {

// The number of the energy need among the pet's stats, the one the snack raises.
constexpr int kEnergy = 3;

// The accessors look their objects up anew on each call and follow the pointers unchecked, so the
// home has to be loaded when they are used.
struct FirstDaySteps : TutorialStepsFixture {
    engine::GameObject& dailyList() { return *world().find("ToDoListCanvas_NOFF"); }
    SnackAddWatchLogic& offer() { return *hub().snackLogicS->SnackAddWatchLogicS; }
    AdsNetworkListener& listener() { return *offer().listener; }
    // At 63 with the snack button tapped and the offer on screen, its hand on the yes button.
    void untilTheOffer() {
        // Entered from 61 so that 62 starts as it does in play; the helper's click then moves it
        // to 63.
        tutorialAt(61);
        machine().tutorialPositions(62);
        hub().onHelperLogicClick();
        ASSERT_EQ(step(), 63) << "the cloud leads to the kitchen";
        untilMainLoop();
        game.advance(1.1);
        EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 13)) << "the hand at the snack button";
        ASSERT_TRUE(game.tap("SnackB_3"));
        game.frame();
        ASSERT_EQ(step(), 64);
        // The offer takes 4.5 s, which leaves 1.1 s for Zaru's line. That line is entry 13 at both
        // buttons, so it is the window that shows the offer has come.
        game.advance(5.6);
        ASSERT_TRUE(offer().window->activeInHierarchy()) << "the offer comes 4.5 s after the snack button";
        EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 13)) << "the hand at the yes button";
    }
    int energy() { return BetweenScenesSave::Instance()->getStatPetValue(kEnergy); }
};

TEST_F(FirstDaySteps, TheDailyListOpensAtItsStepAndClosesOnlyOnceZaruShowsTheClose) {
    tutorialAt(57);
    machine().tutorialPositions(58);
    ASSERT_TRUE(game.tap("activitesBtn"));
    game.frame();
    ASSERT_EQ(step(), 59);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 25));
    ASSERT_TRUE(dailyList().activeInHierarchy());
    // Runs the button's click listeners directly, without a touch, so the refusal is not just a
    // tap that failed to land.
    hub().switchHousesLogicS->Close_BtnClip->onClick().invoke();
    game.advance(1);
    EXPECT_EQ(step(), 59) << "refused while Zaru explains";
    EXPECT_TRUE(dailyList().activeInHierarchy());
    // With the second above, a little over 5 s have passed in step 59, enough for it to give way
    // to 60, where the same button works.
    game.advance(4.1);
    ASSERT_EQ(step(), 60);
    ASSERT_TRUE(game.tap("Close_BtnClip"));
    game.advance(1);
    // One tap carries the machine from 60 through 61 to 62 within the second.
    EXPECT_EQ(step(), 62) << "61 goes on at once";
    EXPECT_FALSE(hub().activitesBtn->getComponent<engine::Button>()->enabled()) << "the list's button rests";
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 22)) << "the pet deserves a snack";
}

TEST_F(FirstDaySteps, TheSnackOffersYesGivesTheSnackAndTheTutorialGoesOnWhetherOrNotAnAdCame) {
    untilTheOffer();
    const int before = energy();
    ASSERT_TRUE(game.tap("YesAddsSnack"));
    game.frame();
    EXPECT_FALSE(offer().window->activeInHierarchy());
    // The two waits stand on either side of the 0.35 s delay: at 0.3 s the step is still 64, at
    // 0.4 s it is 65.
    game.advance(0.3);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 5));
    EXPECT_EQ(step(), 64);
    game.advance(0.1);
    EXPECT_EQ(step(), 65) << "0.35 s after the snack";
    // Energy rises only when the pet has eaten, well after the step has moved on, so this polls
    // for up to 10 s instead of waiting a fixed time.
    runUntil([&] { return energy() > before; }, 10);
    EXPECT_GE(energy(), 50) << "the pet ate the snack";
    // This yes is logged once as a snack error, and the snack and the next step came all the same.
    EXPECT_EQ(analyticsCount("MainTutorialSnackError_Android"), 1);
}

TEST_F(FirstDaySteps, AnAdEarnedOrNotBringsTheSnackAndStep65) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        // Clears the snack the round before may have left, so that it can't stand in for this
        // round's.
        info().setHasSnack(0);
        tutorialAt(63);
        machine().tutorialPositions(64);
        game.advance(1.1);
        ASSERT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 47)) << "the pet looks excited";
        // Calls the listener as an ad's end would, so no ad has to play; both results must lead to
        // the same steps.
        listener().onSnackAdEnded(rewarded);
        game.advance(0.3);
        EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 5));
        EXPECT_EQ(step(), 64);
        game.advance(0.1);
        EXPECT_EQ(step(), 65);
        // A snack on its way may be ready to give already or still wait in one of two delayed
        // calls, so any of the three counts.
        EXPECT_TRUE(info().canGiveSnack() || hub().dogPlayLogicS->isInvoking("delaySnackDo") ||
                    hub().dogPlayLogicS->isInvoking("SnackXp"))
            << "the snack is given";
    }
    // The same callback at step 65 must change nothing, even after 0.4 s, longer than the delay
    // that moves 64 on.
    tutorialAt(65);
    listener().onSnackAdEnded(true);
    game.advance(0.4);
    EXPECT_EQ(step(), 65) << "only step 64 goes on";
}

TEST_F(FirstDaySteps, Step68KeepsTheCheckpointAndZaruFliesOff) {
    tutorialAt(66);
    machine().tutorialPositions(67);
    game.advance(7.1);
    ASSERT_EQ(step(), 68);
    // The checkpoint is read from the save file, so it is held as stored and not just as the
    // machine's current step.
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 68);
    game.advance(30);
    EXPECT_EQ(step(), 68) << "waits for the memories scene";
}

// The first day's end as the steps leave it: every need but energy cared for, then the snack.
TEST_F(FirstDaySteps, TheSnackEmptiesTheDailyListWhoseRewardBringsLevelTwoAndTheMemoriesAtStep69) {
    // XP is kept per breed, so the key is built for the current one; zero puts the pet at level 1,
    // where the reward is to lift it to 2.
    ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), 0);
    ASSERT_EQ(info().currentLevelGet(), 1);
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    // Every need from 1 to 6 but energy (3) is marked done, so the snack alone can empty the list.
    for (int need : {1, 2, 4, 5, 6}) {
        carried.setPetStatSolo(need, 47);
        info().setDailyDoneNew(need);
    }
    carried.setPetStatSolo(kEnergy, 30);
    ASSERT_EQ(info().getdailyActivitesNewSize(), 1) << "only energy is left";
    untilTheOffer();
    ASSERT_TRUE(game.tap("YesAddsSnack"));
    // The order matters: the snack empties the list, the list pays its reward, and the reward's XP
    // brings level 2. Each wait has its own limit, so a failure shows which link broke.
    runUntil([&] { return info().getdailyActivitesNewSize() == 0; }, 15);
    runUntil([&] { return info().currentLevelGet() == 2; }, 15);
    // At least, not exactly, since the snack can add XP of its own to the 250.
    EXPECT_GE(info().getCurrentXpInt(), 250) << "the daily list's reward at level 1";
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 68)
        << "the level-up keeps the checkpoint";
    // Stops at whichever comes first, step 68 or the memories; the two checks after it then tell
    // that it was the step, with the home still open.
    runUntil([&] { return step() == 68 || inScene(sceneNames::Memories); }, 20);
    EXPECT_EQ(step(), 68) << "the day ends in the home before the level-up's sequence opens the memories";
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    runUntil([&] { return inScene(sceneNames::Memories); }, 20);
    // Waits for 69 or beyond, so a machine that ran past it ends the wait and fails the exact
    // check below.
    runUntil([&] { return step() >= 69; }, 5);
    EXPECT_EQ(step(), 69);
}

} // namespace
} // namespace paw::test
