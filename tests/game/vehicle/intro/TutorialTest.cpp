/*
 * Follows the control tutorial of level 1 step by step: the line in the cloud, the highlighted
 * control, the pulsing animators, the demonstration jumps and the change to play. Start times are
 * running sums of the tutorial's own length fields, so the checks follow a retuned length. Since
 * until only moves forward, steps are visited in order and each is looked at just before and just
 * after its start. The last test covers which vehicle demonstrates when the fifth one is chosen.
 */
#include "tests/game/vehicle/intro/IntroFixture.hpp"

#include "engine/ui/Image.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace paw::test {
namespace {

struct Tutorial : IntroFixture {
    engine::Transform& highlight() { return tutorial().fxBackObject->transform(); }
    // True when the highlight is active and less than half a unit from the target on both x and y;
    // depth is ignored. The target must exist, as its lookup is used unchecked.
    bool highlightOn(std::string_view target) {
        const engine::Vector3 a = highlight().position(), b = game.find(target)->transform().position();
        return highlight().gameObject().activeInHierarchy() && std::abs(a.x - b.x) < 0.5f &&
               std::abs(a.y - b.y) < 0.5f;
    }
};

// What one step of the tutorial is expected to show: the number of its line and the object under
// the highlight.
struct Step {
    int line;
    const char* highlighted; // null: the highlight is hidden
};

// Gas, brake, the jump shown twice, fuel, coins, distance and the end line; play 6 s after it.
TEST_F(Tutorial, WalksThroughTheControlsInOrderThenPlays) {
    openIntro(2);
    directorTutorialLogic& t = tutorial();
    EXPECT_EQ(cloud(), tutorialLine(0));
    EXPECT_FALSE(highlight().gameObject().activeSelf());
    // The tutorial shows these controls without letting them be raycast targets.
    for (const char* control : {"GasPedal", "BrakePedal", "CoinsWalk", "RoadBar"})
        EXPECT_FALSE(game.find(control)->getComponent<engine::Image>()->raycastTarget()) << control;

    // Each step starts where the one before it ends: with a start delay of 2, a gas length of 4
    // and a brake length of 3, gas is at 2, brake at 6 and jump at 9.
    const double gasAt = t.startTutDelay, brakeAt = gasAt + t.gasShowLength,
                 jumpAt = brakeAt + t.brakeShowLength, fuelAt = jumpAt + t.jumpShowLength,
                 coinsAt = fuelAt + t.FuelIndicatorLength, roadAt = coinsAt + t.coinsIndicatorLength,
                 endAt = roadAt + t.RoadIndicatorLength;
    const struct {
        double at;
        Step step;
    } steps[] = {{gasAt, {1, "GasPedal"}},   {brakeAt, {2, "BrakePedal"}}, {jumpAt, {3, "handShow"}},
                 {fuelAt, {4, "FuelGauge"}}, {coinsAt, {5, "CoinsWalk"}},  {roadAt, {6, "RoadBar"}},
                 {endAt, {7, nullptr}}};
    for (const auto& [at, step] : steps) {
        SCOPED_TRACE(step.line);
        until(at - 0.1);
        EXPECT_EQ(cloud(), tutorialLine(step.line - 1));
        until(at + 0.05);
        EXPECT_EQ(cloud(), tutorialLine(step.line));
        if (step.highlighted)
            EXPECT_TRUE(highlightOn(step.highlighted));
        else
            EXPECT_FALSE(highlight().gameObject().activeInHierarchy());
        // A control pulses during its own step and has to be back on "still" in the next, so most
        // cases also look at the control they take over from.
        switch (step.line) {
        case 1:
            EXPECT_TRUE(animatorOf("GasPedal").enabled());
            EXPECT_EQ(animatorOf("GasPedal").currentStateName(), "pulse");
            break;
        case 2:
            EXPECT_EQ(animatorOf("GasPedal").currentStateName(), "still");
            EXPECT_EQ(animatorOf("BrakePedal").currentStateName(), "pulse");
            break;
        case 3:
            EXPECT_TRUE(shown("handShow"));
            // In the jump step the highlight hangs from the hand, so it moves along with it.
            EXPECT_EQ(highlight().parent(), &game.find("handShow")->transform());
            break;
        case 4:
            EXPECT_FLOAT_EQ(highlight().localScale().x, directorTutorialLogic::highlightScaleOnIndicators);
            EXPECT_EQ(animatorOf("FuelGauge").currentStateName(), "pulse");
            break;
        case 5:
            EXPECT_EQ(animatorOf("FuelGauge").currentStateName(), "still");
            EXPECT_EQ(animatorOf("CoinsWalk").currentStateName(), "pulse");
            break;
        case 6:
            EXPECT_EQ(animatorOf("RoadBar").currentStateName(), "pulse");
            break;
        default:
            EXPECT_EQ(animatorOf("RoadBar").currentStateName(), "still");
            break;
        }
    }
    // Still the opening load just before the wait is over; the reload into play may not cut the
    // last line short.
    until(endAt + directorTutorialLogic::playAfterLastLine - 0.1);
    EXPECT_EQ(loadsOf(level1), 1);
    until(endAt + directorTutorialLogic::playAfterLastLine + 0.2);
    runUntil([&] { return loadsOf(level1) == 2; }, 1);
    EXPECT_EQ(mode(), 3);
    EXPECT_FALSE(shown("skipBtn"));
}

// The hand shows 0.6 s before each of the two demonstration jumps.
TEST_F(Tutorial, TheJumpStepJumpsTwiceEachAfterTheHand) {
    openIntro(2);
    directorTutorialLogic& t = tutorial();
    const double jumpAt = t.startTutDelay + t.gasShowLength + t.brakeShowLength;
    // The motor script the tutorial itself drives, so the jump is measured on the vehicle that
    // demonstrates.
    Player_Wheel_Motor_V2& drive = *t.scriptyToCall;
    // Both jumps are counted from the start of the jump step, the second by its own delay and not
    // from the first.
    const double jumps[] = {jumpAt + directorTutorialLogic::handBeforeJump, jumpAt + t.jumpAgainDelay};
    for (double at : jumps) {
        // 0.3 s before the jump lies inside the time the hand is up, and the vehicle has not left
        // the ground for this jump yet.
        until(at - 0.3);
        EXPECT_TRUE(shown("handShow"));
        const float before = drive.getComponent<engine::Rigidbody2D>()->velocity().y;
        until(at + 0.15);
        // Compared with the speed 0.45 s earlier, so a vehicle that is merely bouncing a little
        // does not count as jumping.
        EXPECT_GT(drive.getComponent<engine::Rigidbody2D>()->velocity().y, before + 1)
            << "jumped at " << at - jumpAt;
    }
}

TEST_F(Tutorial, WithTheFifthVehicleTheFirstVehicleDemonstrates) {
    openIntro(2, 5);
    ASSERT_NE(tutorial().scriptyToCall, nullptr);
    // The script sits directly under the first vehicle, although the fifth was the one chosen on
    // opening.
    EXPECT_EQ(tutorial().scriptyToCall->transform().parent(), &tutorial().Vehicle1->transform());
    EXPECT_EQ(tutorial().Vehicle1->name(), "Vehicle1");
}

} // namespace
} // namespace paw::test
