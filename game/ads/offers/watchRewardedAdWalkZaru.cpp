/*
 * Passes the click on to adOffer with this offer's listener, reward, placement and no-internet
 * window.
 */
#include "game/ads/offers/watchRewardedAdWalkZaru.hpp"

#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/offers/AdOffer.hpp"

namespace paw {

void watchRewardedAdWalkZaru::callToWatchRewardedAdSkateGame() {
    adOffer::request(adsListener.get(), reward, placement, noInternet.get());
}

} // namespace paw
