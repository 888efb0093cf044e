/*
 * Sends the age gate's events to the device's analytics, copying each name into its own string.
 */
#include "game/ads/gate/AgeConsentEvents.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Analytics.hpp"

#include <string>

namespace paw::ageConsent {

void send(std::string_view event) {
    device::analytics().logEvent({std::string(event), {}});
}

} // namespace paw::ageConsent
