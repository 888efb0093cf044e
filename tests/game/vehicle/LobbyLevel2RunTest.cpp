/*
 * Plays level 2 from the lobby by a timed script and looks at dumps of the screen at chosen
 * moments. comeBackForLevel2 prepares each run: a first launch past the tutorial, then a relaunch
 * ten minutes later with the saved progress that level 2 needs. One test follows the level to its
 * end panel and the pet's experience, the other checks the layout on three screen shapes. The
 * times given to runUntil must rise and stay below the script's quit.
 */
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;

// Experience is kept per breed and read here from the save file, so it shows what was stored and
// not what a panel displays.
int petXp(ScriptedRun& run) {
    return run.saveFile().loadInt(keys::forBreed(keys::currentxp, breeds::borderCollie));
}

// A player past the tutorial who has finished level 1 comes back the same morning and plays the
// script's way into level 2, then `more`.
void comeBackForLevel2(ScriptedRun& run, const std::string& more) {
    run.pastTheTutorial();
    // The first launch's script quits at 30, so it is played out before the relaunch.
    run.runUntil(30);
    run.welcomeAtHome = 0;
    const std::string script = testScript("game/vehicle/scripts/lobby_level2.script");
    ASSERT_FALSE(script.empty());
    run.relaunch(script + more, kMorning + 10 * kMinute);
    // Both values are written before the next runUntil plays the new script. A walkMaxLevel of 2
    // stands for level 1 being finished.
    run.saveFile().saveInt("poopGame", 0);
    run.saveFile().saveInt(keys::walkMaxLevel, 2);
}

struct LobbyLevel2Run : ::testing::Test {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    // The quit at 132 leaves a second after the last look at 131.
    void SetUp() override { comeBackForLevel2(run, "at 132 quit\n"); }
};

TEST_F(LobbyLevel2Run, LevelTwoOnTheHeldGasOpensTheEndPanelAndPaysItsShareOfXp) {
    const int before = petXp(run);
    const auto lobby = run.runUntil(43);
    ASSERT_TRUE(shownInDump(lobby["objects"], "Level2")) << "the lobby is open";
    const auto level = run.runUntil(56.5);
    ASSERT_TRUE(shownInDump(level["objects"], "GasPedal")) << "level 2 runs";
    // With the panel absent here, finding it at 131 shows that it opened during the level.
    EXPECT_FALSE(shownInDump(level["objects"], "EndUI_NOFF"));
    const auto end = run.runUntil(131);
    ASSERT_TRUE(shownInDump(end["objects"], "EndUI_NOFF")) << "the level ended";
    EXPECT_EQ(shownText(end["objects"], "coinsGotText"), "You won this much coins :)");
    EXPECT_FALSE(shownText(end["objects"], "textIntCoins").empty()) << "the coins picked";
    EXPECT_GT(petXp(run), before) << "the share driven is paid";
}

// The lobby, level 2, its end panel and the panel's ad asked for when no ad is
// to be had, on each screen shape.
class LobbyLevel2Layout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(LobbyLevel2Layout, TheLobbyTheLevelItsEndPanelAndTheNoAdsNoticePassTheLayoutCheck) {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    // The tap at 131.5 falls between the end panel's check at 131 and the notice's at 135, and the
    // quit follows at 136. This longer ending is why the test builds its own run.
    comeBackForLevel2(run, "at 131.5 tap WatchAddButton\nat 136 quit\n");
    run.setScreenSize(GetParam().width, GetParam().height);
    // Set before the first runUntil, so the ad asked for by the tap finds nothing to show and the
    // notice appears.
    run.setAdOutcome(platform::AdOutcome::NoFill);
    const struct {
        const char* shown;
        double at;
    } screens[] = {{"Level2", 43}, {"GasPedal", 56.5}, {"EndUI_NOFF", 131}, {"sorryNoAds_NOFF", 135}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.shown);
        const auto dump = run.runUntil(screen.at);
        ASSERT_TRUE(shownInDump(dump["objects"], screen.shown));
        EXPECT_EQ(freshFindings(dump, GetParam(), {}), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyLevel2Layout, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
