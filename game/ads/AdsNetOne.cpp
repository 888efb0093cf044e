/*
 * Caps the ads' content rating by the player's age group. Each of the four public calls picks one
 * rating and passes it through engageAdsForAge() to the shared ad service; nothing is kept here.
 * The class-wide instance is claimed in awake() and released in onDestroy(), and is null before
 * the first awake().
 */
#include "game/ads/AdsNetOne.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "platform/AdService.hpp"

namespace paw {

using platform::AdContentRating;

void AdsNetOne::awake() {
    claimInstance(instance, *this);
}

void AdsNetOne::onDestroy() {
    releaseInstance(instance, *this);
}

void AdsNetOne::engageAdsForAge_G(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::G, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_PG(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::PG, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_T(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::T, loadAdAfterInitialization);
}
void AdsNetOne::engageAdsForAge_MA(bool loadAdAfterInitialization) {
    engageAdsForAge(AdContentRating::MA, loadAdAfterInitialization);
}

void AdsNetOne::engageAdsForAge(AdContentRating rating, bool /*loadAdAfterInitialization*/) {
    device::ads().setMaxAdContentRating(rating);
}

} // namespace paw
