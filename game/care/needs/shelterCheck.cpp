#include "game/care/needs/shelterCheck.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr std::int64_t kDaySeconds = 86400;
} // namespace

void shelterCheck::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    platform::SaveFile& save = device::saveFile();
    const std::int64_t paused = save.loadLongOrOldInt(keys::pauseUnixTime, 0);
    const std::int64_t limit =
        static_cast<std::int64_t>(ReturnInfo::dayCareLimits::dogShelterWillTakePet) * kDaySeconds;
    // The stamp moves only at a pause: a later visit of the same run must not count it again.
    if (paused > 0 && paused != save.loadLongOrOldInt(pauseSeenKey, 0) &&
        device::clock().utcSeconds() - paused >= limit) {
        save.saveLong(pauseSeenKey, paused);
        info->shelterXpAmountCatchRemove();
    }
    if (device::preferences().getInt(keys::sheltTookA, 0) == 1 && shelterWindow)
        shelterWindow->setActive(true);
}

} // namespace paw
