#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace paw::platform {

// A calendar reading in the device's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1; // 1..366
};

// The device clock: everything the game reads of the date and time goes through here, so one
// setting moves all of it together.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t utcMilliseconds() const = 0;
    std::int64_t utcSeconds() const;
    // Minutes east of UTC right now (UTC+1 gives 60).
    int utcOffsetMinutes() const { return utcOffsetMinutesAt(utcMilliseconds()); }

    LocalDateTime local() const;
    // "12/27"
    std::string localMonthDay() const;
    int localDayOfYear() const { return local().dayOfYear; }
    int localHour() const { return local().hour; }
    int localMinute() const { return local().minute; }
    // "2026-12-27"
    std::string localDateText() const;

    // Milliseconds since the Unix epoch of an ISO 8601 instant: "2026-12-27T09:30:00Z", with
    // optional seconds and fraction, and "Z" or an offset such as "+01:00". Nullopt when malformed.
    static std::optional<std::int64_t> parseUtc(std::string_view iso);

protected:
    virtual int utcOffsetMinutesAt(std::int64_t utcMilliseconds) const = 0;
};

} // namespace paw::platform
