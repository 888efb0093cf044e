/*
 * Plays scripted runs of the game from a first launch through a relaunch into level 1 and inspects
 * object dumps taken at set times. comeBackForLevel1 does the shared part: it finishes the first
 * launch, then relaunches with the lobby script. After it a test may still set the ad outcome or
 * the screen size, and must do so before the first dump it wants affected. Times have to rise from
 * one runUntil to the next and stay below the script's quit time.
 */
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "platform/ads/AdService.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
// Milliseconds, like kMorning: the relaunch below is given a time 600,000 ms after the first
// launch's.
constexpr std::int64_t kMinute = 60'000;

// A player past the tutorial comes back the same morning and plays the script's way into level 1.
void comeBackForLevel1(ScriptedRun& run, double quitAt) {
    // Runs the first launch up to 30, the time at which both tests' first script quits, so the
    // relaunch starts from a finished run.
    run.pastTheTutorial();
    run.runUntil(30);
    run.welcomeAtHome = 0;
    const std::string script = testScript("game/vehicle/scripts/lobby_level1_intro.script");
    // A fatal assertion needs a function returning void and leaves only this helper, not the test
    // that called it.
    ASSERT_FALSE(script.empty());
    run.relaunch(script + "at " + std::to_string(quitAt) + " quit\n", kMorning + 10 * kMinute);
    run.saveFile().saveInt("poopGame", 0);
}

// The movie, a skip into the tutorial with its first line, a skip into play with the pedals, and
// Zaru's offer watched: Zaru rides with its timer.
TEST(IntroRun, TheMovieTheTutorialAndPlayFollowOnTheSkipButtonThenZaruRides) {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    // The quit time lies just past the last dump, taken at 76.5; a test that looks further has to
    // raise it.
    comeBackForLevel1(run, 77);
    // Set before the run goes on, so the outcome is already in place when the script reaches the
    // offer.
    run.setAdOutcome(platform::AdOutcome::Watched);
    const auto movie = run.runUntil(60.5);
    EXPECT_EQ(movie["scene"], "WalkGameLevel1");
    EXPECT_TRUE(shownInDump(movie["objects"], "StormFx"));
    EXPECT_TRUE(shownInDump(movie["objects"], "CatVehicle"));
    EXPECT_TRUE(shownInDump(movie["objects"], "skipBtn"));
    // The pedals tell the movie from play: absent here, present in the dump at 71.5, where the
    // skip button is the one missing.
    EXPECT_FALSE(shownInDump(movie["objects"], "GasPedal"));
    const auto tutorial = run.runUntil(63.5);
    EXPECT_EQ(shownText(tutorial["objects"], "speechText"), "I have to show you how to control my skate!");
    EXPECT_TRUE(shownInDump(tutorial["objects"], "TutorialWalk"));
    const auto gas = run.runUntil(67.5);
    EXPECT_TRUE(shownInDump(gas["objects"], "fxBack")) << "the highlight on the gas pedal";
    const auto play = run.runUntil(71.5);
    EXPECT_FALSE(shownInDump(play["objects"], "skipBtn"));
    EXPECT_TRUE(shownInDump(play["objects"], "GasPedal"));
    EXPECT_TRUE(shownInDump(play["objects"], "BrakePedal"));
    EXPECT_FALSE(shownInDump(play["objects"], "speechCloudWalk"));
    const auto zaru = run.runUntil(76.5);
    EXPECT_TRUE(shownInDump(zaru["objects"], "ZaruStable"));
    EXPECT_TRUE(shownInDump(zaru["objects"], "Zaru"));
    EXPECT_TRUE(shownInDump(zaru["objects"], "ZaruTimer"));
}

// The movie and the tutorial on each screen shape.
class IntroLayout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(IntroLayout, TheMovieAndTheTutorialPassTheLayoutCheck) {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    comeBackForLevel1(run, 68);
    run.setScreenSize(GetParam().width, GetParam().height);
    const struct {
        const char* shown;
        // The same moments as in the test above, each named by an object that identifies the
        // screen. A change to the lobby script's timing has to be followed in both places.
        double at;
    } screens[] = {{"skipBtn", 60.5}, {"TutorialWalk", 63.5}, {"fxBack", 67.5}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.shown);
        const auto dump = run.runUntil(screen.at);
        // Fatal, since layout findings for some other screen would say nothing about the one named
        // here.
        ASSERT_TRUE(shownInDump(dump["objects"], screen.shown));
        EXPECT_EQ(freshFindings(dump, GetParam(), {}), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, IntroLayout, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
