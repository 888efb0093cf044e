/*
 * Drives a single vehicle through simulated physics and checks its fuel, motor, jumps, air turn,
 * end panel and camera. Each test places a vehicle with build, at a stage and optionally raised or
 * turned over, then runs steps or seconds between the pedal calls and the checks. Fuel, the amount
 * to add and the wheels' floor flags are static members, so tests write them directly to reach a
 * state such as an empty tank without driving there. build comes first, because drive, body and
 * rearAxle are used as that vehicle's parts; loops call clear before building the next one.
 */
#include "tests/game/vehicle/DriveFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/vehicle/GasScriptPickup.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"

#include <cmath>

namespace paw::test {
namespace {

using Drive = Player_Wheel_Motor_V2;

// The budget is 33 seconds times a factor for the stage: at stage 4, 33 * 1.17 = 38.61 seconds of
// gas, which the counted steps must reproduce to within one step. The brake is tried first, on a
// full tank, so that a drain by it would show as a difference from the starting budget.
TEST_F(DriveFixture, OnTheGasVehicleOneAtLevelFourHasItsBudgetOfGasAndTheBrakeCostsNothing) {
    build(1, 4);
    drive->reverseSpeed = 60;
    EXPECT_FLOAT_EQ(Drive::startingFuelTimePass, 33 * 1.17f);
    EXPECT_FLOAT_EQ(Drive::Acceleration, 40);
    EXPECT_FLOAT_EQ(drive->wheelJoint->motor().maxMotorTorque, 40);
    EXPECT_FALSE(rearAxle->useMotor()) << "off until the gas";

    drive->ReverseMovementOnButtonDown();
    seconds(3);
    drive->OnReverseButtonExit();
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, Drive::startingFuelTimePass) << "braking is free";

    drive->MoveForwardOnButtonDown();
    EXPECT_TRUE(rearAxle->useMotor());
    int stepsOnGas = 0;
    // The bound of 5000 steps makes a tank that does not drain fail the time check below instead
    // of looping for ever. The loop leaves on the step that empties the tank, so the motor must be
    // off and hasEnded set without a further step.
    while (Drive::currentFuelTime > 0 && stepsOnGas < 5000) {
        steps(1);
        ++stepsOnGas;
    }
    EXPECT_NEAR(stepsOnGas * kStep, 38.61f, kStep);
    EXPECT_FALSE(rearAxle->useMotor()) << "the motor stops when the tank is dry";
    EXPECT_TRUE(drive->hasEnded);
    EXPECT_GT(body->position().x, 20) << "it drove";
}

TEST_F(DriveFixture, ACanOnAnEmptyTankRestartsTheMotorAndNeverOverfills) {
    build(1, 4);
    auto& can = make("Gas", {50, 3}, nullptr, "Gas").addComponent<GasScriptPickup>();
    // The can is made after build has set the budget, and one frame is enough for it to take that
    // budget as its amount.
    game.frame();
    EXPECT_FLOAT_EQ(can.addThisMuchGas, Drive::startingFuelTimePass) << "a full budget";

    Drive::currentFuelTime = 0;
    drive->hasEnded = true;
    // addGas works from the static addToFuel, so the amount is written before each call.
    Drive::addToFuel = can.returnGasAmount();
    drive->addGas();
    EXPECT_TRUE(drive->moveForward) << "even with the gas not held";
    EXPECT_TRUE(rearAxle->useMotor());
    EXPECT_FALSE(drive->hasEnded);
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, Drive::startingFuelTimePass);

    Drive::addToFuel = can.returnGasAmount();
    drive->addGas();
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, Drive::startingFuelTimePass) << "capped at the budget";
    // A negative amount goes through the same call and drains the tank: 38.61 - 10 = 28.61 seconds
    // are left.
    Drive::addToFuel = -10;
    drive->addGas();
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, Drive::startingFuelTimePass - 10) << "the raccoon's share";
}

// The checks stand on either side of the five seconds: closed at 1 + 3.5 = 4.5, open at 5.5. The
// gas is not pressed here, so the empty tank comes from the count and not from driving.
TEST_F(DriveFixture, LyingUpsideDownForFiveSecondsEmptiesTheTankAndOpensThePanel) {
    build(1, 1, 0.1f, 180);
    seconds(1);
    ASSERT_FALSE(dirtThrowLogic::isOnActualFloor || dirtThrowLogicR::isOnActualFloorR) << "wheels up";
    EXPECT_FALSE(panelOpen());
    seconds(3.5f);
    EXPECT_FALSE(panelOpen()) << "still counting";
    seconds(1);
    EXPECT_TRUE(panelOpen());
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, 0);
    EXPECT_TRUE(drive->hasEnded);
}

