/*
 * Plays the headless game end to end, once for each simulated start time, and checks that the
 * saved days and the played-day count carry on from run to run. The data folder is what links the
 * runs of a test: each gets a new runner but the same TempFolder. A run sets its preferences,
 * plays twelve seconds, and has its state read through the process-wide Device before the runner
 * is finished.
 */
#include "app/HeadlessRunner.hpp"
#include "app/RunOptions.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace paw::test {
namespace {

struct DayState {
    std::string gameDay;
    std::string petDay;
    int daysPlayed;
};

DayState savedDayState() {
    platform::Device& device = platform::Device::instance();
    return {device.saveFile->loadString("savedDayOnceDoCode"),
            device.saveFile->loadString("savedDayOnceDoCodePerPetbordercolli"),
            device.preferences->getInt("obletnicabordercolli")};
}

// `pawville --headless --data-dir ... --clock <start> --seconds 12` for a returning player.
DayState runTwelveSecondsAt(const std::filesystem::path& data, const std::string& start) {
    const app::RunOptions options = app::parseOptions(
        {"--headless", "--data-dir", data.string(), "--clock", start, "--seconds", "12", "--seed", "1"});
    EXPECT_TRUE(options.error.empty()) << options.error;
    app::HeadlessRunner runner(options, std::nullopt);
    // Written between the runner's construction and run(), so the game finds these values in place
    // when its twelve seconds begin.
    platform::PreferenceStore& prefs = *platform::Device::instance().preferences;
    prefs.setInt("terms", 1);
    prefs.setInt("AgeSet", 30);
    prefs.save();
    runner.run();
    const DayState state = savedDayState();
    std::ostringstream out;
    EXPECT_EQ(runner.finish(out), 0);
    return state;
}

TEST(HeadlessNewDay, TwoShortRunsOnTwoDatesBothRunTheNewDayResets) {
    TempFolder temp;
    const DayState first = runTwelveSecondsAt(temp.path(), "2026-01-15T12:00:00Z");
    EXPECT_EQ(first.gameDay, "01/15");
    EXPECT_EQ(first.petDay, "01/15");
    EXPECT_EQ(first.daysPlayed, 1);
    // The same folder as before, so the count goes on from 1 to 2; with a new folder it would be 1
    // again.
    const DayState second = runTwelveSecondsAt(temp.path(), "2026-01-16T12:00:00Z");
    EXPECT_EQ(second.gameDay, "01/16");
    EXPECT_EQ(second.petDay, "01/16");
    EXPECT_EQ(second.daysPlayed, 2);
}

TEST(HeadlessNewDay, TheNewDayComesAtLocalMidnightNotUtcMidnight) {
    // Berlin is one hour ahead of UTC in January, so local midnight falls at 23:00Z, between the
    // first two starts, and UTC midnight between the last two.
    ScopedEnv tz("TZ", "Europe/Berlin");
    TempFolder temp;
    const DayState evening = runTwelveSecondsAt(temp.path(), "2026-01-15T22:30:00Z"); // 23:30 in Berlin
    EXPECT_EQ(evening.gameDay, "01/15");
    EXPECT_EQ(evening.daysPlayed, 1);
    // Still the 15th in UTC, already the 16th in Berlin.
    const DayState pastMidnight = runTwelveSecondsAt(temp.path(), "2026-01-15T23:30:00Z");
    EXPECT_EQ(pastMidnight.gameDay, "01/16");
    EXPECT_EQ(pastMidnight.petDay, "01/16");
    EXPECT_EQ(pastMidnight.daysPlayed, 2);
    // UTC midnight brings nothing new.
    const DayState utcMidnight = runTwelveSecondsAt(temp.path(), "2026-01-16T00:30:00Z");
    EXPECT_EQ(utcMidnight.gameDay, "01/16");
    EXPECT_EQ(utcMidnight.daysPlayed, 2);
}

} // namespace
} // namespace paw::test
