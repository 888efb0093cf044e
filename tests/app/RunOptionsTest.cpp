#include "app/RunOptions.hpp"

#include <gtest/gtest.h>

namespace paw::app {
namespace {

TEST(RunOptionsTest, ReadsEveryOption) {
    RunOptions o = parseOptions({"--headless", "--data-dir", "/tmp/pv", "--seed", "42", "--clock",
                                 "2026-12-27T09:30:00Z", "--seconds", "2.5", "--script", "run.txt",
                                 "--offline", "--log-level", "debug", "--dump-state", "--ad-outcome",
                                 "closed-early", "--consent", "decline", "--cloud", "/tmp/pc", "--player", "Ann",
                                 "--window-size", "2400x1080"});
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/pv"));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clockUtcMilliseconds, 1798363800000);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.script, std::filesystem::path("run.txt"));
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_TRUE(o.dumpState);
    EXPECT_EQ(o.adOutcome, platform::AdOutcome::ClosedEarly);
    EXPECT_TRUE(o.consentRequired);
    EXPECT_FALSE(o.consentAccept);
    EXPECT_EQ(o.cloudDir, std::filesystem::path("/tmp/pc"));
    EXPECT_EQ(o.player, "Ann");
    EXPECT_EQ(o.screenWidth, 2400);
    EXPECT_EQ(o.screenHeight, 1080);
    EXPECT_FALSE(o.help);
}

TEST(RunOptionsTest, DefaultsLeaveTheRunToDecide) {
    RunOptions o = parseOptions({});
    EXPECT_EQ(o.error, "");
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.dataDir || o.seed || o.clockUtcMilliseconds || o.seconds || o.script);
    EXPECT_EQ(o.logLevel, "info");
}

TEST(RunOptionsTest, RefusesWhatItCannotRead) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--headless", "--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"headless"}, "unexpected argument 'headless'"},
        {{"--headless", "--seed"}, "--seed needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, not 'x1'"},
        {{"--seed", "-1"}, "--seed needs a whole number, not '-1'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        {{"--seconds", "abc"}, "--seconds needs a number of seconds, not 'abc'"},
        {{"--seconds", "-2"}, "--seconds needs a number of seconds, not '-2'"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds, not 'inf'"},
        {{"--seconds", "3s"}, "--seconds needs a number of seconds, not '3s'"},
        {{"--clock", "2026-12-27"},
         "--clock needs a UTC time such as 2026-12-27T09:30:00Z, not '2026-12-27'"},
        {{"--clock", "yesterday"}, "--clock needs a UTC time such as 2026-12-27T09:30:00Z, not 'yesterday'"},
        {{"--ad-outcome", "maybe"},
         "--ad-outcome needs watched, closed-early, no-fill, fails-to-open, never-answers, skipped or "
         "undetermined, not 'maybe'"},
        {{"--window-size", "1280"}, "--window-size needs WIDTHxHEIGHT in pixels such as 1280x720, not '1280'"},
        {{"--window-size", "0x720"}, "--window-size needs WIDTHxHEIGHT in pixels such as 1280x720, not '0x720'"},
        {{"--window-size", "1280x-5"}, "--window-size needs WIDTHxHEIGHT in pixels such as 1280x720, not '1280x-5'"},
        {{"--window-size", "99999x720"},
         "--window-size needs WIDTHxHEIGHT in pixels such as 1280x720, not '99999x720'"},
        {{"--consent", "yes"}, "--consent needs not-required, accept or decline, not 'yes'"},
        {{"--log-level", "loud"},
         "--log-level needs trace, debug, info, warn, error, critical or off, not 'loud'"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ(parseOptions(c.args).error, c.error) << shown;
    }
}

} // namespace
} // namespace paw::app
