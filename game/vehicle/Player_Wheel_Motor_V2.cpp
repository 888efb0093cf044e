/*
 * Turns pedal calls, jump requests and wheel contacts into motor settings, spin and impulses on a
 * two-wheeled body, and decides when a run is over. The pedal methods set flags and the joint's
 * motor at once, while the turning they ask for waits for the next physics step. In that step
 * floorSensing must run before airRotation, which reads the contact and spin it has just stored.
 * After each frame lateUpdate refreshes speed and tilt, burns fuel and then runs endChecks on the
 * new values. Fuel, capacity and the jump and landing flags are static, so other classes work on
 * the same values.
 */
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/FuelGauge.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "game/vehicle/dirtThrowLogic.hpp"
#include "game/vehicle/dirtThrowLogicR.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
constexpr int kHeavyVehicle = 5; // too heavy to turn in the air, seen from further away
constexpr float kBrakeTorque = 1000;
// Box2D turns a body at most a quarter turn per 0.02 s step.
constexpr float kMaxMotorSpeed = 0.5f * 180 / 0.02f;
constexpr float kWideScreen = 1.4f;
// Degrees within one turn, 180 being fully over; strictlyBetween leaves out both ends, so exactly
// 140 is not yet upside down.
constexpr float kUpsideDownFrom = 140, kUpsideDownTo = 250;
constexpr float kRiderDownFrom = 120, kRiderDownTo = 240;
// Vertical speed at contact: -9 is a hard landing, while exactly -7 still counts as a soft one.
constexpr float kHardLanding = -7;

engine::Rigidbody2D* bodyOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<engine::Rigidbody2D>() : nullptr;
}

bool strictlyBetween(float value, float low, float high) {
    return low < value && value < high;
}
} // namespace

engine::Rigidbody2D* Player_Wheel_Motor_V2::body() const {
    return getComponent<engine::Rigidbody2D>();
}

void Player_Wheel_Motor_V2::requiredReferences(engine::RequiredReferences& refs) const {
    refs.need("wheelJoint", wheelJoint);
    refs.need("leftWheel", leftWheel);
    refs.need("rightWheel", rightWheel);
    refs.need("vehicleValues", vehicleValues);
    refs.need("cameraRef", cameraRef);
}

// ---- motor and rotation ----

void Player_Wheel_Motor_V2::setMotorRun(float speed, float torque) {
    // The limit comes to 0.5 * 180 / 0.02 = 4500 degrees per second, so a request for -6000 runs
    // at -4500.
    motor.motorSpeed = std::clamp(speed, -kMaxMotorSpeed, kMaxMotorSpeed);
    motor.maxMotorTorque = torque;
    // The joint gets the whole struct, and the field keeps a copy so that later calls can change
    // the speed and pass the same torque back in.
    wheelJoint->setMotor(motor);
}

void Player_Wheel_Motor_V2::setMotorOn(bool on) {
    wheelJoint->setUseMotor(on);
}

void Player_Wheel_Motor_V2::setAllAngularSpeeds(float degreesPerSecond) {
    // Body and wheels are set together: a wheel left spinning would pass its turn back to the body
    // through the joint.
    for (engine::Rigidbody2D* b : {body(), bodyOf(leftWheel), bodyOf(rightWheel)})
        if (b) b->setAngularVelocity(degreesPerSecond);
}

void Player_Wheel_Motor_V2::allowAirRotation(float direction) {
    startPivotVehicle = true;
    directionPivot = direction;
}

void Player_Wheel_Motor_V2::playDirt(bool on) {
    if (!dirt) return;
    if (on)
        dirt->play();
    else
        dirt->stop();
}

// ---- start ----

void Player_Wheel_Motor_V2::onEnable() {
    setVehicleParameters();
}

