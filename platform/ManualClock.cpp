/*
 * Keeps time as whole milliseconds plus a fraction that advance carries from one call to the next.
 */
#include "platform/ManualClock.hpp"

#include "platform/SystemClock.hpp"

#include <cmath>

namespace paw::platform {

ManualClock::ManualClock(std::int64_t utcMilliseconds, std::optional<int> utcOffsetMinutes)
    : millis_(utcMilliseconds), offsetMinutes_(utcOffsetMinutes) {}

void ManualClock::setUtcMilliseconds(std::int64_t millis) {
    millis_ = millis;
    fraction_ = 0;
}

void ManualClock::advance(double seconds) {
    const double total = fraction_ + seconds * 1000;
    // floor keeps the fraction in [0, 1) for negative steps too: -0.0005 s from 0 gives -1 ms and
    // 0.5.
    const double whole = std::floor(total);
    millis_ += static_cast<std::int64_t>(whole);
    fraction_ = total - whole;
}

int ManualClock::utcOffsetMinutesAt(std::int64_t utcMilliseconds) const {
    return offsetMinutes_ ? *offsetMinutes_ : SystemClock::zoneOffsetMinutesAt(utcMilliseconds);
}

} // namespace paw::platform
