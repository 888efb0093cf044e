/*
 * Registers one starter of the match game's ad listener and switches that listener on when asked.
 * If it is already on, the ad position is left untouched.
 */
#include "game/minigames/MatchyListener.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"

namespace paw {

void MatchyListener::awake() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void MatchyListener::onDestroy() {
    // A duplicate being destroyed must not clear the first one's registration.
    if (instance == this) instance = nullptr;
}

void MatchyListener::startListeningAds() {
    if (!scriptEnable || scriptEnable->enabled()) return;
    AdsNetwork::adPosition = 0;
    scriptEnable->setEnabled(true);
}

} // namespace paw
