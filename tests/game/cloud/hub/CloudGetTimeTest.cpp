/*
 * Checks how the hub asks the cloud for its clock, keeps the answer and turns it into dates. The
 * scene load creates the hub, and a successful start-up check sends the first ask, whose reply
 * sets the time, its flag and the converted date. Those are static members, shared by the asking
 * and the converting code. The last tests need no cloud and set server days, counted in UTC,
 * against the device's local ones.
 */
#include "tests/support/TestGame.hpp"

#include "game/cloud/CloudGet.hpp"
#include "platform/device/Clock.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using Status = platform::Cloud::Status;
using Fault = platform::HeadlessCloud::Fault;

// In milliseconds: 2023-11-14 22:13:20 UTC. The 20 seconds past the minute keep a slightly later
// answer within the same minute.
constexpr std::int64_t kCloudClock = 1'700'000'000'000;
// An answer reaches the game a frame or two after the ask, with the cloud clock of the frame
// it was served in.
constexpr double kAnswerSeconds = 0.1;
// 100 ms of waiting and 20 ms to spare, so an answer may differ from the expected time by up to
// 120 ms.
constexpr double kAnswerMs = kAnswerSeconds * 1000 + 20;

struct CloudTime : ::testing::Test {
    TestGame game;

    void SetUp() override { game.loadScene("SplashyFirstAsyncB"); }
    CloudGet& hub() { return *CloudGet::instance; }
    // The start-up check succeeds with the cloud clock at `serverMs`; its time ask is answered.
    void cloudUpAt(std::int64_t serverMs) {
        // The clock is set before the check is answered, since the success itself triggers the
        // time ask.
        game.cloud().setServerTime(serverMs);
        game.cloud().answerStartup(Status::Available);
        game.advance(kAnswerSeconds);
    }
};

TEST_F(CloudTime, TheStartAsksTheCloudClock) {
    EXPECT_FALSE(CloudGet::unixTimeGot);
    EXPECT_FALSE(CloudGet::recievedTime);
    // The placeholder has an odd time and an offset of one hour, so that no converted time, which
    // has offset zero, can read the same.
    EXPECT_EQ(CloudGet::dateTimeText(CloudGet::dateTimeCloud), "1970-01-01 01:01:01 +01:00");
    cloudUpAt(kCloudClock);
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_NEAR(static_cast<double>(CloudGet::unixTime), kCloudClock, kAnswerMs);
    EXPECT_TRUE(CloudGet::recievedTime);
    EXPECT_EQ(CloudGet::dateTimeCloud->unixMilliseconds, CloudGet::unixTime);
    // The first 16 characters end at the minute, which leaves the seconds and the offset out of
    // the comparison.
    EXPECT_EQ(CloudGet::dateTimeText(CloudGet::dateTimeCloud).substr(0, 16), "2023-11-14 22:13");
}

TEST_F(CloudTime, EachAskClearsTheLastAnswerAndTheLaterReplyStays) {
    cloudUpAt(kCloudClock);
    game.cloud().advanceServerTime(3'600'000);
    hub().getCloudUnixTime();
    EXPECT_FALSE(CloudGet::unixTimeGot);
    // Asked again while the first ask is still open. Both replies come within the wait, and the
    // time must be the hour-later one with the flag set.
    hub().getCloudUnixTime();
    game.advance(kAnswerSeconds);
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_NEAR(static_cast<double>(CloudGet::unixTime), kCloudClock + 3'600'000, kAnswerMs);
}

