#include "game/ads/offers/watchAddForCoins.hpp"

#include "game/ads/offers/AdOffer.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/MatchyListener.hpp"

namespace paw {

void watchAddForCoins::onClickWatchAddCoins() {
    // The starter clears the ad state and enables the match's listener once, so it goes first.
    if (ReturnInfo::checkForInternet() && listenerStarter) listenerStarter->startListeningAds();
    adOffer::request(nullptr, reward, placement, noInternet.get());
}

} // namespace paw
