#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

constexpr std::int64_t kFirstDay = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kHour = 3'600'000;

std::vector<std::int64_t> reminderIds(const nlohmann::ordered_json& state) {
    std::vector<std::int64_t> ids;
    for (const auto& n : state["notifications"])
        ids.push_back(n["id"]);
    return ids;
}

// A player past the tutorial claims the streak from the hub's button; the next day's launch claims
// day 2, and of two pauses that day only the first rebuilds the reminders.
TEST(StreakRun, TheStreakPaysDayOneThenDayTwoAndTheRemindersAreRebuiltOnceADay) {
    ScriptedRun run(firstRunGateScript(17) + "at 27 tap dailyRewardBtn\nat 28.5 tap claimBtn\nat 35 quit\n",
                    kFirstDay);
    run.pastTheTutorial();
    run.welcomeAtHome = 0;
    const auto first = run.runUntil(29.5);
    EXPECT_EQ(shownText(first["objects"], "quantityRewardText"), "7x");

    run.relaunch("at 12 tap dailyRewardBtn\nat 13.5 tap claimBtn\nat 16 pause\nat 17 resume\n"
                 "at 19 pause\nat 20 resume\nat 25 quit\n",
                 kFirstDay + 25 * kHour);
    const auto claimed = run.runUntil(14.5);
    EXPECT_EQ(shownText(claimed["objects"], "quantityRewardText"), "14x");
    const auto rebuilt = run.runUntil(18);
    const auto again = run.runUntil(21);
    ASSERT_FALSE(reminderIds(rebuilt).empty());
    EXPECT_EQ(reminderIds(again), reminderIds(rebuilt));
}

} // namespace
} // namespace paw::test
