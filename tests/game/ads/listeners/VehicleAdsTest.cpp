/*
 * Checks what a vehicle level does with the results of its ads, on a small hand-built set of
 * objects instead of a loaded level. A result goes from AdsNetwork to the walk game's listener, on
 * to the rewards object, and from there to the end panel and the ride's values.
 * EndLogic::hasRechedEnd is the shared switch that decides between doubling the winnings and
 * giving an extra life, and it also holds back the end interstitial.
 */
#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/offers/RewardedVideoAddWalk.hpp"
#include "game/ads/offers/WatchAddWalk.hpp"
#include "game/ads/offers/showInterstitialAddLogic.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/end/EndLogic.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// A vehicle level's ad objects: its listener, its rewards, the end panel and the ride's values.
struct VehicleAds : AdMembersFixture {
    AdsNetworkListenerWalkGame* listener = nullptr;
    RewardedVideoAddWalk* rewards = nullptr;
    EndLogic* panel = nullptr;
    DefaultVehicleValues* ride = nullptr;

    void SetUp() override {
        AdMembersFixture::SetUp();
        listener = &object<AdsNetworkListenerWalkGame>(AdsNetworkListenerWalkGame::objectName);
        rewards = &object<RewardedVideoAddWalk>(RewardedVideoAddWalk::objectName);
        engine::GameObject& end = world().createObject("EndUI_Parent");
        panel = &object<EndLogic>("EndUI_NOFF", &end.transform());
        engine::AnimatorController::Builder states;
        states.state("idle", 1, true);
        // Each state can be entered from any other by a trigger of the same name, so the current
        // state's name tells which trigger the panel last received. Without one it stays in idle.
        for (const char* t : {"doubleRewardEND", "doubleRewardMID", "justRestart"})
            states.state(t, 1, true).transitionFromAny(t).onTrigger(t);
        panel->panelAnimator = &panel->gameObject().addComponent<engine::Animator>(states.build());
        panel->coinsGotText = &world().createUIObject("coinsGotText", &panel->transform()).addComponent<engine::Text>();
        ride = &object<DefaultVehicleValues>("DefaultVehicleValues");
        // Listener and rewards point at each other, so both links must be set before a result is
        // delivered.
        rewards->adsNetworkListener = listener;
        rewards->vehicleValues = ride;
        listener->rewardedVideoAddWalk = rewards;
        listener->setEnabled(false);
        game.frame();
    }
    void TearDown() override {
        // The flag is static, so a test that reached the end would otherwise change the outcome of
        // the next one.
        EndLogic::hasRechedEnd = false;
        AdMembersFixture::TearDown();
    }
};

TEST_F(VehicleAds, RewardThreeDoublesCoinsAndXpAtTheEndAndIsAnExtraLifeBefore) {
    // The same reward 3 runs twice on the same objects. With 7 coins picked, the first pass adds 7
    // to the balance, and the second adds none but clears the ride's coins. The test does not
    // reset extraLifeCount in between, so a count of 1 in the second pass also shows that the
    // first gave no life.
    for (bool reachedEnd : {true, false}) {
        EndLogic::hasRechedEnd = reachedEnd;
        ride->coinsPicked = 7;
        const int before = coins();
        listener->setEnabled(true);
        // Marks the coming result as that of a rewarded ad and not of an interstitial.
        AdsNetwork::interstitialAdd = false;
        adOver(3);
        game.frame();
        EXPECT_EQ(AdsNetwork::rewardGet, 0);
        game.frame(); // the panel's state machine takes the trigger
        if (reachedEnd) {
            EXPECT_EQ(coins(), before + 7) << "the picked coins banked once more";
            EXPECT_EQ(panel->panelAnimator->currentStateName(), "doubleRewardEND");
            EXPECT_TRUE(panel->isInvoking("delayedDoubleXp")) << "the XP is paid again";
        } else {
            EXPECT_EQ(coins(), before);
            EXPECT_EQ(panel->extraLifeCount, 1);
            EXPECT_FALSE(panel->gameObject().activeSelf()) << "the run goes on";
            EXPECT_EQ(ride->coinsPicked, 0) << "a new ride";
            EXPECT_FALSE(panel->isInvoking("delayedDoubleXp"));
        }
        // The doubled XP is paid by now.
        game.advance(EndLogic::doubleXpDelay + 0.1);
    }
}

TEST_F(VehicleAds, AnAdClosedEarlyShowsTheEndPanelAsAfterAnInterstitial) {
    listener->setEnabled(true);
    AdsNetwork::interstitialAdd = false;
    // A negative value is a reward that was requested but never earned, which is how an ad closed
    // early looks to the listener.
    adOver(-1);
    game.frame();
    EXPECT_EQ(panel->coinsGotText->text(), "You won this much coins :)") << "the panel shows its content again";
    EXPECT_EQ(panel->panelAnimator->currentStateName(), "idle") << "no reward";
    EXPECT_FALSE(listener->enabled());
}

TEST_F(VehicleAds, TheLifeButtonHidesAfterItsSecondUse) {
    auto& button = object<WatchAddWalk>("lifeButton");
    // The test never gave the button this reference, so the button must have found the rewards
    // object itself.
    ASSERT_EQ(button.adsScript.get(), rewards);
    for (int use = 1; use <= 2; ++use) {
        button.onClickShowAd();
        // The button checks its use count when it is enabled, so it is switched off and on after
        // each click: it stays after use 1 and hides itself after use 2.
        button.gameObject().setActive(false);
        button.gameObject().setActive(true);
        EXPECT_EQ(button.gameObject().activeSelf(), use < 2) << use;
        // Ends the request, so that the second click starts from a free mediator.
        AdsNetwork::instance->cancelAddShow();
        game.frame();
    }
    EXPECT_EQ(button.timesClickedLife, 2);
}

TEST_F(VehicleAds, TheEndInterstitialComesFromTheThirdEnablingAndNeverOnceTheEndIsReached) {
    engine::GameObject& holder = world().createObject("showInterstitial");
    // The component is added while its object is inactive, so the first enabling that counts is
    // the one in the loop.
    holder.setActive(false);
    holder.addComponent<showInterstitialAddLogic>();
    AdsNetwork::interstitialShouldShowInt = 0;
    for (int opening = 1; opening <= 3; ++opening) {
        // Cleared on each opening, so a placement left from an earlier one cannot pass for a new
        // request.
        mediator().placement.clear();
        holder.setActive(true);
        EXPECT_EQ(listener->enabled(), opening == 3) << opening;
        // The listener is switched on at once, but the request may follow up to about a second
        // later.
        game.advance(1.1);
        EXPECT_EQ(mediator().placement, opening == 3 ? "skategame_failed" : "") << opening;
        holder.setActive(false);
    }
    game.advance(1);
    EXPECT_EQ(AdsNetwork::interstitialShouldShowInt, 0) << "the interstitial's end starts the count again";

    EndLogic::hasRechedEnd = true;
    // A count of 5 is already past the third opportunity, so only the reached end can be what
    // stops the interstitial.
    AdsNetwork::interstitialShouldShowInt = 5;
    mediator().placement.clear();
    holder.setActive(true);
    game.advance(1.1);
    EXPECT_FALSE(listener->enabled());
    EXPECT_EQ(mediator().placement, "");
}

} // namespace
} // namespace paw::test
