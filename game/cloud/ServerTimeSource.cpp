/*
 * Reads the device's UTC clock anew on each call and adds the shift.
 */
#include "game/cloud/ServerTimeSource.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/Clock.hpp"

namespace paw {

std::int64_t ServerTimeSource::nowMilliseconds() const {
    return device::clock().utcMilliseconds() + shiftMilliseconds;
}

} // namespace paw
