/*
 * Plays the crane game in the whole program from scripts of timed taps, and judges it by dumps of
 * the objects on show. A first launch gets past the tutorial, then each test relaunches ten
 * minutes later with the saved state it needs and stops at chosen seconds between taps. Those
 * seconds are tied to the script's times, so moving a tap means moving the stops around it too.
 */
#include "tests/game/minigames/crane/CraneDump.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;

// Five tries 8 s apart, the fuel round's three, then No to the offer.
std::string crane(std::string start) {
    std::string script = "at 14 tap CoinsAnimate\nat 16 tap craneBtn\n" + start;
    for (int i = 0; i < 8; ++i)
        script += "at " + std::to_string(24 + 8 * i) + " tap pickUpBtn\n";
    return script + "at 92 tap noWatchAd\nat 110 quit\n";
}

// Back later the same day, with or without the day's free game.
void returning(ScriptedRun& run, const std::string& script, int freeGame) {
    run.welcomeAtHome = 0;
    run.relaunch(script, kMorning + 10 * kMinute);
    run.saveFile().saveInt("poopGame", 0);
    run.saveFile().saveInt(keys::clawGamePlay, freeGame);
}

struct CraneRun : ::testing::Test {
    ScriptedRun run{firstRunGateScript() + "at 30 quit\n", kMorning};
    void SetUp() override {
        run.pastTheTutorial();
        run.runUntil(30);
    }
};

TEST_F(CraneRun, AFreeGamePlayedToTheEndHandsOverThePrizesAndGivesTheHomeBack) {
    returning(run, crane(""), 1);
    const auto playing = run.runUntil(30);
    ASSERT_TRUE(shownInDump(playing["objects"], "pickUpBtn")) << "the crane game is on";
    EXPECT_FALSE(shownInDump(playing["objects"], "Canvas")) << "over the home";
    // At 91 the last try, tapped at 80, has been judged and the No at 92 has not yet come.
    const auto offer = run.runUntil(91);
    ASSERT_TRUE(shownInDump(offer["objects"], "TryAgainAd_NOFF")) << "the fuel round was lost too";
    EXPECT_EQ(shownText(offer["objects"], "watchAdText"), "Try again?\n(Watch Ad)");
    // The number won is not fixed by the script, so it is counted while the shelf still stands and
    // the reward window is compared with it afterwards.
    const size_t prizes = shownChildren(offer["objects"], "rewardHolder");
    const auto after = run.runUntil(96);
    EXPECT_FALSE(shownInDump(after["objects"], "pickUpBtn")) << "no crane";
    EXPECT_TRUE(shownInDump(after["objects"], "Canvas")) << "the home's canvases are back";
    EXPECT_TRUE(shownInDump(after["objects"], "CoinsAnimate")) << "the coin counter is back";
    if (prizes == 0)
        EXPECT_FALSE(shownInDump(after["objects"], "RewardWindow")) << "nothing won, no reward window";
    else
        EXPECT_EQ(shownChildren(after["objects"], "Holder"), prizes) << "a tile for each prize on the shelf";
    EXPECT_EQ(run.saveFile().loadInt(keys::clawGamePlay), 0);
}

// The crane covers the home: its coin counter, pictures and windows go while it runs.
TEST_F(CraneRun, TheHomeCoveredByTheCraneShowsNoneOfItsCanvases) {
    returning(run, crane(""), 1);
    const auto playing = run.runUntil(30);
    ASSERT_TRUE(shownInDump(playing["objects"], "pickUpBtn"));
    for (const char* covered : {"CoinsAnimate", "Canvas", "RoomCanvas"})
        EXPECT_FALSE(shownInDump(playing["objects"], covered)) << covered;
}

TEST_F(CraneRun, WithoutAFreeGameTheAdOfferComesFirstAndItsYesStartsTheGame) {
    returning(run, "at 14 tap CoinsAnimate\nat 16 tap craneBtn\nat 18 tap yesBtn\nat 40 quit\n", 0);
    // The outcome has to be set before the script taps Yes at 18, which is what shows the ad.
    run.setAdOutcome(platform::AdOutcome::Watched);
    // This lies between the crane button's tap at 16 and the Yes at 18, so the offer is up but
    // unanswered.
    const auto offered = run.runUntil(17.5);
    EXPECT_TRUE(shownInDump(offered["objects"], "snackAddWatch_NOFF"));
    EXPECT_FALSE(shownInDump(offered["objects"], "pickUpBtn"));
    const auto playing = run.runUntil(35);
    EXPECT_TRUE(shownInDump(playing["objects"], "pickUpBtn")) << "the watched ad started it";
}

// An accident the pet had before the game waits under the crane, not over it.
TEST_F(CraneRun, APendingAccidentStaysUnderTheCrane) {
    returning(run, crane(""), 1);
    // This must follow returning(), which has just written 0 to the same key.
    run.saveFile().saveInt("poopGame", 1);
    // One second before the crane button is tapped, so the room is still on show with the accident
    // in it.
    const auto before = run.runUntil(15);
    const auto playing = run.runUntil(30);
    ASSERT_TRUE(shownInDump(playing["objects"], "pickUpBtn"));
    EXPECT_GT(shownChildren(before["objects"], "AccidentPictures"), 0u) << "the accident in the room";
    EXPECT_FALSE(shownInDump(playing["objects"], "AccidentPictures"));
    const auto after = run.runUntil(96);
    EXPECT_TRUE(shownInDump(after["objects"], "AccidentPictures")) << "back with the home";
}

// The interface while the claw is down and the retry offer read well at the three screen shapes.
TEST_F(CraneRun, TheInterfaceAndTheOfferPassTheLayoutCheckOnEveryShape) {
    for (const ScreenShape& shape : {kDesktop, kTablet, kPhone}) {
        SCOPED_TRACE(shape.name);
        // The size is set before the relaunch, so the game starts up in the shape under test.
        run.setScreenSize(shape.width, shape.height);
        returning(run, crane(""), 1);
        // Half a second after the first pick-up tap at 24, the claw is still going down.
        EXPECT_EQ(layoutFindings(run.runUntil(24.5)), "") << "the claw on its way down";
        const auto offer = run.runUntil(91);
        ASSERT_TRUE(shownInDump(offer["objects"], "TryAgainAd_NOFF"));
        EXPECT_EQ(layoutFindings(offer), "");
        // Runs on to the script's quit, so the next shape relaunches from a finished session.
        run.runUntil(110);
    }
}

} // namespace
} // namespace paw::test
