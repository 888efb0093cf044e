/*
 * A remote value of 2 or more activates the linked object at start; otherwise, or with no object
 * linked, nothing changes.
 */
#include "game/ads/networks/enableAdsNetTwo.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"

namespace paw {

void enableAdsNetTwo::start() {
    if (CloudGet::adsNetOneTwo > 1 && adsNetTwoObject) adsNetTwoObject->setActive(true);
}

} // namespace paw
