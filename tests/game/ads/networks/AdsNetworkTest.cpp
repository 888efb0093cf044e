/*
 * Runs the ad mediator against two scripted networks and checks fallback, cancelling, preloading
 * and the muting of the game. The state is static in AdsNetwork: adPosition is 0 while a request
 * waits, 1 once the ad has started, 2 when it is over and -1 when it failed or was cancelled.
 * rewardGet holds the reward's id, negative until it is earned. The scripts decide how a load or
 * show ends and record the loads, and holding the ad screen keeps an ad open until the test
 * finishes it.
 */
#include "tests/game/ads/AdsFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using platform::AdOutcome;
using platform::AdStart;

// The first pair is what the save holds, the second is what the mediator must end up with.
struct Choice {
    int pad1, fad1; // 0: not saved
    int preferred, fallback;
};

class NetworkChoice : public AdsFixture, public ::testing::WithParamInterface<Choice> {};

TEST_P(NetworkChoice, TheSavedIdsPickTheNetworksAtTheFirstFrame) {
    // The ids are read at the first frame, so they have to be saved before the home opens.
    if (GetParam().pad1) choose(GetParam().pad1, GetParam().fad1);
    home();
    EXPECT_EQ(AdsNetwork::setPrefAdNetwork, GetParam().preferred);
    EXPECT_EQ(AdsNetwork::onfailedAdNetwork1, GetParam().fallback);
}

// Nothing saved gives network 1 with 2 as fallback, a saved 2 alone swaps them, and 2 saved twice
// leaves no other network to fall back to.
INSTANTIATE_TEST_SUITE_P(Ads, NetworkChoice,
                         ::testing::Values(Choice{0, 0, 1, 2}, Choice{2, 0, 2, 1}, Choice{2, 2, 2, 2}));

// The fallback is asked even when it is the network that just failed: one load as preferred, one
// as fallback, then the request ends with -1.
TEST_F(AdsFixture, BothIdsTwoMakeAFailingRequestAskNetworkTwoTwice) {
    choose(2, 2);
    game.adsTwo().script().setDefault(AdOutcome::NoFill);
    home(17, true);
    rewarded(1);
    game.advance(1);
    EXPECT_EQ(lines(game.adsTwo().script(), "load "), 2u);
    EXPECT_EQ(AdsNetwork::adPosition, -1);
}

TEST_F(AdsFixture, NetworkOneNotStartedFallsBackToNetworkTwoHalfASecondLater) {
    game.adsOne().script().setStart(AdStart::NeverEnds);
    home(17, true);
    // Holding the ad open makes position 1 visible. Otherwise the ad could be over before the test
    // looks.
    game.adScreen().hold(true);
    rewarded(1);
    game.frame();
    EXPECT_EQ(events("AdsNetworkOnErrorAdCallOnce"), 1u);
    EXPECT_EQ(volume(), 0.0f) << "muted while the request runs";
    const double asked = now();
    runUntil([this] { return lines(game.adsTwo().script(), "load ") > 0; }, 2);
    EXPECT_NEAR(now() - asked, 0.5, kSlack);
    game.advance(0.05); // the load's answer, then the show's start
    EXPECT_EQ(AdsNetwork::adPosition, 1) << "network 2's ad started";
    game.adScreen().finish();
    game.frame();
    EXPECT_EQ(AdsNetwork::rewardGet, 1);
    EXPECT_EQ(AdsNetwork::adPosition, 2);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(AdsFixture, BothNetworksFailingEndTheRequestAsNoAdWithTheSoundBack) {
    game.adsOne().script().setStart(AdStart::NeverEnds);
    game.adsTwo().script().setDefault(AdOutcome::NoFill);
    home(17, true);
    rewarded(1);
    game.advance(1);
    // The two events mark the two steps of a failing request: the first failure passes it to the
    // fallback, the second ends it.
    EXPECT_EQ(events("AdsNetworkOnErrorAdCallOnce"), 1u);
    EXPECT_EQ(events("AdsNetworkOnErrorAdCallTwice"), 1u);
    EXPECT_EQ(AdsNetwork::adPosition, -1);
    EXPECT_FALSE(AdsNetwork::showAdd);
    EXPECT_EQ(volume(), 1.0f);
    mediator().onErrorAdCall(AdsNetwork::rewardedKind);
    EXPECT_EQ(AdsNetwork::adPosition, -1) << "a third failure only counts";
}

TEST_F(AdsFixture, AnAdClosedEarlyIsOverWithTheRewardStillPending) {
    game.adsOne().script().setDefault(AdOutcome::ClosedEarly);
    home();
    rewarded(3, "get_yourroom_color");
    game.advance(0.5);
    // The position is 2 as after a fully watched ad, so only the sign of rewardGet tells that
    // nothing was earned.
    EXPECT_EQ(AdsNetwork::adPosition, 2);
    EXPECT_EQ(AdsNetwork::rewardGet, -3);
}

TEST_F(AdsFixture, ACancelEndsAtOnceAndTheCancelledAdsLateCloseChangesNothing) {
    home();
    game.adScreen().hold(true);
    rewarded(1);
    game.advance(0.2);
    ASSERT_TRUE(game.adScreen().showing());
    mediator().cancelAddShow();
    EXPECT_EQ(AdsNetwork::adPosition, -1);
    EXPECT_EQ(volume(), 1.0f);
    // The ad on screen still reports its close after the cancel. If that were taken for the
    // current request, the position would turn to 2 and the reward to 1.
    game.adScreen().finish();
    game.advance(0.2);
    EXPECT_EQ(AdsNetwork::adPosition, -1);
    EXPECT_EQ(AdsNetwork::rewardGet, -1) << "nothing earned for a cancelled request";
}

TEST_F(AdsFixture, ARequestDuringAPreloadShowsWhenThatLoadEndsAndAPreloadFollowsTheClose) {
    home();
    // Drops the loads made while the home opened, so the counts below start from zero.
    game.adsOne().script().clearRecords();
    one().preLoadNetOne();
    rewarded(1);
    game.frame();
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 1u) << "no second load";
    EXPECT_EQ(game.adsOne().shown(Format::Rewarded).size(), 1u);
    game.frame();
    EXPECT_EQ(AdsNetwork::adPosition, 2);
    EXPECT_EQ(AdsNetwork::rewardGet, 1);
    // The two steps bracket the delay: there is still one load 0.9 s after the close, and a second
    // one by 1.1 s.
    game.advance(0.9);
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 1u);
    game.advance(0.2);
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 2u) << "the preload 1 s after the close";
}