TEST_F(DriveFixture, TheRiderOnTheGroundOpensThePanelAfterTwoSecondsUnlessHeGetsUp) {
    for (bool getsUp : {true, false}) {
        SCOPED_TRACE(getsUp ? "gets up" : "stays down");
        build(1, 1, 0.1f, 180);
        seconds(0.5f);
        drive->MoveForwardOnButtonDown();
        drive->onTouchFloorCall();
        EXPECT_FALSE(drive->onDownF) << "the pedals let go";
        EXPECT_TRUE(drive->stopItNow);
        seconds(1);
        if (getsUp) drive->onTouchFloorExit();
        seconds(1.2f);
        EXPECT_EQ(panelOpen(), !getsUp);
        clear();
    }
}

TEST_F(DriveFixture, RunningDryWaitsForTheStopThenThreeAndAHalfSecondsAndACanInBetweenKeepsItClosed) {
    build(1, 1);
    seconds(0.5f);
    Drive::currentFuelTime = 0;
    // No pedal was pressed, so the vehicle is already standing and the wait for the stop adds next
    // to nothing: closed at 3.4 seconds, open at 3.6.
    seconds(3.4f);
    EXPECT_FALSE(panelOpen());
    seconds(0.2f);
    EXPECT_TRUE(panelOpen());
}

TEST_F(DriveFixture, ACanWhileTheStopCheckRunsKeepsThePanelClosedAndShortensTheCount) {
    build(1, 1);
    seconds(0.5f);
    Drive::currentFuelTime = 0;
    seconds(1);
    Drive::addToFuel = 5;
    drive->addGas();
    // addGas sets moveForward even with no pedal held, so without this release the vehicle would
    // drive off on the new fuel.
    drive->OnForwardButtonExit();
    // With the second before the can this makes 4 seconds since the tank ran dry, past the 3.5 at
    // which the panel would otherwise have opened.
    seconds(3);
    EXPECT_FALSE(panelOpen());
    EXPECT_FLOAT_EQ(drive->countOff, 1);
}

TEST_F(DriveFixture, AJumpNeedsAWheelDownComesATenthLaterAndOnlyOncePerTwoSeconds) {
    build(1, 1);
    seconds(1);
    ASSERT_TRUE(drive->isTouchingFloor);
    const float rest = body->position().y;
    drive->callOnJumpTut();
    // Four steps are still short of the tenth of a second before the impulse, and the three after
    // them take the run past it.
    steps(4);
    EXPECT_NEAR(body->velocity().y, 0, 0.5f) << "not yet";
    steps(3);
    EXPECT_GT(body->velocity().y, 2) << "the impulse, a tenth of a second and at most a frame later";
    seconds(1);
    // A request in the air is refused too, so the vehicle has to be down for the two-second limit
    // to be the reason the next one fails.
    while (!drive->isTouchingFloor)
        steps(1);
    drive->callOnJumpTut();
    seconds(0.3f);
    EXPECT_LT(body->velocity().y, 1) << "within two seconds of the last";
    // A refused request does not start the two seconds again: the key press comes about 1.3
    // seconds after it, but over 2.3 after the first jump, and is granted.
    seconds(1);
    // Space on the desktop asks as the swipe does.
    world().input().push({engine::InputEvent::Kind::KeyDown, 0, {}, "space"});
    steps(2);
    world().input().push({engine::InputEvent::Kind::KeyUp, 0, {}, "space"});
    seconds(0.2f);
    EXPECT_GT(body->position().y, rest + 0.1f) << "again after two seconds";
    EXPECT_FALSE(Drive::jumpBool) << "used up";
}

// The request is cleared on the next step and not kept for later; if it were kept, the vehicle
// would jump by itself on landing.
TEST_F(DriveFixture, AJumpRequestInTheAirIsUsedUpAndDoesNothing) {
    build(1, 1, 20);
    drive->callOnJumpTut();
    steps(1);
    EXPECT_FALSE(Drive::jumpBool);
    EXPECT_FALSE(drive->isDownJumping);
    seconds(0.2f);
    EXPECT_LT(body->velocity().y, 0) << "still falling";
}

// One second of gas at 30 degrees a second adds about 30 degrees. Vehicle 5 gets no such turn but
// has an extraCamSize of 2 where vehicle 1 has 0. Starting at a height of 30 leaves room to fall
// for the whole second without touching the ground.
TEST_F(DriveFixture, GasInTheAirTurnsTheBodyThirtyDegreesASecondButNeverVehicleFive) {
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        build(n, 1, 30);
        // Without the motor's pull on the body only the air turn shows.
        drive->changeValuesTesting_NOFF = true;
        drive->setVehicleParameters();
        const float before = body->rotation();
        drive->MoveForwardOnButtonDown();
        seconds(1);
        if (n == 5) {
            EXPECT_NEAR(body->rotation(), before, 3) << "only what the wheels' axles pull";
            EXPECT_FLOAT_EQ(camera->orthographicSize(), drive->DefaultCameraSize);
            EXPECT_FLOAT_EQ(drive->extraCamSize, 2);
        } else {
            EXPECT_NEAR(body->angularVelocity(), 30, 0.5f);
            EXPECT_NEAR(body->rotation() - before, 30, 1.5f);
            EXPECT_FLOAT_EQ(drive->extraCamSize, 0);
        }
        EXPECT_TRUE(drive->moveForward) << "the gas drains in the air too";
        drive->OnForwardButtonExit();
        clear();
    }
}

