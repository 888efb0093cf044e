#include "game/minigames/MatchyListener.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"

namespace paw {

void MatchyListener::startListeningAds() {
    if (!listener || listener->enabled()) return;
    AdsNetwork::adPosition = 0;
    listener->setEnabled(true);
}

} // namespace paw