TEST_F(AdsFixture, APreloadUnderConsentRequiredLeavesLaterRequestsFreeToLoad) {
    game.consent().setRequired(true);
    home();
    // Starts network one by hand, because with consent required the home does not start it.
    one().engageAdsForAge_T(true);
    game.frame();
    ASSERT_TRUE(AdsNetOne::adsNetOneInitialized);
    one().preLoadNetOne();
    // A flag left set here would make later requests wait for the end of a load that was never
    // started.
    EXPECT_FALSE(one().isLoadingAdd);
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 0u);

    // Consent comes (the form's own path is in ConsentFormTest).
    game.consent().setRequired(false);
    rewarded(1);
    game.advance(0.5);
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 1u);
    EXPECT_EQ(AdsNetwork::adPosition, 2);
}

TEST_F(AdsFixture, TheInterstitialGatesOpenFromTheSecondAndTheThirdOpportunity) {
    home();
    const struct {
        bool (AdsNetwork::*gate)();
        std::vector<bool> answers;
    } gates[] = {{&AdsNetwork::shouldShowAdd, {false, true, true}},
                 {&AdsNetwork::shouldShowAddWalkGame, {false, false, true}}};
    for (const auto& g : gates) {
        // Both gates count their calls in this one static, so it is reset before each is tried.
        AdsNetwork::interstitialShouldShowInt = 0;
        std::vector<bool> answers;
        for (std::size_t i = 0; i < g.answers.size(); ++i)
            answers.push_back((mediator().*g.gate)());
        EXPECT_EQ(answers, g.answers);
    }
}

TEST_F(AdsFixture, FiveFailedOpensReloadAfterTheFirstFourOnly) {
    home();
    game.adsOne().script().clearRecords();
    // One failing open is queued for each of the five attempts below.
    for (int i = 0; i < 5; ++i)
        game.adsOne().script().push(AdOutcome::FailsToOpen);
    interstitial().loadNewInterstitial();
    game.frame();
    for (int i = 0; i < 5; ++i) {
        mediator().showInterstitialAd("random_events_failed", false);
        game.advance(0.1);
        // An interstitial that fails to open counts as over, not as failed, so the game carries on
        // as after a shown one.
        EXPECT_EQ(AdsNetwork::adPosition, 2);
        EXPECT_EQ(volume(), 1.0f);
    }
    // One load made by the test plus a reload after each of the first four failures makes five.
    // The fifth failure adds none.
    EXPECT_EQ(lines(game.adsOne().script(), "load interstitial"), 5u);
    EXPECT_EQ(interstitial().countFailTime, 5);
}

