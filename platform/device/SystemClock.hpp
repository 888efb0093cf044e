#pragma once

#include "platform/device/Clock.hpp"

namespace paw::platform {

// The desktop's real time in the system's time zone.
class SystemClock : public Clock {
public:
    std::int64_t utcMilliseconds() const override;
    // The system zone's offset at that instant: the TZ variable, else /etc/localtime; 0 without
    // zone rules. TZ is read again each time, as any program's local time does.
    static int zoneOffsetMinutesAt(std::int64_t utcMilliseconds);

protected:
    int utcOffsetMinutesAt(std::int64_t utcMilliseconds) const override;
};

} // namespace paw::platform
