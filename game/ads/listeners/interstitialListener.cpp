/*
 * Hides the overlay on the closed code; on a show request shows it and starts the delayed
 * interstitial.
 */
#include "game/ads/listeners/interstitialListener.hpp"

namespace paw {

void interstitialListener::lateUpdate() {
    if (take(closed, closedOnce_)) {
        showLoading(false);
    } else if (take(showRequested, requestOnce_)) {
        showLoading(true);
        showAddWithDelay();
    }
}

} // namespace paw
