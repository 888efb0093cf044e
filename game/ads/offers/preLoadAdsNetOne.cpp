#include "game/ads/offers/preLoadAdsNetOne.hpp"

#include "game/ads/AdsNetOne.hpp"

namespace paw {

void preLoadAdsNetOne::start() {
    if (AdsNetOne::instance)
        AdsNetOne::instance->preLoadRewardedDelayed(ismatchGame ? matchDelay : otherDelay);
}

} // namespace paw
