/*
 * Shows and hides the overlay by display code, with flags shared by all instances.
 */
#include "game/ads/listeners/interstitialListenerCupGame.hpp"

namespace paw {

void interstitialListenerCupGame::start() {
    endedOnce = requestOnce = false;
}

void interstitialListenerCupGame::lateUpdate() {
    // Closed and failed share one flag, so whichever comes first uses it up.
    if (take(closed, endedOnce) || take(failed, endedOnce)) {
        showLoading(false);
    } else if (take(showRequested, requestOnce)) {
        showLoading(true);
        showAddWithDelay();
    }
}

} // namespace paw
