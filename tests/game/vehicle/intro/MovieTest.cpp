/*
 * Checks the opening movie of level 1: what is on screen, when each step happens, what the pet
 * says, and how the movie ends or is skipped. Expected times are added up from the director's own
 * delay fields, so retuning a delay moves the checks with it. Most checks stand a little before
 * and a little after a step, through until, which only goes forward. A reload builds the level
 * anew, so references taken from the director belong to the load they were fetched in.
 */
#include "tests/game/vehicle/intro/IntroFixture.hpp"

#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "game/texts/LanguageCodes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace paw::test {
namespace {

// Both helpers look their object up on every call, so they keep working after a reload; the
// reference one of them returned before it does not.
struct Movie : IntroFixture {
    DirectorMovieLogic& director() { return *world().findObjectOfType<DirectorMovieLogic>(); }
    float catX() { return game.find("CatVehicle")->transform().position().x; }
};

TEST_F(Movie, ModeZeroHidesTheRideAndShowsTheSkipButton) {
    openIntro(0);
    EXPECT_TRUE(shown("skipBtn"));
    EXPECT_TRUE(shown("titleText"));
    for (const char* hidden :
         {"GasPedal", "BrakePedal", "CoinsWalk", "FuelGauge", "RoadBar", "Vehicle1", "TutorialWalk"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(animatorOf("Main Camera").currentStateName(), "movie");
    EXPECT_EQ(director().motor.maxMotorTorque,
              game.find("CatVehicle")->getComponent<engine::WheelJoint2D>()->motor().maxMotorTorque)
        << "the cat vehicle's motor is copied";
}

// The cat driving up and stopping, the storm, the zoom, the explosion that takes the skate apart and
// the cat leaving, each at its time.
TEST_F(Movie, TheStepsFollowTheirTimes) {
    openIntro(0);
    DirectorMovieLogic& d = director();
    // The delays chain: the cat's start counts from the end of the intro, its stop from its start,
    // and both the explosion and the departure from its stop. With an intro of 2, a motor delay of
    // 3 and a stop delay of 4, it starts at 5 and stops at 9.
    const double catStarts = d.introLengthDelayStart + d.startVehicleMotorDelay;
    const double catStops = catStarts + d.stopWheelDelay;
    const double explodes = catStops + d.xplodeDelayAfterStop;
    const double catLeaves = catStops + d.catoAwayStartDelay;
    // Taken right after opening, as the position that the waiting and the driving are both
    // measured from.
    const float parked = catX();

    until(d.FXstartSTROMdelay - 0.1);
    EXPECT_FALSE(shown("StormFx"));
    until(d.FXstartSTROMdelay + 0.1);
    EXPECT_TRUE(shown("StormFx"));
    EXPECT_TRUE(shown("MovieMusic"));
    EXPECT_TRUE(shown("Butterflies"));
    until(catStarts - 0.1);
    EXPECT_NEAR(catX(), parked, 0.05f) << "the cat waits for its cue";
    until(catStops + d.zoomInCameraDelay + 0.1);
    const float stopped = catX();
    // The cat drives towards smaller x, so having moved more than 3 units shows as a value below
    // parked - 3.
    EXPECT_LT(stopped, parked - 3) << "it drove up to the pet";
    EXPECT_EQ(animatorOf("Main Camera").currentStateName(), "zoom");
    EXPECT_FALSE(shown("speechCloudWalk")) << "the cloud makes way for the zoom";
    until(explodes - 0.1);
    EXPECT_NEAR(catX(), stopped, 0.3f) << "braked";
    // The joint is still enabled just before the explosion; without this check, a gear that was
    // loose from the start would also pass the one after it.
    EXPECT_TRUE(game.find("Gear1")->getComponent<engine::FixedJoint2D>()->enabled());
    until(explodes + 0.1);
    EXPECT_TRUE(shown("ExplosionFx"));
    EXPECT_EQ(animatorOf("Main Camera").currentStateName(), "shake");
    for (const char* gear : {"Gear1", "Gear2", "Gear3"})
        EXPECT_FALSE(game.find(gear)->getComponent<engine::FixedJoint2D>()->enabled()) << gear;
    EXPECT_FALSE(game.find("MovieSkate")->getComponent<engine::SliderJoint2D>()->enabled());
    until(catLeaves + 0.1);
    EXPECT_EQ(animatorOf("Cat").currentStateName(), "away");
}

// Each line with its woof at its time; the last line's end reloads into the tutorial.
TEST_F(Movie, TheLinesFollowTheirTimesAndTheEndReloadsIntoTheTutorial) {
    openIntro(0);
    DirectorMovieLogic& d = director();
    double at = d.introLengthDelayStart;
    // A baseline, so that woofs played before the first line are not counted as the movie's.
    const int woofs = game.timesPlayed("woof");
    for (int n = 1; n <= DirectorMovieLogic::lines; ++n) {
        SCOPED_TRACE(n);
        until(at + 0.05);
        EXPECT_TRUE(shown("speechCloudWalk"));
        EXPECT_EQ(cloud(), movieLine(n));
        at += n == 5 ? d.dogSayLength5q : d.dogSayLength[static_cast<size_t>(n - 1)];
    }
    EXPECT_EQ(game.timesPlayed("woof") - woofs, DirectorMovieLogic::lines);
    until(at - 0.1);
    // One load so far, the opening itself; the second has to come from the movie's end and not
    // earlier.
    EXPECT_EQ(loadsOf(level1), 1);
    until(at + 0.1);
    runUntil([&] { return loadsOf(level1) == 2; }, 1);
    game.frame();
    EXPECT_EQ(mode(), 2);
    EXPECT_TRUE(shown("TutorialWalk"));
    EXPECT_FALSE(shown("MovieDirector"));
    EXPECT_FALSE(shown("titleText"));
}

TEST_F(Movie, LineFiveIsTheSameQuestionInEveryLanguage) {
    openIntro(0);
    DirectorMovieLogic& d = director();
    until(d.introLengthDelayStart + 0.1);
    for (std::string_view code : languages::all) {
        // Setting the field and calling say directly tries a language without restarting the level
        // or waiting for the line's time.
        d.language = std::string(code);
        d.say(5);
        EXPECT_EQ(cloud(), "?????") << code;
        d.say(4);
        EXPECT_NE(cloud(), "?????") << code;
    }
}

// After each skip, the steps the skipped part still had pending never reach the reloaded level.
TEST_F(Movie, ASkipGoesToTheTutorialAndASecondToPlayWithNothingPendingAfterEither) {
    openIntro(0);
    // One second after the first line comes up, with the movie's ending still ahead.
    until(director().introLengthDelayStart + 1);
    skip();
    EXPECT_EQ(mode(), 2);
    EXPECT_TRUE(shown("TutorialWalk"));
    EXPECT_TRUE(shown("skipBtn"));
    EXPECT_EQ(cloud(), tutorialLine(0));
    // Fetched after the skip, because the tutorial director belongs to the reloaded level.
    const directorTutorialLogic& t = tutorial();
    const double beforeItsOwnEnd = t.startTutDelay + t.gasShowLength + t.brakeShowLength + t.jumpShowLength +
                                   t.FuelIndicatorLength + t.coinsIndicatorLength + t.RoadIndicatorLength;
    // This sum is the start of the tutorial's last line. Its own reload into play comes later
    // still, so a load seen by now would have to come from the movie.
    until(beforeItsOwnEnd);
    // Two loads: the opening and the one skip.
    EXPECT_EQ(loadsOf(level1), 2) << "no movie step reloaded the tutorial";
    EXPECT_EQ(mode(), 2);
    EXPECT_FALSE(shown("StormFx"));

    skip();
    EXPECT_EQ(mode(), 3);
    EXPECT_FALSE(shown("skipBtn"));
    EXPECT_FALSE(shown("speechCloudWalk"));
    EXPECT_FALSE(shown("MovieCrops"));
    EXPECT_TRUE(shown("GasPedal"));
    EXPECT_TRUE(shown("BrakePedal"));
    // Counted from the second skip, which reset openedAt, so this is a full minute of play.
    until(60);
    EXPECT_EQ(loadsOf(level1), 3) << "no tutorial step reloaded the ride";
    EXPECT_FALSE(shown("speechCloudWalk"));
    EXPECT_EQ(mode(), 3);
}

} // namespace
} // namespace paw::test
