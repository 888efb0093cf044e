/*
 * Forwards interstitial readiness and showing to the device's ad service. It keeps no ad state,
 * only the class-wide instance claimed in awake() and released in onDestroy().
 */
#include "game/ads/AdsNetwork.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "platform/AdService.hpp"

namespace paw {

void AdsNetwork::awake() {
    claimInstance(instance, *this);
}

void AdsNetwork::onDestroy() {
    releaseInstance(instance, *this);
}

bool AdsNetwork::isInterstitialAdPrepared() {
    return device::ads().isInterstitialReady();
}

void AdsNetwork::showInterstitialAd(const std::string& placement, bool /*onlyShowIfLoaded*/) {
    device::ads().showInterstitial(placement);
}

} // namespace paw
