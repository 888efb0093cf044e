/*
 * Tries to show an interstitial a short delay after the object is enabled. awake finds the
 * listener by name, onEnable decides and switches the listener on, and showAdd makes the request
 * when the delay has passed.
 */
#include "game/ads/offers/showInterstitialAddLogic.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/end/EndLogic.hpp"

#include <string>

namespace paw {

void showInterstitialAddLogic::awake() {
    if (engine::GameObject* holder = world().find(AdsNetworkListenerWalkGame::objectName))
        adsNetworkListener = holder->getComponent<AdsNetworkListenerWalkGame>();
}

void showInterstitialAddLogic::onEnable() {
    // Every enabling is an opportunity, counted even when nothing shows.
    const bool gateOpen = AdsNetwork::instance && AdsNetwork::instance->shouldShowAddWalkGame();
    if (!ReturnInfo::checkForInternet() || !gateOpen || EndLogic::hasRechedEnd) return;
    if (adsNetworkListener) adsNetworkListener->setEnabled(true);
    // A repeated enabling replaces the pending call instead of adding a second ad.
    cancelInvoke("showAdd");
    invoke("showAdd", showAddCallDelay, [this] { showAdd(); });
}

void showInterstitialAddLogic::showAdd() {
    // The connection can drop during the delay, so it is checked again before the loading window
    // opens.
    if (!ReturnInfo::checkForInternet()) return;
    if (adsNetworkListener) adsNetworkListener->showLoadingAdd();
    // Cleared before the ad shows, so no reward id from an earlier ad is still set.
    AdsNetwork::rewardGet = 0;
    if (AdsNetwork::instance) AdsNetwork::instance->showInterstitialAd(std::string(placement), false);
}

} // namespace paw
