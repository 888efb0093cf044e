/*
 * Plays the walk through the whole game, from the first run to the return home, and reads the
 * results from the save file and from screen dumps. Walker gets a new player past the gate and
 * tutorial, then relaunches ten minutes later with the walk's script; comeBack has to be called
 * before the walk can be observed. Each test then steps forward with runUntil and compares against
 * the script's own times.
 */
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;

// The walk's script with the recordings of this source tree; `more` after it.
std::string walkScript(const std::string& more) {
    // The script names its recordings relative to the assets. The leading space belongs to both
    // strings, so a match has to begin at a path argument and the separator survives the
    // replacement.
    std::string script = testScript("game/vehicle/scripts/real_walk.script");
    const std::string relative = " assets/steps/",
                      absolute = " " + std::string(PAW_SOURCE_ASSETS) + "/steps/";
    for (size_t at = script.find(relative); at != std::string::npos; at = script.find(relative, at))
        script.replace(at, relative.size(), absolute);
    return script + more;
}

// Reads the saved balance, not the counter on the walk's screen, so coins show up here only once
// they are banked.
int coinsIn(ScriptedRun& run) {
    return run.saveFile().loadInt(keys::coins);
}

// A player past the gate and the tutorial.
struct Walker {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    // The player comes back the same morning with the walk's script (and `more`).
    void comeBack(const std::string& more) {
        run.pastTheTutorial();
        run.runUntil(30);
        run.welcomeAtHome = 0;
        run.relaunch(walkScript(more), kMorning + 10 * kMinute);
        run.saveFile().saveInt("poopGame", 0);
    }
};

// Walker is a plain struct so that the parameterized layout test can create one as a local, while
// these tests inherit it.
struct RealWalkRun : ::testing::Test, Walker {};

TEST_F(RealWalkRun, FourAndAHalfMinutesWalkedWithTwoCoinsTakenComeHomeAsFourMinutesAndTwoCoins) {
    comeBack("at 320 dump\nat 321 quit\n");
    const auto walk = run.runUntil(39.2);
    ASSERT_EQ(walk["scene"], "WalkReal");
    // The baseline is taken on the walk screen before the two coins are tapped, so the difference
    // at the end is what the walk added.
    const int before = coinsIn(run);
    const auto walking = run.runUntil(120.2);
    EXPECT_EQ(shownText(walking["objects"], "textCoins"), "2") << "two coins tapped";
    // Just after the dump at 320 and before the quit at 321.
    const auto home = run.runUntil(320.2);
    EXPECT_EQ(home["scene"], "MainActivity");
    EXPECT_EQ(coinsIn(run), before + 2);
    // The metersToday key holds whole minutes here: four and a half walked count as 4.
    EXPECT_EQ(run.saveFile().loadInt(keys::metersToday), 4);
    EXPECT_EQ(run.saveFile().loadInt(keys::metersAllTime), 4);
}

TEST_F(RealWalkRun, APauseMidWalkAndAQuitKeepTheCoinsAndMinutesGatheredOnce) {
    comeBack("at 200 pause\n");
    run.runUntil(39.2);
    const int before = coinsIn(run);
    run.runUntil(200.5);
    EXPECT_EQ(coinsIn(run), before + 2);
    // From about 42 s to the pause at 200 s are 158 s, which is two full minutes and 38 s that do
    // not count.
    EXPECT_EQ(run.saveFile().loadInt(keys::metersToday), 2) << "the walk began at about 42 s";
    // The game ends in the background, as a phone ends it.
    run.relaunch("", kMorning + 20 * kMinute);
    EXPECT_EQ(coinsIn(run), before + 2) << "banked once";
    EXPECT_EQ(run.saveFile().loadInt(keys::metersToday), 2);
}

// The hint, the walk, the summary and the pocket cover, on each screen's portrait shape.
class RealWalkLayout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(RealWalkLayout, EveryScreenOfTheWalkPassesTheLayoutCheckStandingUp) {
    Walker walk;
    walk.comeBack("at 130 quit\n");
    // Set after the relaunch, so the gate and tutorial are played before the screen takes this
    // shape.
    walk.run.setScreenSize(GetParam().width, GetParam().height);
    const struct {
        const char* shown;
        double at;
    } screens[] = {
        {"firstWalkHint", 39.2}, {"coinWalk(Clone)", 120.2}, {"infoWalkShow", 123.2}, {"pocketCover", 126.2}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.shown);
        const auto dump = walk.run.runUntil(screen.at);
        // Without this the layout check could pass on a different screen than the one named.
        ASSERT_TRUE(shownInDump(dump["objects"], screen.shown));
        EXPECT_EQ(dump["screen"][1], GetParam().height);
        EXPECT_LT(dump["screen"][0], dump["screen"][1]) << "portrait";
        EXPECT_EQ(freshFindings(dump, GetParam(), {}), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RealWalkLayout, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
