#include "platform/device/SystemClock.hpp"

#include <chrono>
#include <ctime>

namespace paw::platform {

std::int64_t SystemClock::utcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetMinutesAt(std::int64_t utcMilliseconds) const {
    return zoneOffsetMinutesAt(utcMilliseconds);
}

int SystemClock::zoneOffsetMinutesAt(std::int64_t utcMilliseconds) {
    // The offset of that instant, so a reading across a daylight-saving change stays consistent.
    // localtime_r need not look at TZ again by itself.
    tzset();
    std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace paw::platform
