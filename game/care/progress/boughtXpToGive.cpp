/*
 * Asking claims the day: the first call stores it and returns true, and later calls for the same
 * breed and day return false.
 */
#include "game/care/progress/boughtXpToGive.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/Clock.hpp"

namespace paw {

namespace {
constexpr std::string_view kDay = "day"; // + breed, save file
} // namespace

bool boughtXpToGive::shouldGiveXp() {
    const std::string key = keys::forBreed(kDay, ReturnInfo::getBreed);
    const int today = device::clock().localDayOfYear();
    const int saved = ReturnInfo::E3getInt(key, 0);
    // Zero is the default when no day is stored.
    if (saved != 0 && saved == today) return false;
    ReturnInfo::E3saveInt(key, today);
    return true;
}

} // namespace paw