TEST_F(AdsFixture, AFailedInterstitialPreloadLeavesAWaitingRewardedRequestAlone) {
    home();
    // Outcomes are used up in order by the loads that follow, so this one goes to the rewarded
    // request and the NoFill pushed after it to the interstitial.
    game.adsOne().script().push(AdOutcome::NeverAnswers);
    rewarded(1);
    game.adsOne().script().push(AdOutcome::NoFill);
    interstitial().loadNewInterstitial();
    game.advance(1);
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    EXPECT_TRUE(AdsNetwork::showAdd);
    EXPECT_EQ(AdsNetwork::addFailedToShowTimes, 0);
}

TEST_F(AdsFixture, NetworkTwosInterstitialBeforeItsStartFallsBackToNetworkOnesInterstitial) {
    choose(2);
    game.adsTwo().script().setStart(AdStart::NeverEnds);
    home(17, true);
    // The home's own loads are dropped, since the test must show that the fallback keeps the
    // format and loads no rewarded ad.
    game.adsOne().script().clearRecords();
    mediator().showInterstitialAd("cupgame_failed", false);
    game.advance(0.5);
    EXPECT_EQ(game.adsOne().shown(Format::Interstitial), std::vector<std::string>{"cupgame_failed"});
    EXPECT_EQ(lines(game.adsOne().script(), "load rewarded"), 0u);
    EXPECT_TRUE(game.adsOne().shown(Format::Rewarded).empty());
    EXPECT_EQ(AdsNetwork::adPosition, 2);
}

// With no network behind the id, the two kinds end differently: a rewarded request as failed with
// -1, an interstitial as over with 2.
TEST_F(AdsFixture, APreferredIdOfThreeEndsTheRequestAtOnceWithTheSoundBack) {
    choose(3);
    home();
    rewarded(1);
    EXPECT_EQ(AdsNetwork::adPosition, -1);
    EXPECT_EQ(volume(), 1.0f);
    mediator().showInterstitialAd("cupgame_failed", false);
    EXPECT_EQ(AdsNetwork::adPosition, 2);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(AdsFixture, ChangingTheLanguageUntilTheSceneLoadInterstitialIsDueMutesTheGameAroundIt) {
    home();
    game.adScreen().hold(true);
    const auto interstitials = [this] { return game.adsOne().shown(Format::Interstitial); };
    // The loop stops as soon as the interstitial has come, after at most three scene loads.
    for (int change = 0; change < 3 && interstitials().empty(); ++change) {
        ASSERT_TRUE(game.tap("SettingsBtnT"));
        ASSERT_TRUE(game.tap("DropDownRuvo"));
        // Alternating the choices, 2, 1, 2, makes every pass pick a different language from the
        // pass before.
        ASSERT_TRUE(game.tap(change % 2 ? "LanguageChoice1" : "LanguageChoice2"));
        landIn(sceneNames::MainActivity);
        game.advance(1);
    }
    EXPECT_EQ(interstitials(), std::vector<std::string>{"sceneloaded_mainscene"});
    EXPECT_EQ(volume(), 0.0f) << "muted while the ad is up";
    ASSERT_NE(game.find("loadingAdd_NOFF"), nullptr) << "the home's cover is up";
    game.adScreen().finish();
    game.advance(0.2);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_EQ(game.find("loadingAdd_NOFF"), nullptr);
    EXPECT_EQ(AdsNetwork::adPosition, 2);
}

TEST_F(AdsFixture, ThePetsVideoWaitsUnderAnAdInTheHomeAndPlaysOnAfterIt) {
    home();
    game.advance(1);
    auto* pet = game.world().findObjectOfType<DogPlayLogic>();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(pet->videoPlayer(), nullptr);
    ASSERT_TRUE(pet->videoPlayer()->isPlaying()) << "the pet plays before the ad";
    // The ad has to stay open, or the video could be playing again before the pause is checked.
    game.adScreen().hold(true);
    mediator().showInterstitialAd("cupgame_failed", false);
    game.advance(0.2);
    ASSERT_NE(game.find("loadingAdd_NOFF"), nullptr) << "the home's cover is up";
    EXPECT_FALSE(pet->videoPlayer()->isPlaying());
    game.adScreen().finish();
    game.advance(0.2);
    EXPECT_TRUE(pet->videoPlayer()->isPlaying());
}

} // namespace
} // namespace paw::test
