/*
 * Follows the home's snack ad from the offer window through the ad request to the reward, the
 * notice or the skip. Saying yes switches the listener on and marks the reward as pending, the
 * simulated network answers, and the listener then acts on the mediator's static state and
 * switches itself off shortly afterwards. The tests set the network, the tutorial step and the
 * connection first, then step the clock around each delay.
 */
#include "tests/game/ads/listeners/HomeAdsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/offers/safetyAds.hpp"
#include "platform/ads/AdService.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using platform::AdOutcome;
using HomeSnackAd = HomeAdsFixture;

TEST_F(HomeSnackAd, AWatchedAdGivesOneSnackThePetTakesAndTheListenerRestsAfterwards) {
    home();
    const int eatenBefore = snacksEaten();
    askForSnack();
    EXPECT_FALSE(offer().gameObject().activeSelf()) << "the window closes";
    EXPECT_TRUE(listener().enabled());
    // A reward of -1 means the request is pending; it returns to 0 once the snack has been
    // granted.
    EXPECT_EQ(AdsNetwork::rewardGet, -1);
    EXPECT_EQ(mediator().placement, "get_snack");
    runUntil([this] { return events("AdRewardGotSNACK") == 1; }, 3);
    EXPECT_EQ(snacks(), 1);
    EXPECT_EQ(AdsNetwork::rewardGet, 0);
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    // 0.25 s and then 0.1 s more make 0.35 s, so the two checks stand on either side of the 0.3 s
    // delay.
    game.advance(0.25);
    EXPECT_TRUE(listener().enabled());
    game.advance(0.1);
    EXPECT_FALSE(listener().enabled()) << "off 0.3 s after acting";
    // The pet starts on the snack by itself. The test waits for that moment and then allows 30 s
    // for the snack to be eaten.
    runUntil([this] { return pet().isInvoking("SnackXp"); }, 3);
    game.advance(30);
    EXPECT_EQ(snacks(), 0) << "eaten";
    EXPECT_EQ(snacksEaten(), eatenBefore + 1);
    // Counted again at the end, to show that the grant did not repeat during the long wait.
    EXPECT_EQ(events("AdRewardGotSNACK"), 1u);
}

TEST_F(HomeSnackAd, TwoFailedAdsShowTheNoticeEachTimeAndReportTheSecond) {
    game.adsOne().script().setDefault(AdOutcome::NoFill);
    home();
    for (int round = 1; round <= 2; ++round) {
        askForSnack();
        runUntil([this] { return notice().activeSelf(); }, 3);
        // The first failure is only counted and the second sends the report: 0 events after round
        // one, 1 after round two. The count is back at 0 at the end, so a new pair starts from the
        // beginning.
        EXPECT_EQ(events("ERROR_ADS_2x"), round == 2 ? 1u : 0u) << round;
        EXPECT_EQ(notice().getComponentInChildren<engine::Text>()->text(),
                  "Please try again later,\ncurrently there are no Ads :(");
        EXPECT_EQ(snacks(), 0) << "no snack without an ad outside the tutorial";
        EXPECT_TRUE(pet().videoPlayer()->isPlaying()) << "the pet video resumed";
        // Hidden by hand, or the next round's wait would end at once on the old notice.
        notice().setActive(false);
        game.advance(0.4);
        EXPECT_FALSE(listener().enabled());
    }
    EXPECT_EQ(listener().countAdErrors, 0);
}

// The three steps that each gave the tutorial's snack (the error count, the grant, the tutorial
// step) give it once between them.
TEST_F(HomeSnackAd, AFailedAdAtTheTutorialsSnackStepGivesOneSnackAndMovesTheTutorialOn) {
    game.adsOne().script().setDefault(AdOutcome::NoFill);
    home();
    const int eatenBefore = snacksEaten();
    // The snack without an ad depends on this tutorial step and on the saved key; the key starts
    // at 0 here and has to be 1 afterwards.
    atTutorialStep(AdsNetworkListener::snackStep);
    game.saveFile().saveInt(AdsNetworkListener::snackErrorKey, 0);
    listener().countAdErrors = 1; // the second failure: the error count grants too
    askForSnack();
    runUntil([this] { return events("MainTutorialSnackError") > 0; }, 3);
    EXPECT_EQ(events("MainTutorialSnackError"), 1u);
    EXPECT_EQ(events("ERROR_ADS_2x"), 1u);
    EXPECT_EQ(game.saveFile().loadInt(AdsNetworkListener::snackErrorKey, 0), 1);
    EXPECT_FALSE(notice().activeSelf()) << "the snack came instead";
    // Two reasons to give a snack meet in this one failure, and the total must still be one.
    EXPECT_EQ(snacks(), 1);
    // The tutorial moves on only after the listener's delay: still the same step at 0.3 s, the
    // next one at 0.36 s.
    game.advance(0.3);
    EXPECT_EQ(StartTutorial::current()->position, AdsNetworkListener::snackStep);
    game.advance(0.06);
    EXPECT_EQ(StartTutorial::current()->position, AdsNetworkListener::snackStep + 1);
    game.advance(30);
    EXPECT_EQ(snacksEaten(), eatenBefore + 1);
    EXPECT_EQ(snacks(), 0);
}

