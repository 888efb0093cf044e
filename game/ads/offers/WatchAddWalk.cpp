/*
 * Passes the end panel's button presses to the level's RewardedVideoAddWalk, found by object name
 * on awake; without one, no ad is requested.
 */
#include "game/ads/offers/WatchAddWalk.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/RewardedVideoAddWalk.hpp"

namespace paw {

void WatchAddWalk::awake() {
    if (engine::GameObject* holder = world().find(RewardedVideoAddWalk::objectName))
        adsScript = holder->getComponent<RewardedVideoAddWalk>();
}

void WatchAddWalk::onEnable() {
    if (timesClickedLife >= lifeUses) gameObject().setActive(false);
}

void WatchAddWalk::onClickShowAd() {
    // The ad after the button counts as the level's interstitial.
    AdsNetwork::interstitialShouldShowInt = 1;
    if (!adsScript) return;
    if (RewardIsCoinsDouble) {
        adsScript->showAddCoins();
        return;
    }
    adsScript->showAddLife();
    // Counts presses, not earned rewards: after two, 2 >= lifeUses hides the button the next time
    // it is enabled.
    ++timesClickedLife;
}

void WatchAddWalk::onClickReachedEnd() {
    if (adsScript) adsScript->showAddCoinsEnd();
}

} // namespace paw