void Player_Wheel_Motor_V2::setVehicleParameters() {
    // A vehicle number below 1 is read as vehicle 1, here and in start, so both choose the same
    // vehicle.
    const int vehicle = std::max(vehicleValues->getActiveVehicleInt(), 1);
    const auto row = DefaultVehicleValues::getValueForVehicleLevel(
        vehicle, vehicleValues->VehicleLevelGetForSettingVehiclesParam());
    if (changeValuesTesting_NOFF) {
        Acceleration = AccelerationDefT;
        Grip = GripDefT;
        Suspension = SuspensionDefT;
    } else {
        // The row's order is fixed: acceleration, grip, suspension, fuel factor. Acceleration
        // serves as the motor's torque.
        Acceleration = row[0];
        Grip = row[1];
        Suspension = row[2];
        FuelMultiplyerDefT = row[3];
        MaxSpeed = MaxMotorSpeedDefT;
    }
    // This is the tank's capacity in seconds of gas, and addGas caps at it: 33 seconds with a
    // factor of 1.2 give 39.6.
    startingFuelTimePass = startingFuelTime * FuelMultiplyerDefT;
    // The bought vehicles keep the centre of mass they were built with: moved onto the front axle the
    // driven rear wheel loses its grip, moved past it the vehicle tips onto its nose.
    setMotorRun(-MaxSpeed, Acceleration);
    // The wheels share one surface.
    for (const auto* wheel : {&leftWheel, &rightWheel})
        if (auto* collider = (*wheel)->getComponent<engine::CircleCollider2D>()) {
            // The material is read, changed in its friction alone and set back, so its other
            // values stay as they were.
            engine::PhysicsMaterial2D surface = collider->material();
            surface.friction = Grip;
            collider->setMaterial(surface);
        }
}

void Player_Wheel_Motor_V2::start() {
    vehicleValues->onStartGameCoinReset();
    // Without this object or a child under it, endPanel_ stays null and openEndPanel does nothing.
    if (engine::GameObject* parent = world().find("EndUI_Parent"))
        if (parent->transform().childCount() > 0) endPanel_ = &parent->transform().getChild(0)->gameObject();
    const bool heavy = std::max(vehicleValues->getActiveVehicleInt(), 1) == kHeavyVehicle;
    // With a factor of 0 the pedals add no spin in airRotation, which then writes back the angular
    // speed it measured.
    angularFactorV = heavy ? 0 : 1500;
    extraCamSize = heavy ? 2 : 0;
    // A 1024 by 768 screen has a ratio of 1.33 and zooms between 10 and 13; one of 1920 by 1080
    // has 1.78 and gets 7 for both ends, which leaves zoomCamera nothing to do. The heavy vehicle
    // adds 2 to each size.
    if (checkScreenRatio() < kWideScreen) {
        DefaultCameraSize = extraCamSize + 10;
        MaxCamerSize = extraCamSize + 13;
    } else {
        DefaultCameraSize = MaxCamerSize = extraCamSize + 7;
    }
    cameraRef->setOrthographicSize(DefaultCameraSize);
    LevelLength = OnCreateWalkGame::levelLengthGet;
    // The flag is static and outlives a run; left set, it would make ReachedEndLogic ignore the
    // finish.
    EndLogic::hasRechedEnd = false;
    angularAmount = angularDefault;
    // This has to come before the fuel is filled, because it works out the capacity that the next
    // line reads.
    setVehicleParameters();
    currentFuelTime = startingFuelTimePass.get();
    if (fuelGauge) fuelGauge->setFuelTime();
    TimeFromStart = 0;
    // The field takes over what the joint really holds, so later calls that reuse
    // motor.maxMotorTorque start from the joint's own value.
    motor = wheelJoint->motor();
    setMotorOn(false);
    if (roadBar) {
        const float length = roadBar->rect().width * roadBar->transform().lossyScale().x;
        // The left end is found from the bar's centre, so the bar's position must be its middle.
        roadLeft_ = roadBar->transform().position().x - length / 2;
        // Ten metres are added to the level's length, so the marker stops short of the bar's end.
        // A bar 220 long on a level of 100 gives 220 / 110 = 2 per metre.
        factorScale_ = length / (LevelLength + 10);
    }
}

float Player_Wheel_Motor_V2::checkScreenRatio() const {
    // A height of 0 gives a ratio of 0 instead of a division by zero, and start then treats the
    // screen as narrow.
    return engine::Screen::height() > 0
               ? static_cast<float>(engine::Screen::width()) / engine::Screen::height()
               : 0;
}

