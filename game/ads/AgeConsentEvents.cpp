/*
 * Logs an age consent event to the device's analytics by name alone, without parameters.
 */
#include "game/ads/AgeConsentEvents.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/Analytics.hpp"

#include <string>

namespace paw::ageConsent {

void send(std::string_view event) {
    device::analytics().logEvent({std::string(event), {}});
}

} // namespace paw::ageConsent
