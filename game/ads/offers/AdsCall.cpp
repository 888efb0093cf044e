/*
 * Carries its object across scene loads, reads the saved preferred and fallback networks, and
 * enables the components of both.
 */
#include "game/ads/offers/AdsCall.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetTwo.hpp"
#include "game/ads/networks/AdsNetwork.hpp"

namespace paw {

namespace {
constexpr int kNetOne = 1, kNetTwo = 2;

void switchOn(int network) {
    if (network == kNetOne) {
        if (AdsNetOne::instance) AdsNetOne::instance->setEnabled(true);
        if (AdsNetOneInterstitial::instance) AdsNetOneInterstitial::instance->setEnabled(true);
    } else if (network == kNetTwo && AdsNetTwo::instance) {
        AdsNetTwo::instance->setEnabled(true);
    }
}
} // namespace

void AdsCall::start() {
    world().dontDestroyOnLoad(gameObject());
    setPrefAdNetwork = AdsNetwork::getIntegersSaveFile(AdsNetwork::prefKey);
    onfailedAdNetwork1 = AdsNetwork::getIntegersSaveFile(AdsNetwork::fallbackKey);
    // A saved 0 counts as no choice: 0 and 0 become network 1 with network 2 as the fallback. The
    // defaults stay in this object's fields and are not written back to the save.
    if (setPrefAdNetwork == 0) setPrefAdNetwork = kNetOne;
    if (onfailedAdNetwork1 == 0) onfailedAdNetwork1 = kNetTwo;
    switchOn(setPrefAdNetwork);
    switchOn(onfailedAdNetwork1);
}

} // namespace paw