// ---- physics steps ----

void Player_Wheel_Motor_V2::fixedUpdate() {
    floorSensing();
    airRotation();
}

void Player_Wheel_Motor_V2::floorSensing() {
    engine::Rigidbody2D* b = body();
    if (!b) return;
    // The spin is stored before airRotation changes it, so each step builds on what the physics
    // left behind.
    currentAngularV = b->angularVelocity();
    TimeFromStart += engine::Time::fixedDeltaTime();
    const bool rearDown = dirtThrowLogic::isOnActualFloor;
    const bool frontDown = dirtThrowLogicR::isOnActualFloorR;
    if (rearDown || frontDown) {
        // While algy is set a wheel contact still counts as being in the air, so a held pedal can
        // tip a vehicle that stands on its front wheel.
        if (algy) {
            isTouchingFloor = false;
            // Standing on the front wheel ends once the rear one is down: counted as in the air
            // on the rear wheel alone, the gas spun the vehicle over and over.
            if (rearDown) algy = stopOnce = false;
        } else {
            isTouchingFloor = true;
        }
        // A front wheel alone on the floor must last 0.15 seconds before it counts as a stand;
        // stopOnce keeps later steps from starting the check again meanwhile.
        if (frontDown && !rearDown && !stopOnce) {
            stopOnce = true;
            invoke("checkIfStillOneOff", 0.15f, [this] { checkIfStillOneOff(); });
        }
        // Armed by resetShit after a jump, this runs for the first contact only: it plays the
        // landing sound and hands the camera back from its jump view.
        if (doItThanNot) {
            doItThanNot = false;
            if (springSound) {
                springSound->setPitch(b->velocity().y < kHardLanding ? 0.7f : 1.2f);
                springSound->play();
            }
            CameraController1::changeCam = false;
            CameraController1::adjustBack = true;
        }
    } else {
        isTouchingFloor = false;
        // With the gas held in the air, nullIt is set again in every step, so the spin never
        // builds up: at a step of 0.02 s airRotation sets 1500 * 0.02 = 30 degrees per second each
        // time. Setting moveForward keeps the fuel burning.
        if (onDownF) {
            moveForward = true;
            nullIt = true;
            allowAirRotation(1);
        }
    }
    // Both wheels off the bridge clear the flag, while a tilt of 15 or less on it leaves the flag
    // unchanged. While it is set, airRotation adds no spin.
    if (!dirtThrowLogic::onBridgeL && !dirtThrowLogicR::onBridgeR)
        bridgeIs = false;
    else if (engine::Mathf::repeat(transform().localRotationZ(), 360) > 15)
        bridgeIs = true;
}

void Player_Wheel_Motor_V2::checkIfStillOneOff() {
    // The stand is over if the front wheel has lifted or the rear one has come down; clearing
    // stopOnce lets floorSensing start a new check.
    if (!dirtThrowLogicR::isOnActualFloorR || dirtThrowLogic::isOnActualFloor) {
        cancelInvoke("checkIfStillOneOff");
        stopOnce = false;
        return;
    }
    algy = true;
    startPivotVehicle = true;
}

void Player_Wheel_Motor_V2::airRotation() {
    engine::Rigidbody2D* b = body();
    if (!b) return;
    // Pedal presses ask for this reset so that a turn starts from rest and not from the spin of
    // the one before.
    if (nullIt) {
        nullIt = false;
        angularAmount = currentAngularV = 0;
        setAllAngularSpeeds(0);
    }
    // The jump comes before the early returns below, so it works without a pedal held.
    jumpStep();
    if (!startPivotVehicle) return;
    if (isTouchingFloor) {
        if (enableCatoAssist) currentAngularV = angularAmount = 0;
        return;
    }
    const bool pedal = onDownF || onDownB;
    // The added amount grows with each step. With the reverse pedal held from rest and steps of
    // 0.02 s, the speed goes -30, -90, -180, -300 if nothing else turns the body, and at -300 the
    // limit stops further gain.
    if (strictlyBetween(currentAngularV, -angularMaxV, angularMaxV) && !bridgeIs && !stopItNow &&
        !enableCatoAssist && pedal) {
        angularAmount += angularFactorV * engine::Time::fixedDeltaTime();
        b->setAngularVelocity(currentAngularV + angularAmount * directionPivot);
    }
}

