/*
 * Turns an offer's button press into a rewarded-ad request; the result tells whether the
 * connection check passed, not whether an ad was found.
 */
#include "game/ads/offers/AdOffer.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw::adOffer {

bool request(engine::Component* listener, int reward, std::string_view placement,
             engine::GameObject* noInternet) {
    if (!ReturnInfo::checkForInternet()) {
        if (noInternet) noInternet->setActive(true);
        return false;
    }
    // Enabled first, so the listener is already on when the request begins.
    if (listener) listener->setEnabled(true);
    if (AdsNetwork::instance) AdsNetwork::instance->showRewardedVideoAd(reward, std::string(placement));
    return true;
}

} // namespace paw::adOffer
