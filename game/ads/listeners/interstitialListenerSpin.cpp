/*
 * Follows the display code like its siblings, but resets its flags at each enabling, so the wheel
 * can be offered repeatedly.
 */
#include "game/ads/listeners/interstitialListenerSpin.hpp"

#include "game/ads/networks/AdsNetOneInterstitial.hpp"

namespace paw {

void interstitialListenerSpin::onEnable() {
    // Drops a code left from before, which would otherwise be taken in the first frame.
    AdsNetOneInterstitial::interstPos = 0;
    closedOnce = failedOnce = requestOnce = false;
}

void interstitialListenerSpin::lateUpdate() {
    if (take(failed, failedOnce)) {
        showLoading(false);
        if (noAdsObject) noAdsObject->setActive(true);
        if (watchOffer) watchOffer->setActive(false);
    } else if (take(closed, closedOnce)) {
        showLoading(false);
        if (watchOffer) watchOffer->setActive(false);
    } else if (take(showRequested, requestOnce)) {
        showLoading(true);
        showAddWithDelay();
    }
}

} // namespace paw
