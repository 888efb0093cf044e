/*
 * Asks the ad network for a delayed rewarded preload, or does nothing without a network instance.
 */
#include "game/ads/offers/preLoadAdsNetOne.hpp"

#include "game/ads/networks/AdsNetOne.hpp"

namespace paw {

void preLoadAdsNetOne::start() {
    if (AdsNetOne::instance)
        AdsNetOne::instance->preLoadRewardedDelayed(ismatchGame ? matchDelay : otherDelay);
}

} // namespace paw
