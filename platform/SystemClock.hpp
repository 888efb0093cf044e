#pragma once

#include "platform/Clock.hpp"

namespace paw::platform {

// The desktop's real time in the system's time zone.
class SystemClock : public Clock {
public:
    std::int64_t utcMilliseconds() const override;

protected:
    int utcOffsetMinutesAt(std::int64_t utcMilliseconds) const override;
};

} // namespace paw::platform
