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
    for (double at : firstDayCheckpoints()) {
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
