/*
 * Gives tests short ways to the home's ad objects, nearly all reached from the one
 * AdsNetworkListener that is found by its object name. The lookups run anew on each call and
 * dereference what they find, so the home must be loaded before they are used. The remaining
 * helpers put the game into a starting state: no snacks, a tutorial step, or no connection.
 */
#pragma once

#include "tests/game/ads/AdsFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string_view>

namespace paw::test {

// A returning player in the home, with its ad listeners and offers found.
struct HomeAdsFixture : AdsFixture {
    static constexpr int kSnackAchievement = 18;

    // Both flags are static and outlive the test's world, so a leftover value would leak into the
    // next test.
    void TearDown() override {
        DogPlayLogic::tutorialRunning = false;
        CloudGet::spinReward = false;
    }

    AdsNetworkListener& listener() {
        return *world().find(AdsNetworkListener::objectName)->getComponent<AdsNetworkListener>();
    }
    SnackAddWatchLogic& offer() { return *listener().snackAddWatchLogic; }
    engine::GameObject& notice() { return *listener().sorryNoAds; }
    // A window of the home's ad windows, shown or not.
    engine::GameObject& window(std::string_view name) {
        return world().find("AdWindowsCanvas")->transform().find(name)->gameObject();
    }
    DogPlayLogic& pet() { return *offer().dogVideoLogic; }
    int snacks() { return game.preferences().getInt("snacks", 0); }
    int snacksEaten() { return AchievementsLogic::instance->getIntegerAmountForAchivID(kSnackAchievement); }
    // The snack button's offer opened and accepted.
    void askForSnack() {
        // Starting from zero means that a later snacks() shows only what the ad gave.
        game.preferences().setInt("snacks", 0);
        offer().setAddWindowLogic(SnackAddWatchLogic::snackMode);
        offer().onYesButtonClick();
    }
    void atTutorialStep(int step) {
        DogPlayLogic::tutorialRunning = true;
        StartTutorial::current()->position = step;
    }
    void offline() {
        game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    }
};

} // namespace paw::test