// Back on its rear wheel after standing on its front one the vehicle is on the floor again: the gas
// no longer turns it as in the air (it spun in loops on the rear wheel).
TEST_F(DriveFixture, BackOnTheRearWheelAfterStandingOnTheFrontOneTheGasTurnsNothing) {
    build(1, 1);
    drive->changeValuesTesting_NOFF = true;
    drive->setVehicleParameters();
    seconds(0.5f);
    ASSERT_TRUE(dirtThrowLogic::isOnActualFloor);
    // The state is set by hand. dirtThrowLogic holds the rear wheel's flag and dirtThrowLogicR the
    // front one's, so only the rear wheel counts as down, and the drive itself has to clear algy
    // once the gas is on.
    drive->algy = true;
    dirtThrowLogicR::isOnActualFloorR = false; // the front wheel lifted
    drive->MoveForwardOnButtonDown();
    seconds(0.5f);
    EXPECT_FALSE(drive->algy);
    EXPECT_TRUE(drive->isTouchingFloor);
    // The limit is a third of the 30 degrees a second of the air turn, so that turn could not pass
    // unnoticed.
    EXPECT_LT(std::abs(body->angularVelocity()), 10);
    drive->OnForwardButtonExit();
}

TEST_F(DriveFixture, TheFinishStopsTheMotorAndAnExtraLifeFillsTheTankWithTheMotorOff) {
    build(1, 2);
    drive->MoveForwardOnButtonDown();
    seconds(1);
    drive->callOnEndWinReached();
    EXPECT_FALSE(drive->moveForward);
    EXPECT_FALSE(rearAxle->useMotor());
    drive->MoveForwardOnButtonDown();
    EXPECT_FALSE(drive->moveForward) << "the run is over";

    // These values are forced so that what the new life resets can be told apart from countOff,
    // which it leaves alone.
    Drive::currentFuelTime = 0;
    drive->countOff = -1;
    drive->onlyOnce = true;
    drive->restartNewLifeSet();
    // Stage 2 has its own factor: 33 * 1.21 = 39.93 seconds.
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, 33 * 1.21f);
    EXPECT_FALSE(drive->hasEnded || drive->onlyOnce || rearAxle->useMotor());
    EXPECT_FLOAT_EQ(rearAxle->motor().motorSpeed, -drive->MaxMotorSpeedDefT);
    EXPECT_FLOAT_EQ(rearAxle->motor().maxMotorTorque, 25);
    EXPECT_FLOAT_EQ(drive->countOff, -1) << "kept through the new life";
}

TEST_F(DriveFixture, OnANarrowScreenTheCameraWidensWithSpeedAndTheMarkerFollowsTheBodyAlongTheRoad) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Set before build so that the vehicle starts on the narrow screen, and put back at the end
    // because the size is shared with the tests that follow.
    engine::Screen::setSize(1024, 768);
    OnCreateWalkGame::levelLengthGet = 90;
    engine::RectTransform* marker = nullptr;
    // This has to be assigned before build, which runs it on the new vehicle; marker is null until
    // then.
    beforeStart = [&](Drive& d) {
        // A bar 200 wide centred at 100: the road from 0 to 200 for a course of 90 and 10 more.
        engine::RectTransform& bar = *world().createUIObject("RoadBar").rectTransform();
        bar.setSizeDelta({200, 10});
        bar.setPosition({100, 0, 0});
        d.roadBar = &bar;
        marker = world().createUIObject("RoadMarker").rectTransform();
        d.roadMarker = marker;
        d.cameraVehicleSpeed = 3;
    };
    build(1, 4);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 10);
    EXPECT_FLOAT_EQ(drive->MaxCamerSize, 13);
    drive->MoveForwardOnButtonDown();
    seconds(6);
    EXPECT_GT(camera->orthographicSize(), 10) << "faster than two thirds of the threshold";
    EXPECT_LE(camera->orthographicSize(), 13 + drive->zoomSpeed * kStep) << "a step at most past the largest";
    // The bar's 200 units stand for 90 + 10 = 100 units of course, two for each unit driven: a
    // body at x 30 puts the marker at 60.
    EXPECT_NEAR(marker->position().x, 2 * body->position().x, 0.5f);
    engine::Screen::setSize(width, height);
}

} // namespace
} // namespace paw::test
