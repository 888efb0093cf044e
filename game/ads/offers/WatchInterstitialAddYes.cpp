/*
 * Puts the spin offer's question on screen in the player's language and sends the ad request when
 * a button is clicked. Both buttons go through request, which hands the reward id and the shared
 * placement to adOffer and reports whether the request went ahead.
 */
#include "game/ads/offers/WatchInterstitialAddYes.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/ads/offers/AdOffer.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

void WatchInterstitialAddYes::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (setTextDoYou && hub && hub->languageClassExtra)
        setTextDoYou->setText(std::string(hub->languageClassExtra->watchAdsSpin(hub->returnLanguage())));
}

bool WatchInterstitialAddYes::request(int reward) {
    if (!adOffer::request(adsListener.get(), reward, placement, noInternet.get())) return false;
    // Speech is cut only once the request is accepted, so a refused click leaves it running.
    if (isMainActivity && speakerCrossPlatformS) speakerCrossPlatformS->stopSpeaking();
    return true;
}

void WatchInterstitialAddYes::onClickShowAdd() {
    // The offer closes only on success; the coin shop's button ignores the result and leaves this
    // object as it is.
    if (request(spinReward)) gameObject().setActive(false);
}

void WatchInterstitialAddYes::onClickShowAddBuyMoreCoins() {
    request(spinCoinsReward);
}

} // namespace paw
