#include "platform/device/ManualClock.hpp"
#include "platform/device/SystemClock.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace paw::platform {
namespace {

std::int64_t utc(const char* iso) {
    auto ms = Clock::parseUtc(iso);
    EXPECT_TRUE(ms) << iso;
    return ms.value_or(0);
}

struct LocalCase {
    const char* start; // UTC
    int offsetMinutes; // east of UTC
    double advanceSeconds;
    const char* date; // local, after the advance
    const char* monthDay;
    int dayOfYear;
    int hour;
    int minute;
};

TEST(ManualClockTest, LocalDateFollowsOffsetAcrossMidnightAndYearEnd) {
    const LocalCase cases[] = {
        // UTC+1 is already in the new year while UTC is not.
        {"2026-12-31T23:30:00Z", 60, 0, "2027-01-01", "01/01", 1, 0, 30},
        {"2026-12-31T22:59:00Z", 60, 0, "2026-12-31", "12/31", 365, 23, 59},
        {"2026-12-31T22:59:00Z", 60, 60, "2027-01-01", "01/01", 1, 0, 0},
        // UTC-5 is still in the old year while UTC is not.
        {"2027-01-01T03:00:00Z", -300, 0, "2026-12-31", "12/31", 365, 22, 0},
        {"2027-01-01T04:59:59Z", -300, 1, "2027-01-01", "01/01", 1, 0, 0},
        // An ordinary midnight, a day of a month past February.
        {"2026-06-14T22:30:00Z", 60, 3600, "2026-06-15", "06/15", 166, 0, 30},
        {"2026-06-15T04:30:00Z", -300, 0, "2026-06-14", "06/14", 165, 23, 30},
        // A leap year: the 29th of February and a 366th day.
        {"2028-02-28T23:00:00Z", 0, 3600, "2028-02-29", "02/29", 60, 0, 0},
        {"2028-02-29T12:00:00Z", 0, 86400, "2028-03-01", "03/01", 61, 12, 0},
        {"2028-12-31T23:00:00Z", -300, 0, "2028-12-31", "12/31", 366, 18, 0},
        {"2028-12-31T23:00:00Z", 60, 0, "2029-01-01", "01/01", 1, 0, 0},
    };
    for (const LocalCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " offset " + std::to_string(c.offsetMinutes) + " +" +
                     std::to_string(c.advanceSeconds) + "s");
        ManualClock clock(utc(c.start), c.offsetMinutes);
        clock.advance(c.advanceSeconds);
        EXPECT_EQ(clock.localDateText(), c.date);
        EXPECT_EQ(clock.localMonthDay(), c.monthDay);
        EXPECT_EQ(clock.localDayOfYear(), c.dayOfYear);
        EXPECT_EQ(clock.localHour(), c.hour);
        EXPECT_EQ(clock.localMinute(), c.minute);
        EXPECT_EQ(clock.utcOffsetMinutes(), c.offsetMinutes);
    }
}

TEST(ManualClockTest, UtcValuesIgnoreTheOffset) {
    ManualClock clock(utc("2026-12-27T09:30:00.750Z"), -300);
    EXPECT_EQ(clock.utcMilliseconds(), 1798363800750);
    EXPECT_EQ(clock.utcSeconds(), 1798363800);
    clock.setUtcOffsetMinutes(120);
    EXPECT_EQ(clock.utcSeconds(), 1798363800);
    EXPECT_EQ(clock.localHour(), 11);
}