// ---- jumps ----

void Player_Wheel_Motor_V2::jumpStep() {
    if (!world().input().getKey("space") && !jumpBool) return;
    // The request is used up even when the jump is refused below, so a tap in the air doesn't fire
    // later on landing.
    jumpBool = false;
    playDirt(false);
    if (isDownJumping || !isTouchingFloor) return;
    isDownJumping = true;
    // Spin is cleared and rotation frozen so that the vehicle rises level. From here the impulse
    // comes after 0.1 s, resetShit frees the rotation at 0.4 s and the next jump is possible at 2
    // s.
    angularAmount = currentAngularV = 0;
    engine::Rigidbody2D* b = body();
    b->setAngularVelocity(0);
    b->setConstraints(b->constraints() | engine::RigidbodyConstraints2D::FreezeRotation);
    startSequence(jumpTakeOff());
    startSequence(jumpCooldown());
}

engine::Sequence Player_Wheel_Motor_V2::jumpTakeOff() {
    co_await engine::wait(0.1f);
    cancelInvoke("resetShit");
    // The delay lets the wheels leave the floor before the landing check is armed; armed at once,
    // the take-off contact would count as a landing.
    invoke("resetShit", 0.3f, [this] { resetShit(); });
    engine::Rigidbody2D* b = body();
    b->addForce({0, jumpUpForce}, engine::ForceMode2D::Impulse);
    if (jumpSound) jumpSound->play();
    CameraController1::beforeJump = b->position();
    // Each jump's camera measures its own take-off.
    CameraController1::yes = true;
    CameraController1::changeCam = true;
    CameraController1::normal = false;
    CameraController1::adjustBack = false;
}

engine::Sequence Player_Wheel_Motor_V2::jumpCooldown() {
    co_await engine::wait(2);
    isDownJumping = false;
}

void Player_Wheel_Motor_V2::resetShit() {
    stopItNow = false;
    doItThanNot = true;
    angularAmount = currentAngularV = 0;
    setAllAngularSpeeds(0);
    engine::Rigidbody2D* b = body();
    // Only the rotation bit is cleared, so other constraints on the body survive the jump.
    b->setConstraints(static_cast<engine::RigidbodyConstraints2D>(
        static_cast<unsigned>(b->constraints()) &
        ~static_cast<unsigned>(engine::RigidbodyConstraints2D::FreezeRotation)));
    nullIt = true;
    startPivotVehicle = true;
    moveReverse = false;
}

// ---- pedals ----

void Player_Wheel_Motor_V2::MoveForwardOnButtonDown() {
    onDownF = true;
    nullIt = true;
    // After the end a press no longer starts the motor or burns fuel, but it still allows turning
    // in the air.
    if (hasEnded) {
        moveForward = false;
    } else {
        setMotorOn(true);
        moveForward = true;
        // Dirt flies only if the driven rear wheel is on the floor.
        if (dirtThrowLogic::isOnActualFloor && !isDownJumping) playDirt(true);
    }
    allowAirRotation(1);
}

void Player_Wheel_Motor_V2::OnForwardButtonExit() {
    onDownF = false;
    startPivotVehicle = false;
    playDirt(false);
    moveForward = false;
    setMotorOn(false);
}

void Player_Wheel_Motor_V2::ReverseMovementOnButtonDown() {
    onDownB = true;
    nullIt = true;
    if (!hasEnded) {
        playDirt(false);
        // Forward is a negative motor speed, so the positive reverse speed brakes first and then
        // drives backwards.
        setMotorRun(reverseSpeed, kBrakeTorque);
        setMotorOn(true);
        moveReverse = true;
    }
    allowAirRotation(-1);
}

void Player_Wheel_Motor_V2::OnReverseButtonExit() {
    onDownB = false;
    // The motor still holds the reverse settings, so the forward ones are put back for the next
    // press of the gas.
    setMotorRun(-MaxSpeed, Acceleration);
    startPivotVehicle = false;
    moveReverse = false;
    setMotorOn(false);
    // This comes last because the lines above switch off the motor and the turning, which a gas
    // pedal still held needs again.
    if (onDownF) MoveForwardOnButtonDown();
}

