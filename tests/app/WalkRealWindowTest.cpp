/*
 * Plays one scripted run from the home into the real walk, in a window, and checks the state dump
 * taken just before the end. The save must be written before the run starts, and the run's end
 * cuts off the held key, so script times and run length belong together.
 */
#include "tests/app/RunApp.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/WindowGame.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace paw::test {
namespace {

using WalkRealWindow = WindowGameRun;

// From the home into the real walk; the hint closed, the walk key held for a minute, and the
// walk's last seconds drawn: the pet walks in portrait as the first ribbon falls.
TEST_F(WalkRealWindow, TheWalkKeyMakesThePetWalkInPortraitWithCoinsARibbonAndZarusOffer) {
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "walk.script";
    shopper(data, breeds::borderCollie, {});
    // The key goes down at 27.5 s and would be held until 97.5 s, past the end at 87.4 s, so the
    // pet is still walking at the dump, 59.8 s after the press.
    std::ofstream(script) << "at 18 tap CoinsAnimate\n"
                             "at 20 tap playGamesBtn\n"
                             "at 23 tap RealWalkB_3\n"
                             "at 27 tap closeHintButton\n"
                             "at 27.5 holdkey w 70\n"
                             "at 87.3 dump\n";
    const auto shot = temp.path() / "walk.png";
    const Outcome o = run({"--data-dir", data.string(), "--script", script.string(), "--seconds", "87.4",
                           "--draw-from", "84", "--seed", "1", "--clock", "2026-12-29T10:00:00Z",
                           "--screenshot", shot.string(), "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    // The scripted dump at 87.3 s comes first and the one at the end of the run second; the checks
    // read the first.
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::ordered_json& walk = dumps[0];
    ASSERT_EQ(walk["scene"], "WalkReal");
    EXPECT_EQ(walk["screen"], nlohmann::json::array({405, 720})) << "standing up";
    for (const char* shown : {"Background_Player", "coinWalk(Clone)", "ribbonWalk(Clone)", "zaruAdd"})
        EXPECT_TRUE(shownInDump(walk["objects"], shown)) << shown;
    EXPECT_NE(shownText(walk["objects"], "timeWalking"), "00:00")
        << "walking, the ribbon says nearly a minute";
    EXPECT_EQ(walk["labelledPanels"], nlohmann::json::array()) << walk["labelledPanels"].dump();
    EXPECT_EQ(layoutFindings(walk), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace paw::test