TEST_F(HomeSnackAd, ASkipAfterSixSecondsEndsTheRequestAndALateAdGrantsNothing) {
    home();
    // Holding the ad keeps the request open, so only the skip can end it.
    game.adScreen().hold(true);
    askForSnack();
    engine::GameObject& loading = *listener().loadingAnAdd;
    ASSERT_TRUE(loading.activeSelf());
    engine::GameObject& longLoad = loading.transform().find("safetyAds/showSkipAdd")->gameObject();
    EXPECT_FALSE(longLoad.activeSelf());
    // 5.9 s and then 0.15 s more make 6.05 s, just before and just after the skip appears.
    game.advance(5.9);
    EXPECT_FALSE(longLoad.activeSelf());
    game.advance(0.15);
    ASSERT_TRUE(longLoad.activeSelf()) << "the long-load part with its skip after 6 s";
    // Calls the button's own handler, so the position can be checked before any frame has run.
    longLoad.transform().find("skipAdBtn")->gameObject().getComponent<engine::Button>()->onClick().invoke();
    EXPECT_EQ(AdsNetwork::adPosition, -1) << "at once";
    EXPECT_FALSE(loading.activeSelf()) << "the loading window closes";
    game.frame();
    EXPECT_TRUE(notice().activeSelf());
    game.adScreen().finish(); // the network's ad ends after all, watched
    // Gives the late answer a full second to arrive; a skipped request has to ignore it even
    // though the ad was watched.
    game.advance(1);
    EXPECT_EQ(snacks(), 0);
    EXPECT_EQ(events("AdRewardGotSNACK"), 0u);
    EXPECT_EQ(AdsNetwork::adPosition, 0) << "the late answer changed nothing";
    EXPECT_EQ(AdsNetwork::rewardGet, 0);
}

TEST_F(HomeSnackAd, OfflineWithConsentOpenTheOfferAsksForTheFormAndShowsTheNoInternetWindow) {
    game.consent().setRequired(true);
    home();
    game.advance(0.5);
    // Counted beforehand because the home may already have asked for the form, so only the
    // increase of one matters.
    const std::size_t formsBefore = lines(game.consent().script(), "showForm");
    offline();
    askForSnack();
    EXPECT_EQ(lines(game.consent().script(), "showForm"), formsBefore + 1);
    EXPECT_TRUE(offer().noInternet->activeSelf()) << "the no-internet window";
    EXPECT_FALSE(listener().enabled());
    // A started request would have left -1 here.
    EXPECT_EQ(AdsNetwork::rewardGet, 0) << "no request";
}

TEST_F(HomeSnackAd, TheCraneGamesOfferOfflineInTheTutorialGivesASnackAndAsksForASnackAd) {
    home();
    atTutorialStep(AdsNetworkListener::snackStep);
    offline();
    offer().onYesButtonClickCrane();
    // In the tutorial the snack comes without waiting for an ad, and the ad request goes out all
    // the same, under the snack's placement and with the offer in its crane life mode.
    EXPECT_EQ(snacks(), 1);
    EXPECT_TRUE(listener().enabled());
    EXPECT_EQ(AdsNetwork::rewardGet, -1);
    EXPECT_EQ(mediator().placement, "get_snack");
    EXPECT_EQ(offer().setSnackOrCrane, SnackAddWatchLogic::craneLifeMode);
}

TEST_F(HomeSnackAd, TheCraneGamesOfferOfflineOutsideTheTutorialOnlyShowsTheNoInternetWindow) {
    home();
    offline();
    offer().onYesButtonClickCrane();
    EXPECT_TRUE(offer().noInternet->activeSelf());
    EXPECT_EQ(snacks(), 0);
    EXPECT_FALSE(listener().enabled());
}

TEST_F(HomeSnackAd, TheOpenWindowSendsTheAttentionEffectEverySecondUntilYes) {
    home();
    offer().setAddWindowLogic(SnackAddWatchLogic::snackMode);
    EXPECT_TRUE(offer().isInvoking("repeatShowAttention"));
    EXPECT_EQ(offer().addText->text(), "Watch an Ad?\n(Get 1 snack)");
    EXPECT_EQ(offer().imgA->sprite(), SnackAddWatchLogic::snackPicture);
    // The repeating call must end when the window is hidden, whichever way it is closed.
    offer().gameObject().setActive(false);
    EXPECT_FALSE(offer().isInvoking("repeatShowAttention")) << "stops with the window";
    offer().setAddWindowLogic(SnackAddWatchLogic::craneMode);
    EXPECT_EQ(offer().addText->text(), "Watch an Ad?\n(Play game)");
    EXPECT_EQ(offer().imgB->sprite(), SnackAddWatchLogic::cranePicture);
}

} // namespace
} // namespace paw::test