void Player_Wheel_Motor_V2::releasePedals() {
    // Forward goes first: it clears onDownF, without which the reverse exit would press the gas
    // again.
    OnForwardButtonExit();
    OnReverseButtonExit();
}

void Player_Wheel_Motor_V2::rotateClockward() {
    allowAirRotation(1);
}

void Player_Wheel_Motor_V2::rotateCounterClockward() {
    allowAirRotation(-1);
}

void Player_Wheel_Motor_V2::turnWheelOff() {
    setMotorOn(false);
}

void Player_Wheel_Motor_V2::OnForwardButtonExitVmes() {
    // Turning and dirt stop here, while the motor, onDownF and moveForward stay as they are, so
    // fuel goes on burning.
    startPivotVehicle = false;
    playDirt(false);
}

void Player_Wheel_Motor_V2::resetLerpSpeedC() {
    CameraController1::smoothSpeed = 1;
}

// ---- pickups and the course ----

void Player_Wheel_Motor_V2::countPickups() {
    vehicleValues->onCoinPickup();
    if (coinsLogic) coinsLogic->setCoinsText(vehicleValues->getAllCoinsHave());
}

void Player_Wheel_Motor_V2::addGas() {
    // endChecks left an empty vehicle with a motor speed of 0 and hasEnded set; a refill undoes
    // both and sets it driving.
    if (currentFuelTime <= 0) {
        moveForward = true;
        setMotorRun(-MaxSpeed, motor.maxMotorTorque);
        setMotorOn(true);
        hasEnded = false;
    }
    // A refill never exceeds the capacity: with 33 seconds at most, 20 + 10 gives 30, but 25 + 10
    // gives 33.
    const float filled = std::min(currentFuelTime + addToFuel, startingFuelTimePass.get());
    if (fuelGauge) fuelGauge->addFuel(filled);
    currentFuelTime = filled;
    hasEnded = false;
}

void Player_Wheel_Motor_V2::onTouchFloorCall() {
    // A rider on the floor with the vehicle tilted between 120 and 240 loses the pedals at once;
    // at other tilts only the turning stops. The run fails if this still holds 2 seconds later,
    // and onTouchFloorExit cancels that check.
    if (strictlyBetween(rotationV, kRiderDownFrom, kRiderDownTo)) {
        stopItNow = true;
        releasePedals();
    }
    colidedDoggoWithFloor = true;
    startPivotVehicle = false;
    invoke("checkIfOnFloorForTwoSec", 2, [this] { checkIfOnFloorForTwoSec(); });
}

void Player_Wheel_Motor_V2::checkIfOnFloorForTwoSec() {
    if (!colidedDoggoWithFloor || !strictlyBetween(rotationV, kRiderDownFrom, kRiderDownTo)) return;
    releasePedals();
    // Marks the panel as opened, so endChecks doesn't open it again while this is set.
    onlyOnce = true;
    colidedDoggoWithFloor = false;
    startPivotVehicle = false;
    setMetersWalked();
    openEndPanel();
}

void Player_Wheel_Motor_V2::onTouchFloorExit() {
    cancelInvoke("checkIfOnFloorForTwoSec");
    colidedDoggoWithFloor = false;
    startPivotVehicle = true;
}

void Player_Wheel_Motor_V2::callOnEndWinReached() {
    moveForward = false;
    hasEnded = true;
    setMotorRun(0, motor.maxMotorTorque);
    setMotorOn(false);
}

void Player_Wheel_Motor_V2::restartNewLifeSet() {
    stopItNow = hasEnded = onlyOnce = onDownB = startPivotVehicle = moveReverse = false;
    currentFuelTime = startingFuelTimePass.get();
    // Both ways of ending a run leave the motor speed at 0, so the forward speed has to be
    // restored before the gas works.
    setMotorRun(-MaxSpeed, Acceleration);
    setMotorOn(false);
}

// ---- after each frame ----

