#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "platform/device/Clock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace paw::test {
namespace {

// A window of the home the first day never opens, the tap that opens it and when.
struct HomeWindow {
    const char* window;
    const char* tap;
    double at;
    bool inTheTutorial; // the first day's script up to the tap; otherwise a player past it
};

// The skip button shows once the pet is named; the others open once the home is idle.
const HomeWindow kWindows[] = {
    {"SettingsPanel_NOFF", "SettingsBtnT", 30, false},
    {"EarnCoins_NOFF", "CoinsAnimate", 30, false},
    {"ConfirmSkip(Clone)", "skipTutorialBtn(Clone)", 80, true},
};
constexpr double kLookAfter = 2;

std::set<std::string> openOnTheWindows() {
    return openFindings(std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "guide" /
                        "home_windows_layout_open.txt");
}

class HomeWindowsLayout : public ::testing::TestWithParam<ScreenShape> {};

// Settings, the coins window and the tutorial's skip window, each opened over the home, at each
// shape: nothing the layout check finds beyond the findings still open.
TEST_P(HomeWindowsLayout, EachWindowPassesTheLayoutCheck) {
    const std::set<std::string> open = openOnTheWindows();
    std::set<std::string> seen;
    for (const HomeWindow& w : kWindows) {
        SCOPED_TRACE(w.window);
        const std::string tap = "at " + std::to_string(w.at) + " tap " + w.tap + "\n";
        ScriptedRun run{w.inTheTutorial ? firstDayScriptBefore(w.at) + tap : firstRunGateScript() + tap,
                        platform::Clock::parseUtc(firstDayClock)};
        if (!w.inTheTutorial) run.pastTheTutorial();
        run.setScreenSize(GetParam().width, GetParam().height);
        const auto dump = run.runUntil(w.at + kLookAfter);
        ASSERT_TRUE(shownInDump(dump["objects"], w.window)) << "the window is open";
        EXPECT_EQ(freshFindings(dump, GetParam(), open, &seen), "");
    }
    EXPECT_EQ(staleFindings(seen, GetParam(), open), "") << "fixed: strike these off the open list";
}

// German has the menu's longest captions ("Einstellungen", "Erinnerungen"): the menu opened under
// it passes the check on the desktop too.
TEST(HomeMenuLayout, TheMenuPassesTheLayoutCheckInGerman) {
    constexpr double menuAt = 30;
    ScopedEnv language("LC_ALL", "de_DE.UTF-8");
    ScriptedRun run{firstRunGateScript() + "at " + std::to_string(menuAt) + " tap trippleButton\n",
                    platform::Clock::parseUtc(firstDayClock)};
    run.pastTheTutorial();
    const auto dump = run.runUntil(menuAt + kLookAfter);
    ASSERT_TRUE(shownInDump(dump["objects"], "WindowSlideInTripple_NOFF")) << "the menu is open";
    EXPECT_EQ(freshFindings(dump, kDesktop, openOnTheWindows()), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeWindowsLayout, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
