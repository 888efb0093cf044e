#pragma once

#include "platform/Clock.hpp"

namespace paw::platform {

// The clock of tests and the headless run: it stands still until told to move.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t utcMilliseconds = 0, int utcOffsetMinutes = 0);

    std::int64_t utcMilliseconds() const override { return millis_; }
    void setUtcMilliseconds(std::int64_t millis);
    void setUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    // Keeps the part below a millisecond, so many 1/60 s frames add up without drift.
    void advance(double seconds);

protected:
    int utcOffsetMinutesAt(std::int64_t) const override { return offsetMinutes_; }

private:
    std::int64_t millis_;
    double fraction_ = 0; // milliseconds, in [0, 1)
    int offsetMinutes_;
};

} // namespace paw::platform