void Player_Wheel_Motor_V2::lateUpdate() {
    if (testGasToZero) {
        testGasToZero = false;
        currentFuelTime = 10;
    }
    engine::Rigidbody2D* b = body();
    if (!b) return;
    rotationV = engine::Mathf::repeat(transform().localRotationZ(), 360);
    vehicleSpeed = b->velocity().magnitude();
    moveRoadMarker();
    zoomCamera();
    // Only the gas burns fuel, one second per second; reversing costs none. It comes before
    // endChecks, so a tank that runs dry is noticed in the same frame.
    if (moveForward) currentFuelTime -= engine::Time::deltaTime();
    endChecks();
}

void Player_Wheel_Motor_V2::moveRoadMarker() {
    if (!roadMarker) return;
    engine::Vector3 at = roadMarker->transform().position();
    // A position behind the start counts as 0, which keeps the marker from leaving the bar's left
    // end.
    at.x = roadLeft_ + std::max(0.0f, body()->position().x) * factorScale_;
    roadMarker->transform().setPosition(at);
}

void Player_Wheel_Motor_V2::zoomCamera() {
    const float size = cameraRef->orthographicSize();
    const float dt = engine::Time::deltaTime();
    // With a cameraVehicleSpeed of 15 the view widens above a speed of 10. It narrows three times
    // as fast: from 10 to 13 takes three seconds, the way back one.
    if (vehicleSpeed > cameraVehicleSpeed * 2 / 3) {
        if (size < MaxCamerSize) cameraRef->setOrthographicSize(size + zoomSpeed * dt);
    } else if (size > DefaultCameraSize) {
        cameraRef->setOrthographicSize(size - 3 * zoomSpeed * dt);
    }
}

void Player_Wheel_Motor_V2::endChecks() {
    const float dt = engine::Time::deltaTime();
    if (currentFuelTime <= 0) {
        moveForward = false;
        setMotorRun(0, motor.maxMotorTorque);
        setMotorOn(false);
        hasEnded = true;
        // The developer switch asks for a whole tank, and addGas then undoes the stop made just
        // above.
        if (resetFuel) {
            addToFuel = startingFuelTimePass.get();
            addGas();
        }
        if (vehicleSpeed <= 1) {
            // A stopped vehicle with an empty tank gets 3.5 seconds in which a pickup may still
            // save it; onceTime keeps one timer going instead of one per frame.
            if (onceTime) {
                onceTime = false;
                cancelInvoke("onceTimeCount");
                invoke("onceTimeCount", 3.5f, [this] { onceTimeCount(); });
            }
            if (countOff <= 0 && !onlyOnce) {
                onlyOnce = true;
                openEndPanel();
            }
        }
    }
    // Counts only while nearly still, upside down and without wheel contact. Righting the vehicle
    // doesn't refill countOff, so 3 seconds now and 2 later use up the initial five.
    if (vehicleSpeed <= 1 && strictlyBetween(rotationV, kUpsideDownFrom, kUpsideDownTo) && !isTouchingFloor) {
        startPivotVehicle = false;
        body()->setAngularVelocity(0);
        countOff -= dt;
        setMetersWalked();
        if (countOff <= 0 && !onlyOnce) {
            hasEnded = onlyOnce = true;
            currentFuelTime = 0;
            openEndPanel();
        }
    }
}

void Player_Wheel_Motor_V2::onceTimeCount() {
    setMetersWalked();
    // Still empty: a negative countOff and a cleared onlyOnce let endChecks open the panel.
    // Refilled: the timer is armed again, and onlyOnce holds the panel back until a later timer
    // finds the tank empty.
    if (currentFuelTime <= 0) {
        countOff = -1;
        onlyOnce = false;
    } else {
        onceTime = true;
        countOff = 1;
        onlyOnce = true;
    }
}

void Player_Wheel_Motor_V2::setMetersWalked() {
    TimeFromStart = 0;
    // The distance is the body's x, rounded to whole metres, so the course is taken to start at x
    // = 0.
    walkedThisMuch = engine::Mathf::roundToInt(body()->position().x);
}

void Player_Wheel_Motor_V2::openEndPanel() {
    if (endPanel_) endPanel_->setActive(true);
}

} // namespace paw
