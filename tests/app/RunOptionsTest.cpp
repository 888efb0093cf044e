/*
 * Checks how a list of command-line arguments becomes a RunOptions, and what is said when it
 * can't. parseOptions reports a refusal through the result's error text, which stays empty when
 * the arguments are accepted, so the tests look at that text before or instead of the other
 * fields. Error texts are compared whole, which means that rewording a message in the parser needs
 * the same change here. Some paths are checked on disk during parsing, so the tests that pass them
 * first create real files in a temporary folder.
 */
#include "app/RunOptions.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace paw::app {
namespace {

// Flags such as --headless stand alone, while options such as --seed take the argument after them.
// Mixing both in one line shows that neither kind swallows its neighbour.
TEST(RunOptionsTest, ReadsEveryOption) {
    test::TempFolder temp;
    const std::filesystem::path script = temp.path() / "run.txt";
    std::ofstream(script) << "at 0 quit\n";
    RunOptions o = parseOptions({"--headless", "--data-dir", "/tmp/pv", "--seed", "42", "--clock",
                                 "2026-12-27T09:30:00Z", "--seconds", "2.5", "--script", script.string(),
                                 "--offline", "--log-level", "debug", "--dump-state", "--ad-outcome",
                                 "closed-early", "--consent", "decline", "--cloud", "/tmp/pc", "--player", "Ann",
                                 "--window-size", "2400x1080", "--developer"});
    // Stops here on a refusal, since the fields below would then fail without telling why.
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/pv"));
    EXPECT_EQ(o.seed, 42u);
    // 2026-12-27 is day 20814 after 1970-01-01, which gives 1798329600 seconds; 09:30 adds 34200,
    // and the sum is held in milliseconds.
    EXPECT_EQ(o.clockUtcMilliseconds, 1798363800000);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.script, script);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_TRUE(o.dumpState);
    EXPECT_EQ(o.adOutcome, platform::AdOutcome::ClosedEarly);
    // The single word "decline" settles two fields: consent has to be asked for, and the answer is
    // no.
    EXPECT_TRUE(o.consentRequired);
    EXPECT_FALSE(o.consentAccept);
    EXPECT_EQ(o.cloudDir, std::filesystem::path("/tmp/pc"));
    EXPECT_EQ(o.player, "Ann");
    // The width comes before the x and the height after it.
    EXPECT_EQ(o.screenWidth, 2400);
    EXPECT_EQ(o.screenHeight, 1080);
    EXPECT_TRUE(o.developer);
    EXPECT_FALSE(o.help);
}

// The game tells its folders apart by their roots, and a refused path is better said at once
// than found half-way through the run.
TEST(RunOptionsTest, PathsBecomeAbsoluteAndMustBeWhatTheyNeedToBe) {
    test::TempFolder temp;
    std::ofstream(temp.path() / "voice.wav") << "RIFF";
    // The current folder belongs to the whole process, so it is kept here to be put back.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    // Only voice.wav exists. The save, cloud and shots folders do not, and are accepted all the
    // same, while "./shared/../cloud" must lose its dots to equal the plain path expected below.
    const RunOptions o = parseOptions({"--data-dir", "save", "--cloud", "./shared/../cloud", "--microphone",
                                       "voice.wav", "--screenshot", "shots/last.png", "--steps", "voice.wav"});
    // These are parsed while the temporary folder is still current, because "." and the bare file
    // names are looked up from there.
    const RunOptions refused[] = {
        parseOptions({"--data-dir", "voice.wav"}),
        parseOptions({"--microphone", "."}),
        parseOptions({"--microphone", "none.wav"}),
        parseOptions({"--screenshot", "."}),
        parseOptions({"--script", ""}),
        parseOptions({"--steps", "walk.steps"}),
    };
    // Put back before the first assertion: a failed ASSERT returns at once and would leave later
    // tests in a folder that is about to be removed.
    std::filesystem::current_path(started);
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.dataDir, temp.path() / "save");
    EXPECT_EQ(o.cloudDir, temp.path() / "cloud");
    EXPECT_EQ(o.microphone, temp.path() / "voice.wav");
    EXPECT_EQ(o.screenshot, temp.path() / "shots" / "last.png");
    EXPECT_EQ(refused[0].error, "--data-dir: 'voice.wav' is not a folder");
    EXPECT_EQ(refused[1].error, "--microphone: '.' is not a regular file");
    EXPECT_EQ(refused[2].error, "--microphone: 'none.wav' is missing");
    EXPECT_EQ(refused[3].error, "--screenshot: '.' is a folder, not a file");
    // An empty path counts as a value that was given, so the message differs from the "needs a
    // value" of an option that ends the line.
    EXPECT_EQ(refused[4].error, "--script needs a path");
    EXPECT_EQ(o.steps, temp.path() / "voice.wav");
    EXPECT_EQ(refused[5].error, "--steps: 'walk.steps' is missing");
}

TEST(RunOptionsTest, DefaultsLeaveTheRunToDecide) {
    RunOptions o = parseOptions({});
    EXPECT_EQ(o.error, "");
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.developer) << "a player's run";
    // Each of these must read as not given, so that the run can tell a missing option from a
    // chosen one.
    EXPECT_FALSE(o.dataDir || o.seed || o.clockUtcMilliseconds || o.seconds || o.script);
    EXPECT_EQ(o.logLevel, "info");
}

// Values must be readable to their last character and in range: "3s" fails on its tail, "inf"
// although it is a floating-point word, and 0 or 99999 as a width. For --draw-from the value is
// judged before the combination: "-1" gets the number message though there is no script either,
// while "30" gets as far as the demand for a scripted window run.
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
        {{"--draw-from", "-1"}, "--draw-from needs a number of seconds, not '-1'"},
        {{"--draw-from", "30"}, "--draw-from needs a scripted window run: add --script, leave out --headless"},
        {{"--headless", "--draw-from", "30"},
         "--draw-from needs a scripted window run: add --script, leave out --headless"},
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
        // Joins the arguments into a label, so that a failure names its row; EXPECT then lets the
        // remaining rows run.
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ(parseOptions(c.args).error, c.error) << shown;
    }
}

} // namespace
} // namespace paw::app