TEST_F(CloudTime, AFailedOrUnansweredAskKeepsTheLastTime) {
    cloudUpAt(kCloudClock);
    ASSERT_TRUE(CloudGet::unixTimeGot);
    const std::int64_t last = CloudGet::unixTime;
    for (Fault fault : {Fault::Fail, Fault::Cancel, Fault::Silence}) {
        game.cloud().setFault("call:getTime", fault);
        // The cloud clock moves on by a minute each pass, so a reply taken in by mistake would
        // change the kept time.
        game.cloud().advanceServerTime(60'000);
        hub().getCloudUnixTime();
        game.advance(2);
        // The flag tells whether the latest ask was answered, while the time itself stays usable
        // from the ask before.
        EXPECT_FALSE(CloudGet::unixTimeGot) << static_cast<int>(fault);
        EXPECT_EQ(CloudGet::unixTime, last) << static_cast<int>(fault);
    }
}

TEST_F(CloudTime, WithoutTheCloudNothingIsAsked) {
    game.cloud().answerStartup(Status::Unavailable);
    game.frame();
    // Set by hand as a marker: an ask clears the flag at once, so a flag still true means that
    // none was started.
    CloudGet::unixTimeGot = true;
    hub().getCloudUnixTime();
    game.advance(1);
    EXPECT_TRUE(CloudGet::unixTimeGot) << "no ask started";
    EXPECT_EQ(CloudGet::unixTime, 0);
}

TEST_F(CloudTime, AReplyOfZeroIsATimeAndCountsAsReceived) {
    // Zero must not be mistaken for "no time yet"; the flags carry that meaning, not the number.
    cloudUpAt(0);
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_NEAR(static_cast<double>(CloudGet::unixTime), 0, kAnswerMs);
    EXPECT_TRUE(CloudGet::recievedTime);
    EXPECT_EQ(CloudGet::dateTimeText(CloudGet::dateTimeCloud).substr(0, 16), "1970-01-01 00:00");
}

TEST_F(CloudTime, ConvertingKeepsTheTimeAtOffsetZero) {
    // Converting does more than return text: it also stores the date and marks a time as received.
    EXPECT_EQ(CloudGet::convertUnixToDate(0), "1970-01-01 00:00:00 +00:00");
    EXPECT_TRUE(CloudGet::recievedTime) << "midnight UTC reads unlike the placeholder";
    EXPECT_EQ(CloudGet::convertUnixToDate(1'767'225'599'999), "2025-12-31 23:59:59 +00:00");
    // The text drops the 999 ms, the stored time keeps them.
    EXPECT_EQ(CloudGet::dateTimeCloud->unixMilliseconds, 1'767'225'599'999);
    EXPECT_EQ(CloudGet::dateTimeCloud->offsetMinutes, 0);
}

TEST_F(CloudTime, ServerDaysAreUtcDays) {
    struct Case {
        const char* instant;
        int dayOfYear;
        const char* monthDay;
    };
    // The days count from 1. 29 February is 31 + 29 = 60, and 31 December is 366 in a leap year
    // and 365 otherwise.
    for (const Case& c : {Case{"2024-12-31T23:59:59Z", 366, "12/31"}, Case{"2024-02-29T12:00:00Z", 60, "02/29"},
                          Case{"2025-12-31T23:59:59Z", 365, "12/31"}, Case{"2026-01-01T00:00:00Z", 1, "01/01"},
                          Case{"1970-01-01T00:00:00Z", 1, "01/01"}}) {
        const std::int64_t ms = *platform::Clock::parseUtc(c.instant);
        EXPECT_EQ(CloudGet::convertUnixToDayOfTheYear(ms), c.dayOfYear) << c.instant;
        EXPECT_EQ(CloudGet::convertUnixToDateMMDD(ms), c.monthDay) << c.instant;
    }
}

TEST(CloudTimeLocal, JustAfterMidnightUtcTheServerDateIsTheNewDayWhereTheLocalOneIsNot) {
    // 00:30 UTC less 300 minutes is 19:30 on 28 February. The server's day is 31 + 28 + 1 = 60,
    // the local one 59.
    TestGame game({.clock = "2026-03-01T00:30:00Z", .utcOffsetMinutes = -300});
    game.loadScene("SplashyFirstAsyncB");
    const std::int64_t now = CloudGet::getLocalUnixTime();
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(*platform::Clock::parseUtc("2026-03-01T00:30:00Z")),
                kAnswerMs)
        << "the device clock";
    EXPECT_EQ(CloudGet::convertUnixToDateMMDD(now), "03/01");
    EXPECT_EQ(CloudGet::convertUnixToDayOfTheYear(now), 60);
    EXPECT_EQ(game.clock().localMonthDay(), "02/28");
    EXPECT_EQ(CloudGet::dayOfTheYearLocalTime(), 59);
    EXPECT_EQ(CloudGet::hourOfTheDayLocalTime(), 19);
}

} // namespace
} // namespace paw::test
