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
#include <string>

namespace paw::test {
namespace {

// From the home through the lobby into level 2 with the gas held to the finish, then the level
// again, the gas and the brake pressed by turns until the tank is dry short of the first fuel can,
// and back through the lobby home; a dump of the lobby, the level, the finished run's end panel
// with its XP popup over it and the home again, the end panel's seconds on drawn.
std::string levelScript() {
    std::string script = "at 18 tap CoinsAnimate\n"
                         "at 20 tap playGamesBtn\n"
                         "at 23 tap WalkB_2\n"
                         "at 30 dump\n"
                         "at 31 tap Level2\n"
                         "at 33 tap PlayButton\n"
                         "at 41 dump\n"
                         "at 42 hold GasPedal 60\n"
                         "at 117 dump\n"
                         "at 119 tap buttonRestart\n";
    for (int at = 128; at < 200; at += 6)
        script += "at " + std::to_string(at) + " hold GasPedal 3\nat " + std::to_string(at + 3) +
                  " hold BrakePedal 3\n";
    return script + "at 206 tap buttonLobby\n"
                    "at 213 tap homeButton\n"
                    "at 223 dump\n";
}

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
    std::ofstream(script) << levelScript();
    const auto shot = temp.path() / "home.png";
    const Outcome o =
        run({"--data-dir", data.string(), "--script", script.string(), "--seconds", "223.2", "--draw-from",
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