// Without a fixed offset the clock takes the zone's for the instant it shows, as the desktop does.
TEST(ManualClockTest, WithoutAnOffsetTheZoneOfTzGivesTheLocalTime) {
    struct ZoneCase {
        const char* zone;
        const char* start; // UTC
        double advanceSeconds;
        const char* monthDay;
        int hour;
        int minute;
        int offsetMinutes;
    };
    const ZoneCase cases[] = {
        // Berlin is past midnight while UTC is not.
        {"Europe/Berlin", "2026-12-27T23:30:00Z", 0, "12/28", 0, 30, 60},
        {"Europe/Berlin", "2026-12-27T22:59:00Z", 60, "12/28", 0, 0, 60},
        // The last Sunday of March: 01:59 winter time, a minute on it is 03:00 summer time.
        {"Europe/Berlin", "2026-03-29T00:59:00Z", 0, "03/29", 1, 59, 60},
        {"Europe/Berlin", "2026-03-29T00:59:00Z", 60, "03/29", 3, 0, 120},
        // The last Sunday of October: 02:59 summer time, a minute on it is 02:00 winter time.
        {"Europe/Berlin", "2026-10-25T00:59:00Z", 60, "10/25", 2, 0, 60},
        {"America/New_York", "2026-12-28T03:00:00Z", 0, "12/27", 22, 0, -300},
        {"UTC", "2026-12-27T23:30:00Z", 0, "12/27", 23, 30, 0},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.start + " +" + std::to_string(c.advanceSeconds) + "s");
        test::ScopedEnv tz("TZ", c.zone);
        ManualClock clock(utc(c.start), std::nullopt);
        clock.advance(c.advanceSeconds);
        EXPECT_EQ(clock.localMonthDay(), c.monthDay);
        EXPECT_EQ(clock.localHour(), c.hour);
        EXPECT_EQ(clock.localMinute(), c.minute);
        EXPECT_EQ(clock.utcOffsetMinutes(), c.offsetMinutes);
        EXPECT_EQ(SystemClock::zoneOffsetMinutesAt(clock.utcMilliseconds()), c.offsetMinutes);
    }
}

TEST(ManualClockTest, FramesAddUpWithoutLosingTheFraction) {
    ManualClock clock(0);
    // An hour of 1/60 s frames: 16.67 ms each, which whole milliseconds alone would lose.
    for (int i = 0; i < 60 * 3600; ++i)
        clock.advance(1.0 / 60);
    EXPECT_NEAR(static_cast<double>(clock.utcMilliseconds()), 3'600'000.0, 1.0);
    clock.setUtcMilliseconds(5);
    clock.advance(0.0004);
    EXPECT_EQ(clock.utcMilliseconds(), 5) << "setting the time drops the old fraction";
}

TEST(ManualClockTest, HugeStepsStopAtTheEndsOfTheRange) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    ManualClock clock(1000);
    clock.advance(106751991167300.0 * 86400); // more milliseconds than the count holds
    EXPECT_EQ(clock.utcMilliseconds(), kMax);
    clock.advance(1);
    EXPECT_EQ(clock.utcMilliseconds(), kMax);
    clock.advance(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.utcMilliseconds(), kMin);
    clock.setUtcMilliseconds(kMax - 10);
    clock.advance(0.5); // a sum past the end, from a cast that fits
    EXPECT_EQ(clock.utcMilliseconds(), kMax);
    clock.setUtcMilliseconds(7);
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    clock.advance(0.0025);
    EXPECT_EQ(clock.utcMilliseconds(), 9) << "ordinary steps still work afterwards";
}

TEST(ClockTest, ParsesUtcTimes) {
    const struct {
        const char* text;
        std::optional<std::int64_t> millis;
    } cases[] = {
        {"2026-12-27T09:30:00Z", 1798363800000},
        {"2026-12-27T09:30Z", 1798363800000},
        {"2026-12-27T10:30:00+01:00", 1798363800000},
        {"2026-12-27T04:00:00-05:30", 1798363800000},
        {"2026-12-27T09:30:00.25Z", 1798363800250},
        {"2026-12-27T09:30:00.1239Z", 1798363800123},
        {"1970-01-01T00:00:00Z", 0},
        {"2028-02-29T00:00:00Z", 1835395200000},
        {"", std::nullopt},
        {"2026-12-27", std::nullopt},
        {"2026-12-27T09:30:00", std::nullopt},
        {"2026-12-27 09:30:00Z", std::nullopt},
        {"2026-12-27T09:30:00Zjunk", std::nullopt},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-12-27T24:00:00Z", std::nullopt},
        {"2026-12-27T09:60:00Z", std::nullopt},
        {"2026-12-27T09:30:00.Z", std::nullopt},
        {"2026-12-27T09:30:00+1:00", std::nullopt},
        {"+2026-12-27T09:30:00Z", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clock::parseUtc(c.text), c.millis) << c.text;
}

} // namespace
} // namespace paw::platform
