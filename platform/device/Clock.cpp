/*
 * Derives calendar readings from two values a subclass supplies, the UTC time in milliseconds and
 * the zone offset at a given instant, and parses ISO 8601 text into milliseconds. The parser works
 * through small helpers that each take a piece off the front of a string view, so their order in
 * parseUtc() is the accepted format.
 */
#include "platform/device/Clock.hpp"

#include <spdlog/fmt/fmt.h>

#include <chrono>

namespace paw::platform {

namespace {

// Takes exactly `count` digits off the front.
bool takeDigits(std::string_view& s, size_t count, int& out) {
    // On failure both the text and out are left as they were.
    if (s.size() < count) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    out = value;
    s.remove_prefix(count);
    return true;
}

bool takeChar(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

// Milliseconds after the whole second; digits past the third are dropped.
bool takeFraction(std::string_view& s, int& millis) {
    // Counts all digits but uses three: "5" gives 500 and "1239" gives 123. No digit at all is a
    // failure.
    size_t count = 0;
    millis = 0;
    while (count < s.size() && s[count] >= '0' && s[count] <= '9') {
        if (count < 3) millis = millis * 10 + (s[count] - '0');
        ++count;
    }
    for (size_t i = count; i < 3; ++i)
        millis *= 10;
    s.remove_prefix(count);
    return count > 0;
}

// "Z", "+hh:mm" or "-hh:mm", as minutes east of UTC.
bool takeZone(std::string_view& s, int& minutes) {
    if (takeChar(s, 'Z')) {
        minutes = 0;
        return true;
    }
    // The sign covers hours and minutes together, so "-01:30" gives -90.
    int sign = takeChar(s, '+') ? 1 : takeChar(s, '-') ? -1 : 0;
    int h = 0, m = 0;
    if (sign == 0 || !takeDigits(s, 2, h) || !takeChar(s, ':') || !takeDigits(s, 2, m) || h > 23 || m > 59)
        return false;
    minutes = sign * (h * 60 + m);
    return true;
}

} // namespace

std::int64_t Clock::utcSeconds() const {
    using namespace std::chrono;
    // Rounds down rather than towards zero, so -1 ms belongs to second -1 and not to second 0.
    return floor<seconds>(milliseconds(utcMilliseconds())).count();
}

LocalDateTime Clock::local() const {
    using namespace std::chrono;
    // Read once, so that the offset and all the fields describe the same instant.
    const std::int64_t utc = utcMilliseconds();
    // Shifting the instant by the offset lets the UTC calendar types below yield local fields.
    const milliseconds localMs{utc + std::int64_t{utcOffsetMinutesAt(utc)} * 60'000};
    const sys_days day{floor<days>(localMs)};
    const year_month_day date{day};
    const hh_mm_ss time{localMs - day.time_since_epoch()};
    // The last field counts days since 1 January, which is 0 on that day, hence the added 1.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1};
}

std::string Clock::localMonthDay() const {
    LocalDateTime t = local();
    return fmt::format("{:02}/{:02}", t.month, t.day);
}

std::string Clock::localDateText() const {
    LocalDateTime t = local();
    return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

std::optional<std::int64_t> Clock::parseUtc(std::string_view s) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, millis = 0, zone = 0;
    if (!takeDigits(s, 4, y) || !takeChar(s, '-') || !takeDigits(s, 2, mo) || !takeChar(s, '-') ||
        !takeDigits(s, 2, d) || !takeChar(s, 'T') || !takeDigits(s, 2, h) || !takeChar(s, ':') ||
        !takeDigits(s, 2, mi))
        return std::nullopt;
    // Seconds may be left out, and a fraction is accepted only after them.
    if (takeChar(s, ':')) {
        if (!takeDigits(s, 2, sec)) return std::nullopt;
        if (takeChar(s, '.') && !takeFraction(s, millis)) return std::nullopt;
    }
    // The zone is required, and text left over after it makes the whole input malformed.
    if (!takeZone(s, zone) || !s.empty()) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digit counts alone would let through 30 February or hour 24. The second 60 is refused as
    // well.
    if (!date.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    // The offset is subtracted because it is counted east of UTC: 00:15+01:00 gives minutes of 15
    // - 60 = -45, which is 23:15 UTC on the day before.
    const auto instant = sys_days{date} + hours{h} + minutes{mi - zone} + seconds{sec} + milliseconds{millis};
    return duration_cast<milliseconds>(instant.time_since_epoch()).count();
}

} // namespace paw::platform
