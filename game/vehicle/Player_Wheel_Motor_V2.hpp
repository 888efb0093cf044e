/*
 * Declares the drive's state in three groups: references and tuning set in the scene, flags and
 * measures of one run, and PerGame values that other classes reach through static fields without
 * holding an instance. Public methods mostly record what is wanted in those flags, and the physics
 * and frame steps act on them later. Motor changes are the exception and reach the joint at once.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "engine/physics/Joint2D.hpp"

namespace paw::engine {
class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class Rigidbody2D;
class WheelJoint2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DefaultVehicleValues;
class FuelGauge;
class coinWalkLogic;

// The vehicle's drive, on a variant's body: the pedals and the jump become the rear wheel's motor,
// turns in the air and impulses; it keeps the fuel, the road marker and the camera's zoom, and
// opens the end panel when a run fails.
class Player_Wheel_Motor_V2 : public engine::Component {
public:
    // ---- set in the scene ----
    float startingFuelTime = 33; // seconds, before the vehicle's fuel factor
    // Copied to MaxSpeed with the vehicle's row; the forward motor then runs at its negative.
    float MaxMotorSpeedDefT = 1500;
    // Positive, since forward is negative; used with the brake torque.
    float reverseSpeed = 600;
    float jumpUpForce = 10;
    // Once the spin reaches this in either direction, airRotation adds no more.
    float angularMaxV = 300;
    float angularDefault = 0;
    // The view starts to widen above two thirds of this, so 15 means a speed of 10.
    float cameraVehicleSpeed = 15;
    float zoomSpeed = 1;
    // When set, the pedals add no spin in the air and the stored spin is zeroed on the floor.
    bool enableCatoAssist = false;
    engine::Ref<engine::WheelJoint2D> wheelJoint;
    engine::Ref<engine::GameObject> leftWheel;  // rear, driven
    engine::Ref<engine::GameObject> rightWheel; // front
    engine::Ref<engine::Camera> cameraRef;
    // The references from here to roadMarker may stay empty, as each use tests them first.
    engine::Ref<FuelGauge> fuelGauge;
    engine::Ref<coinWalkLogic> coinsLogic;
    engine::Ref<engine::ParticleSystem> dirt;
    engine::Ref<platform::AudioSourceComponent> jumpSound;
    engine::Ref<platform::AudioSourceComponent> springSound;
    engine::Ref<engine::RectTransform> roadBar;
    engine::Ref<engine::RectTransform> roadMarker;
    engine::Ref<DefaultVehicleValues> vehicleValues;
    // Developer switches, off in play.
    bool changeValuesTesting_NOFF = false;
    float AccelerationDefT = 0, GripDefT = 0, SuspensionDefT = 0;
    // Refills the whole tank as soon as it runs dry.
    bool resetFuel = false;
    // Works once: the next frame sets 10 seconds of fuel and clears the switch.
    bool testGasToZero = false;

    // ---- one run ----
    bool moveForward = false, moveReverse = false;
    // Whether a pedal is held, which can differ from moveForward: after the end a held gas pedal
    // burns no fuel on the floor.
    bool onDownF = false, onDownB = false;
    // While set, pressing a pedal doesn't start the motor; addGas and restartNewLifeSet clear it.
    bool hasEnded = false;
    // Keeps endChecks from opening the end panel again.
    bool onlyOnce = false;
    // True while the timer for an empty tank may still be started.
    bool onceTime = true;
    // Seconds left to lie upside down, added up over the run; onceTimeCount also sets it to
    // release or hold back the panel.
    float countOff = 5;
    // Blocks turning in the air after the rider has hit the floor, until a jump's resetShit or a
    // restart.
    bool stopItNow = false;
    // False as well during a front wheel stand, even though that wheel has contact.
    bool isTouchingFloor = false;
    bool isDownJumping = false;
    bool startPivotVehicle = false;
    // 1 for the gas and -1 for reverse.
    float directionPivot = 1;
    // Grows by angularFactorV per second of turning and is added to the measured spin in each
    // step.
    float angularAmount = 0;
    float currentAngularV = 0;
    // Asks the next airRotation to zero the spin of body and wheels.
    bool nullIt = false;
    // stopOnce marks a front wheel check under way, algy a stand it has confirmed.
    bool algy = false, stopOnce = false;
    bool bridgeIs = false;
    bool colidedDoggoWithFloor = false;
    float vehicleSpeed = 0;
    float rotationV = 0;
    // The settings last given to the joint.
    engine::JointMotor2D motor;
    float Suspension = 1;
    float LevelLength = 0;
    float MaxCamerSize = 7, DefaultCameraSize = 7;
    float extraCamSize = 0;
    float angularFactorV = 1500;

    // Shared with the pickups, the gauge and the end panel.
    struct PerGame {
        float currentFuelTime = 0;
        float startingFuelTimePass = 0;
        // Has to be set before addGas is called, which takes no amount itself.
        float addToFuel = 0;
        float Acceleration = 0;
        float MaxSpeed = 0;
        float Grip = 0;
        float FuelMultiplyerDefT = 1;
        // Counted in physics steps and set back to 0 by setMetersWalked.
        float TimeFromStart = 0;
        int walkedThisMuch = 0;
        bool jumpBool = false;    // a jump request
        bool doItThanNot = false; // the next wheel contact is a landing
    };
    static inline engine::StateField<&PerGame::currentFuelTime> currentFuelTime;
    static inline engine::StateField<&PerGame::startingFuelTimePass> startingFuelTimePass;
    static inline engine::StateField<&PerGame::addToFuel> addToFuel;
    static inline engine::StateField<&PerGame::Acceleration> Acceleration;
    static inline engine::StateField<&PerGame::MaxSpeed> MaxSpeed;
    static inline engine::StateField<&PerGame::Grip> Grip;
    static inline engine::StateField<&PerGame::FuelMultiplyerDefT> FuelMultiplyerDefT;
    static inline engine::StateField<&PerGame::TimeFromStart> TimeFromStart;
    static inline engine::StateField<&PerGame::walkedThisMuch> walkedThisMuch;
    static inline engine::StateField<&PerGame::jumpBool> jumpBool;
    static inline engine::StateField<&PerGame::doItThanNot> doItThanNot;

    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void requiredReferences(engine::RequiredReferences& refs) const override;

    void setVehicleParameters();
    void MoveForwardOnButtonDown();
    void OnForwardButtonExit();
    void ReverseMovementOnButtonDown();
    void OnReverseButtonExit();
    // Only leaves a request; the next physics step makes the jump or drops it.
    void callOnJumpTut() { jumpBool = true; }
    void countPickups();
    void addGas();
    void onTouchFloorCall();
    void onTouchFloorExit();
    void callOnEndWinReached();
    void restartNewLifeSet();
    void rotateClockward();
    void rotateCounterClockward();
    void turnWheelOff();
    void OnForwardButtonExitVmes();
    void resetLerpSpeedC();
    float checkScreenRatio() const;

private:
    engine::Rigidbody2D* body() const;
    void setMotorRun(float speed, float torque);
    void setMotorOn(bool on);
    void setAllAngularSpeeds(float degreesPerSecond);
    void allowAirRotation(float direction);
    void playDirt(bool on);
    void floorSensing();
    void airRotation();
    void jumpStep();
    engine::Sequence jumpTakeOff();
    engine::Sequence jumpCooldown();
    void resetShit();
    void checkIfStillOneOff();
    void onceTimeCount();
    void checkIfOnFloorForTwoSec();
    void setMetersWalked();
    void releasePedals();
    void openEndPanel();
    void moveRoadMarker();
    void zoomCamera();
    void endChecks();

    // Found in start, and null if the scene has no such panel.
    engine::GameObject* endPanel_ = nullptr;
    // The x of the road bar's left end, and the bar's length per metre of road.
    float roadLeft_ = 0, factorScale_ = 0;
};

} // namespace paw
