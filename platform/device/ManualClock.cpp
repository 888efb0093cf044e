#include "platform/device/ManualClock.hpp"

#include "platform/device/SystemClock.hpp"

#include <cmath>
#include <limits>

namespace paw::platform {

ManualClock::ManualClock(std::int64_t utcMilliseconds, std::optional<int> utcOffsetMinutes)
    : millis_(utcMilliseconds), offsetMinutes_(utcOffsetMinutes) {}

void ManualClock::setUtcMilliseconds(std::int64_t millis) {
    millis_ = millis;
    fraction_ = 0;
}

void ManualClock::advance(double seconds) {
    const double total = fraction_ + seconds * 1000;
    if (std::isnan(total)) return;
    const double whole = std::floor(total);
    // Far out the clock stops at the end of its range: a cast or a sum past it would be undefined.
    constexpr double kFar = 9.0e18;
    const std::int64_t end =
        whole > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    if (std::abs(whole) >= kFar ||
        __builtin_add_overflow(millis_, static_cast<std::int64_t>(whole), &millis_)) {
        millis_ = end;
        fraction_ = 0;
        return;
    }
    fraction_ = total - whole;
}

int ManualClock::utcOffsetMinutesAt(std::int64_t utcMilliseconds) const {
    return offsetMinutes_ ? *offsetMinutes_ : SystemClock::zoneOffsetMinutesAt(utcMilliseconds);
}

} // namespace paw::platform
