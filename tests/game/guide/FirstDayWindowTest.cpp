#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace paw::test {
namespace {

// Game seconds into the day when the gift box has been opened (the window draws slower than real
// time under the virtual screen, so the test stops there).
constexpr int kGiftBoxOpens = 64;

// The first day's start in the window, as a player sees it: the gate, the home, Zaru's greeting and
// the gift box. No sprite of any frame is drawn as a labelled panel: the list the window keeps of
// them is empty at the end and so at every moment before. (The whole day's sprite names are checked
// against the picture table headless, where the day runs in seconds.)
TEST(FirstDayWindow, TheFirstDayShowsPicturesAndNoLabelledPanel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    if (kSanitizerBuild) GTEST_SKIP() << "a whole window run: played in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data";
    const Outcome o =
        run({"--data-dir", data.string(), "--script", firstDayScriptFile().string(), "--clock",
             std::string(firstDayClock), "--seconds", std::to_string(kGiftBoxOpens), "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto state = nlohmann::json::parse(o.out);
    EXPECT_EQ(state["scene"], "MainActivity") << "the home";
    ASSERT_TRUE(state.contains("labelledPanels"));
    EXPECT_EQ(state["labelledPanels"], nlohmann::json::array()) << state["labelledPanels"].dump();
}

} // namespace
} // namespace paw::test
