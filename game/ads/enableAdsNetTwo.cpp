/*
 * Switches adsNetTwoObject on at start if CloudGet::adsNetOneTwo is above 1, and otherwise leaves
 * it untouched.
 */
#include "game/ads/enableAdsNetTwo.hpp"

#include "engine/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"

namespace paw {

void enableAdsNetTwo::start() {
    if (CloudGet::adsNetOneTwo > 1 && adsNetTwoObject) adsNetTwoObject->setActive(true);
}

} // namespace paw
