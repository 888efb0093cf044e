#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"

#include "platform/device/Clock.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// Zaru says goodbye, after the day's last action.
constexpr double kFarewell = 381;

// Just before each of the day's actions, the screen the player is about to press on; actions
// close together share one look.
std::vector<double> checkpoints() {
    constexpr double kBefore = 0.05, kApart = 0.9;
    std::vector<double> times;
    std::istringstream day(firstDayScript());
    std::string line, at;
    double time = 0;
    while (std::getline(day, line)) {
        std::istringstream words(line);
        if (words >> at >> time && at == "at" && (times.empty() || time - kBefore - times.back() >= kApart))
            times.push_back(time - kBefore);
    }
    times.push_back(kFarewell);
    return times;
}

// The findings still open on the day's screens, by shape; the overlaps made on purpose are in the
// check's own allow list instead.
std::set<std::string> openOnTheDay() {
    return openFindings(std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "guide" /
                        "first_day_layout_open.txt");
}

class FirstDayLayout : public ::testing::TestWithParam<ScreenShape> {};

// The first day's screens, at each action of its script, on a desktop, a tablet and a tall phone:
// nothing the layout check finds beyond the findings still open.
TEST_P(FirstDayLayout, EveryScreenOfTheDayPassesTheLayoutCheck) {
    const std::set<std::string> open = openOnTheDay();
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
    run.setScreenSize(GetParam().width, GetParam().height);
    std::set<std::string> seen;
    for (double at : checkpoints()) {
        const auto dump = run.runUntil(at);
        EXPECT_EQ(freshFindings(dump, GetParam(), open, &seen), "")
            << fmt::format("at {:.2f} s in {}", at, dump["scene"].get<std::string>());
    }
    EXPECT_EQ(staleFindings(seen, GetParam(), open), "") << "fixed: strike these off the open list";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstDayLayout,
                         ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
