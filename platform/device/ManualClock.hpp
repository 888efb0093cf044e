#pragma once

#include "platform/device/Clock.hpp"

#include <optional>

namespace paw::platform {

// The clock of tests and the headless run: it stands still until told to move. Its local time has
// a fixed offset, or with none the system zone's offset for the instant it shows (daylight saving
// included), as the desktop's clock.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t utcMilliseconds = 0, std::optional<int> utcOffsetMinutes = 0);

    std::int64_t utcMilliseconds() const override { return millis_; }
    void setUtcMilliseconds(std::int64_t millis);
    void setUtcOffsetMinutes(std::optional<int> minutes) { offsetMinutes_ = minutes; }
    // The fixed offset, or none for the system zone's.
    std::optional<int> fixedUtcOffsetMinutes() const { return offsetMinutes_; }
    // Keeps the part below a millisecond, so many 1/60 s frames add up without drift.
    void advance(double seconds);

protected:
    int utcOffsetMinutesAt(std::int64_t utcMilliseconds) const override;

private:
    std::int64_t millis_;
    double fraction_ = 0; // milliseconds, in [0, 1)
    std::optional<int> offsetMinutes_;
};

} // namespace paw::platform
