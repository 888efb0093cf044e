/*
 * Keeps a running count in the save file beside the last date counted, and raises it when the
 * current date differs from that one.
 */
#include "game/core/flow/GameManager.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/SaveFile.hpp"

#include <string_view>

namespace paw {

namespace {
constexpr std::string_view dayCountSinceStart = "dayCountSinceStart";
constexpr std::string_view savedDayForDayCount = "savedDayForDayCount";
} // namespace

// Counts distinct local dates on which it was asked, today included.
int GameManager::getActiveDayNumberSystemTime() {
    auto& save = device::saveFile();
    const int count = save.loadInt(dayCountSinceStart);
    const std::string today = device::clock().localMonthDay();
    // With 4 stored, the first call on a new day saves and returns 5; later calls that day stop
    // here and return 5.
    if (today == save.loadString(savedDayForDayCount)) return count;
    save.saveInt(dayCountSinceStart, count + 1);
    save.saveString(savedDayForDayCount, today);
    return count + 1;
}

} // namespace paw
