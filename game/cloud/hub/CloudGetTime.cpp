/*
 * Fetches the server's time and turns Unix milliseconds into UTC dates, month/day text and day
 * numbers. getCloudUnixTime stores the answer in shared fields, and each convertUnixTo method also
 * records its argument in dateTimeCloud through keepConverted. Local time is separate: it comes
 * from the device clock and touches none of those fields.
 */
#include "game/cloud/CloudGet.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/device/Clock.hpp"

#include <spdlog/fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <optional>

namespace paw {

namespace {
constexpr std::string_view kTimeFunction = "getTime";

// The whole text must be a number: "1500" gives 1500, while "1500ms", " 1500", an empty text or a
// value too big for 64 bits gives nullopt.
std::optional<std::int64_t> parseMilliseconds(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// floor rounds towards the past, so -1 ms falls on 1969-12-31; a truncating cast would put it on
// 1970-01-01.
std::chrono::sys_days utcDay(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    return floor<days>(sys_time<milliseconds>(milliseconds(unixMilliseconds)));
}

// Keeps the time as the last one converted; the first one that reads unlike the placeholder
// counts as received.
void keepConverted(std::int64_t unixMilliseconds) {
    CloudGet::dateTimeCloud = CloudGet::DateTimeOffset{unixMilliseconds, 0};
    const std::string text = CloudGet::dateTimeText(CloudGet::dateTimeCloud);
    if (!text.empty() && text != CloudGet::dateTimeText(CloudGet::dateTimePlaceholder))
        CloudGet::recievedTime = true;
}
} // namespace

void CloudGet::getCloudUnixTime() {
    if (cloudAppNull) return;
    // Stays false until a valid answer arrives, so after a failure unixTime may hold an older time
    // while this flag is false.
    unixTimeGot = false;
    device::cloud().call(std::string(kTimeFunction), {}, [](platform::CloudResult result, std::string data) {
        if (!result.ok()) {
            spdlog::warn("CloudGet.getCloudUnixTime: no server time ({}); the last one stays", result.error);
            return;
        }
        const std::optional<std::int64_t> milliseconds = parseMilliseconds(data);
        if (!milliseconds) {
            spdlog::error("CloudGet.getCloudUnixTime: the server time \"{}\" is not a number; the last one stays",
                          data);
            return;
        }
        unixTime = *milliseconds;
        // Only an answer that finds recievedTime unset is converted here; later ones update
        // unixTime and leave dateTimeCloud alone.
        if (!recievedTime) {
            recievedTime = true;
            convertUnixToDate(*milliseconds);
        }
        unixTimeGot = true;
    });
}

std::string CloudGet::dateTimeText(const DateTimeOffset& time) {
    using namespace std::chrono;
    // The offset is added to the time before printing, so the text shows the clock at that offset.
    const sys_time<milliseconds> shown{milliseconds(time.unixMilliseconds + time.offsetMinutes * 60'000LL)};
    // The sign is printed apart from the digits: -30 minutes gives "-00:30", whereas -30 / 60 is 0
    // and would lose the minus.
    const int offset = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    return fmt::format("{:%Y-%m-%d %H:%M:%S} {}{:02}:{:02}", floor<seconds>(shown),
                       time.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::string CloudGet::convertUnixToDate(std::int64_t unixMilliseconds) {
    keepConverted(unixMilliseconds);
    return dateTimeText(dateTimeCloud);
}

// Month first, both padded to two digits: 86,400,000 ms gives "01/02".
std::string CloudGet::convertUnixToDateMMDD(std::int64_t unixMilliseconds) {
    keepConverted(unixMilliseconds);
    const std::chrono::year_month_day date(utcDay(unixMilliseconds));
    return fmt::format("{:02}/{:02}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

int CloudGet::convertUnixToDayOfTheYear(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    keepConverted(unixMilliseconds);
    const sys_days day = utcDay(unixMilliseconds);
    // Days since 1 January of the same UTC year, plus one: 1 February is 31 days on, so it gives
    // 32.
    return static_cast<int>((day - sys_days(year_month_day(day).year() / January / 1)).count()) + 1;
}

std::int64_t CloudGet::getLocalUnixTime() {
    return device::clock().utcMilliseconds();
}

int CloudGet::hourOfTheDayLocalTime() {
    return device::clock().localHour();
}

int CloudGet::dayOfTheYearLocalTime() {
    return device::clock().localDayOfYear();
}

} // namespace paw
