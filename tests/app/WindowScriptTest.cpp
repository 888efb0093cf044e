#include "tests/app/RunApp.hpp"

#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// The day's start to the name, with a dump at five of its steps: the gate passed, the gift box
// falling, its opening, the newly adopted pet and its name.
Outcome playTheDaysStart(const TempFolder& temp, bool headless) {
    const std::filesystem::path script = temp / "start.script";
    std::ofstream(script) << firstDayScriptBefore(80)
                          << "at 17.5 dump\nat 39 dump\nat 60.5 dump\nat 72 dump\nat 79 dump\n";
    std::vector<std::string> args{"--data-dir", (temp / (headless ? "headless" : "window")).string(), "--script",
                                  script.string(), "--seconds", "80", "--seed", "1", "--clock",
                                  std::string(firstDayClock), "--log-level", "off"};
    if (headless) args.push_back("--headless");
    return run(args);
}

// The window's scripted run answers the snack's ad and every other wait as the headless run does,
// so the day's script reaches the same step at the same time in both.
TEST(WindowScript, OneScriptDrivesTheWindowAndTheHeadlessRunAlike) {
    if (!hasDisplay()) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    if (kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const Outcome headless = playTheDaysStart(temp, true);
    const Outcome window = playTheDaysStart(temp, false);
    ASSERT_EQ(headless.code, 0) << headless.err;
    ASSERT_EQ(window.code, 0) << window.err;
    const auto inHeadless = dumpsIn(headless.out), inWindow = dumpsIn(window.out);
    ASSERT_EQ(inHeadless.size(), 5u);
    ASSERT_EQ(inWindow.size(), 5u);
    for (size_t i = 0; i < inHeadless.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inWindow[i]["scene"], inHeadless[i]["scene"]);
        for (const char* shown : {"textZaruSay", "coinsTxt", "HouseText"})
            EXPECT_EQ(shownText(inWindow[i]["objects"], shown), shownText(inHeadless[i]["objects"], shown)) << shown;
    }
    EXPECT_NE(shownText(inHeadless.back()["objects"], "textZaruSay"), "") << "Zaru speaks after the name";
}

} // namespace
} // namespace paw::test
