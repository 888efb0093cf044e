/*
 * Reads pet states from the preferences under keys built from getBreed, so each breed has its own
 * values.
 */
#include "game/core/DeviceAccess.hpp"
#include "game/core/ReturnInfo.hpp"

#include "platform/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr std::string_view kSleepPrefix = "sleep";
} // namespace

// State 1 is stored under "sleep" plus the breed, state 2 under the breed alone.
int ReturnInfo::getStatesPet(int stateId) {
    switch (stateId) {
    case 1:
        return device::preferences().getInt(std::string(kSleepPrefix) + getBreed);
    case 2:
        return device::preferences().getInt(getBreed);
    default:
        return 0;
    }
}

} // namespace paw
