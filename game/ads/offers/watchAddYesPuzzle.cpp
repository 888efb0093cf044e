/*
 * Fills in the question about doubling the coins and requests the rewarded ad on a click. The text
 * needs both the hub and its language table; without them it stays as the scene set it.
 */
#include "game/ads/offers/watchAddYesPuzzle.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerPuzzle.hpp"
#include "game/ads/offers/AdOffer.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <string>

namespace paw {

void watchAddYesPuzzle::showAddOnEndGame() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (setTextDoYou && hub && hub->languagechangeclass)
        setTextDoYou->setText(
            std::string(hub->languagechangeclass->doYouWantToDoubleCoins(hub->returnLanguage())));
}

void watchAddYesPuzzle::showAddOnEndGameOnClick() {
    // The offer stays open when the request is refused, so the player can click again.
    if (adOffer::request(adsListener.get(), reward, placement, noInternet.get()))
        gameObject().setActive(false);
}

} // namespace paw
