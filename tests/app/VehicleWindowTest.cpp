#include "tests/app/RunApp.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace paw::test {
namespace {

// From the home through the lobby into level 2, the gas held until the tank is dry, and back through
// the lobby home; a dump of the lobby, the level, the end panel with the run's XP popup over it and
// the home again, the end panel's seconds on drawn.
constexpr const char* kScript = "at 18 tap CoinsAnimate\n"
                                "at 20 tap playGamesBtn\n"
                                "at 23 tap WalkB_2\n"
                                "at 30 dump\n"
                                "at 31 tap Level2\n"
                                "at 33 tap PlayButton\n"
                                "at 41 dump\n"
                                "at 42 hold GasPedal 60\n"
                                "at 117 dump\n"
                                "at 119 tap buttonLobby\n"
                                "at 126 tap homeButton\n"
                                "at 136 dump\n";

TEST(VehicleWindow, TheWayToTheEndPanelPassesTheLayoutCheckAndTheEndWithItsXpPopupShowsNoLabelledPanel) {
    if (!std::getenv("DISPLAY") || kSanitizerBuild)
        GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "level.script";
    shopper(data, breeds::borderCollie, {});
    {
        auto db = platform::SaveDatabase::open(data);
        platform::SaveFile save(*db);
        save.saveInt(keys::walkMaxLevel, 2);
    }
    std::ofstream(script) << kScript;
    const auto shot = temp.path() / "home.png";
    const Outcome o =
        run({"--data-dir", data.string(), "--script", script.string(), "--seconds", "136.2", "--draw-from",
             "116", "--seed", "1", "--screenshot", shot.string(), "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), 5u) << "four dumps and the last";
    const char* shown[] = {"Level2", "GasPedal", "XpFab_Large(Clone)"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(shown[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], shown[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    EXPECT_TRUE(shownInDump(dumps[2]["objects"], "EndUI_NOFF"));
    for (size_t i : {2u, 3u})
        EXPECT_EQ(dumps[i]["labelledPanels"], nlohmann::json::array()) << dumps[i]["labelledPanels"].dump();
    EXPECT_EQ(dumps[3]["scene"], "MainActivity") << "back home from the level";
    EXPECT_EQ(layoutFindings(dumps[3]), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace paw::test
