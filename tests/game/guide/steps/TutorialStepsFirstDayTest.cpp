/*
 * Covers the close of the tutorial's first day: the daily list at 58 to 62, the snack offer with
 * its ad at 62 to 65, and the way through 68 into the memories scene at 69. The snack path runs
 * from the cloud over the snack button and the offer's yes button to the ad network and its
 * listener, which then moves the counter after a short delay. The ad's outcome is scripted, so the
 * tests can show that the tutorial goes on in the same way whether the ad is watched or not. The
 * last test joins these parts with the daily list's reward and the level-up.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "tests/game/ads/listeners/HomeAdsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/care/kitchen/snackLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/ads/AdService.hpp"

namespace paw::test {
namespace {

constexpr int kEnergy = 3;
using platform::AdOutcome;

struct FirstDaySteps : TutorialStepsFixture {
    engine::GameObject& dailyList() { return *world().find("ToDoListCanvas_NOFF"); }
    SnackAddWatchLogic& offer() { return *hub().snackLogicS->SnackAddWatchLogicS; }
    AdsNetworkListener& listener() { return *offer().adsListener; }
    // Snacks eaten are read from an achievement's running total, so tests compare it with a value
    // taken beforehand and not with a fixed number.
    int snacksEaten() {
        return AchievementsLogic::instance->getIntegerAmountForAchivID(HomeAdsFixture::kSnackAchievement);
    }
    // At 63 with the snack button tapped and the offer on screen, its hand on the yes button.
    void untilTheOffer() {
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
        // 5.6 s are the 4.5 s until the offer opens plus the 1.1 s that Zaru's hand was also given
        // at the snack button.
        game.advance(5.6);
        ASSERT_TRUE(offer().gameObject().activeInHierarchy())
            << "the offer comes 4.5 s after the snack button";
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
    // Invokes the close button's click event itself, so the refusal at 59 comes from the code
    // behind the event and not from a missed touch. The real tap follows at 60.
    hub().switchHousesLogicS->Close_BtnClip->onClick().invoke();
    game.advance(1);
    EXPECT_EQ(step(), 59) << "refused while Zaru explains";
    EXPECT_TRUE(dailyList().activeInHierarchy());
    game.advance(4.1);
    ASSERT_EQ(step(), 60);
    ASSERT_TRUE(game.tap("Close_BtnClip"));
    game.advance(1);
    EXPECT_EQ(step(), 62) << "61 goes on at once";
    EXPECT_FALSE(hub().activitesBtn->getComponent<engine::Button>()->enabled()) << "the list's button rests";
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 22)) << "the pet deserves a snack";
}

struct SnackAdCase {
    AdOutcome outcome;
    int snackErrors; // the tutorial's report of a snack without an ad
};

struct FirstDaySnackAd : FirstDaySteps, testing::WithParamInterface<SnackAdCase> {};

// The offer's yes asks the real ad network; whatever its ad does, the tutorial's snack comes once.
TEST_P(FirstDaySnackAd, TheOffersYesGivesOneSnackAndStep65WhateverTheAdDoes) {
    // The outcome must be scripted before the yes button is tapped, because that tap is what asks
    // for the ad.
    game.adsOne().script().setDefault(GetParam().outcome);
    info().setHasSnack(0);
    const int eatenBefore = snacksEaten();
    untilTheOffer();
    ASSERT_TRUE(game.tap("AdWindowsCanvas/SnackOfferCanvas/snackAddWatch_NOFF/yesBtn"));
    EXPECT_FALSE(offer().gameObject().activeSelf());
    // Waits for the moment the listener has its delayed call pending, so that the delay is
    // measured from there: after 0.30 s the counter is still 64, after 0.36 s it is 65.
    runUntil([&] { return listener().isInvoking("delayedTutorialPositions"); }, 5);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 5));
    EXPECT_EQ(game.preferences().getInt("snacks", 0), 1) << "one snack";
    game.advance(0.3);
    EXPECT_EQ(step(), 64);
    game.advance(0.06);
    EXPECT_EQ(step(), 65) << "0.35 s after the ad";
    runUntil([&] { return snacksEaten() > eatenBefore; }, 30);
    // A second snack would have five more seconds to be eaten, and the total would then be two
    // above the start.
    game.advance(5);
    EXPECT_EQ(snacksEaten(), eatenBefore + 1) << "the pet ate it, once";
    EXPECT_EQ(analyticsCount("MainTutorialSnackError_Android"), GetParam().snackErrors);
}

// The name is picked by the case's position, so this array must keep the order and the length of
// the Values list below. A case added there needs its name here, otherwise the index runs past the
// end. GoogleTest also requires the names to be unique.
std::string outcomeName(const testing::TestParamInfo<SnackAdCase>& info) {
    static constexpr const char* names[] = {"Rewarded", "Failed", "NoneReady"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FirstDaySnackAd,
                         testing::Values(SnackAdCase{AdOutcome::Watched, 0},
                                         SnackAdCase{AdOutcome::ClosedEarly, 1},
                                         SnackAdCase{AdOutcome::NoFill, 1}),
                         outcomeName);

// The same yes button as in the tutorial, but with the counter already at 65. The snack still
// arrives, and the 0.4 s wait outlasts the listener's 0.35 s delay, so an advance would be seen.
TEST_F(FirstDaySteps, TheSnackAdsEndAfterStep64DoesNotMoveTheTutorial) {
    tutorialAt(65);
    offer().setAddWindowLogic(SnackAddWatchLogic::snackMode);
    offer().onYesButtonClick();
    runUntil([&] { return game.preferences().getInt("snacks", 0) == 1; }, 5);
    game.advance(0.4);
    EXPECT_EQ(step(), 65) << "only step 64 goes on";
}

TEST_F(FirstDaySteps, Step68KeepsTheCheckpointAndZaruFliesOff) {
    tutorialAt(66);
    machine().tutorialPositions(67);
    game.advance(7.1);
    ASSERT_EQ(step(), 68);
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 68);
    game.advance(30);
    EXPECT_EQ(step(), 68) << "waits for the memories scene";
}

// The first day's end as the steps leave it: every need but energy cared for, then the snack.
TEST_F(FirstDaySteps, TheSnackEmptiesTheDailyListWhoseRewardBringsLevelTwoAndTheMemoriesAtStep69) {
    // With the experience at 0 the pet starts at level 1, which the next line confirms; the climb
    // to level 2 later on can then only come from what happens in this test.
    ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), 0);
    ASSERT_EQ(info().currentLevelGet(), 1);
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    // The numbers leave out 3, which is kEnergy. With the other five marked as done, the snack is
    // what empties the list.
    for (int need : {1, 2, 4, 5, 6}) {
        carried.setPetStatSolo(need, 47);
        info().setDailyDoneNew(need);
    }
    carried.setPetStatSolo(kEnergy, 30);
    ASSERT_EQ(info().getdailyActivitesNewSize(), 1) << "only energy is left";
    untilTheOffer();
    ASSERT_TRUE(game.tap("AdWindowsCanvas/SnackOfferCanvas/snackAddWatch_NOFF/yesBtn"));
    runUntil([&] { return info().getdailyActivitesNewSize() == 0; }, 15);
    runUntil([&] { return info().currentLevelGet() == 2; }, 15);
    EXPECT_GE(info().getCurrentXpInt(), 250) << "the daily list's reward at level 1";
    EXPECT_EQ(game.saveFile().loadInt(StartTutorial::checkpointKey), 68)
        << "the level-up keeps the checkpoint";
    // Stops at whichever comes first. Had the scene changed before the counter reached 68, the two
    // checks below would fail, so this wait proves the order and not just that both happen.
    runUntil([&] { return step() == 68 || inScene(sceneNames::Memories); }, 20);
    EXPECT_EQ(step(), 68) << "the day ends in the home before the level-up's sequence opens the memories";
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    runUntil([&] { return inScene(sceneNames::Memories); }, 20);
    runUntil([&] { return step() >= 69; }, 5);
    EXPECT_EQ(step(), 69);
}

} // namespace
} // namespace paw::test
