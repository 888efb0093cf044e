/*
 * Gives the derived listeners a way to consume a display code once and to show an interstitial
 * after a delay.
 */
#include "game/ads/listeners/InterstitialCodeListener.hpp"

#include "game/ads/networks/AdsNetOneInterstitial.hpp"

#include <string>

namespace paw {

void InterstitialCodeListener::showAddWithDelay() {
    // A repeated request restarts the 1.5 seconds and does not queue a second ad.
    cancelInvoke("showAddWithDelay");
    invoke("showAddWithDelay", showDelay, [this] {
        if (AdsNetOneInterstitial::instance)
            AdsNetOneInterstitial::instance->showInterstitialAdd(std::string(placement_));
    });
}

bool InterstitialCodeListener::take(int code, bool& once) {
    // If the flag is already set, the code stays uncleared.
    if (AdsNetOneInterstitial::interstPos != code || once) return false;
    once = true;
    AdsNetOneInterstitial::interstPos = 0;
    return true;
}

void InterstitialCodeListener::showLoading(bool shown) {
    if (loadingObject) loadingObject->setActive(shown);
}

} // namespace paw
