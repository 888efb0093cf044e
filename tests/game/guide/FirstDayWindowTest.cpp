#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace paw::test {
namespace {

// The whole first day in the window, as a player sees it: every room the tutorial walks, the store,
// the daily list, the memories and back home. No sprite of any frame of it is drawn as a labelled
// panel, so the list the window keeps of them is empty at its end and so at every checkpoint.
TEST(FirstDayWindow, TheFirstDayShowsPicturesAndNoLabelledPanel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data";
    const Outcome o =
        run({"--data-dir", data.string(), "--script", firstDayScriptFile().string(), "--clock",
             std::string(firstDayClock), "--seconds", std::to_string(firstDayEnds), "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto state = nlohmann::json::parse(o.out);
    EXPECT_EQ(state["scene"], "MainActivity") << "the day ends at home";
    ASSERT_TRUE(state.contains("labelledPanels"));
    EXPECT_EQ(state["labelledPanels"], nlohmann::json::array()) << state["labelledPanels"].dump();
}

} // namespace
} // namespace paw::test
