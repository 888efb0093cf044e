/*
 * Turns buttons, joystick or tilt into rolling torque, sideways air pushes and jumps, and switches
 * between these modes and the automatic player. Showing a mode sets useJoystick, which picks the
 * path: fixedUpdate serves the buttons, update serves joystick and tilt, and the automatic mode
 * disables this component so that neither runs. Both paths scale their torque by rampFactor,
 * counted from timeStart, and by calcTorqAccel, which must be recalculated when the size changes.
 * A jump lifts at once, and its sideways push follows when jumpBtnPress is raised.
 */
#include "game/arena/PlayerActual.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/KnobStep.hpp"
#include "game/arena/autoPlayerQuibbo.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace paw {

namespace {
// Below this length the acceleration has no usable direction, and dividing by it would blow up.
constexpr float kTinyAcceleration = 0.00001f;
// The automatic player is found by its place among the children, so putting another child before
// it breaks the lookup.
constexpr size_t kAutoPlayerChild = 6;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The bounds belong to the next step: 19.9 gives 3, 20 gives 2, 75 gives 1.5 and 150 gives 1.3.
// Big creatures get a smaller factor because the jump's root already grows with size.
float jumpHeightFor(double size) {
    if (size < 20) return 3;
    if (size < 75) return 2;
    if (size < 150) return 1.5f;
    return 1.3f;
}
} // namespace

autoPlayerQuibbo* PlayerActual::autoPlayer() const {
    engine::Transform* holder = transform().getChild(kAutoPlayerChild);
    return holder ? holder->gameObject().getComponent<autoPlayerQuibbo>() : nullptr;
}

bool PlayerActual::hasAccelerometer() const {
    return world().input().hasAccelerometer();
}

// Shows one panel and hides the rest. The argument indexes panels directly, so it has to be 0 to
// 3. If the panel has no animated jump button in the expected place, the former jumpBtnAnimator
// stays.
void PlayerActual::showPanel(int shown) {
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->setActive(static_cast<int>(i) == shown);
    // Each panel's jump button sits first in its second child.
    engine::GameObject* panel = panels[static_cast<size_t>(shown)].get();
    engine::Transform* holder = panel ? panel->transform().getChild(1) : nullptr;
    engine::Transform* button = holder ? holder->getChild(0) : nullptr;
    if (button)
        if (auto* animator = button->gameObject().getComponent<engine::Animator>())
            jumpBtnAnimator = animator;
}

void PlayerActual::showJoystick() {
    setEnabled(true);
    useJoystick = true;
    showPanel(kJoystickPanel);
    if (autoPlayerQuibbo* automatic = autoPlayer()) automatic->stopEverythingAndDisableScript();
    // Starts from a released knob, with no roll direction and a fresh ramp.
    onRudderUp();
}

void PlayerActual::showButtons() {
    setEnabled(true);
    useJoystick = false;
    showPanel(kButtonPanel);
}

// Enabled as in every steering mode the player drives: after a landing nothing else enables it.
void PlayerActual::showTilt() {
    setEnabled(true);
    // Tilt is read just while isRudderDown is set, and no finger holds a rudder in this mode, so
    // it counts as pressed from the start.
    onRudderDown();
    useJoystick = true;
    showPanel(kTiltPanel);
}

void PlayerActual::showAutomatic() {
    showPanel(kAutomaticPanel);
    // Stops update and fixedUpdate here, so the player's steering and the automatic player don't
    // push the same body.
    setEnabled(false);
    if (autoPlayerQuibbo* automatic = autoPlayer()) {
        automatic->gameObject().setActive(true);
        automatic->setEnabled(true);
    }
    controllSet = kAutomatic;
}

// Tilt without an accelerometer shows the buttons but leaves controllSet at 3, so the next change
// goes on to the automatic mode instead of repeating. Both 0 and 4 end in the default case.
void PlayerActual::showMode(int mode) {
    switch (mode) {
    case kJoystick:
        showJoystick();
        break;
    case kButtons:
        showButtons();
        break;
    case kTilt:
        if (hasAccelerometer())
            showTilt();
        else
            showButtons();
        break;
    default:
        showAutomatic();
        break;
    }
}

void PlayerActual::setControls() {
    if (controllSet > kAutomaticCycle) controllSet = kJoystick;
    showMode(controllSet);
}

void PlayerActual::changeControllsWithAcc() {
    // From 3 it goes to 4, which showAutomatic stores as 0, and from there to 1.
    controllSet = controllSet + 1 > kAutomaticCycle ? kJoystick : controllSet + 1;
    showMode(controllSet);
}

// Acts in automatic mode alone: it stops the automatic player and leaves this component disabled,
// so neither steers until a mode is shown again.
void PlayerActual::setAutoControllsOff() {
    if (controllSet != kAutomatic) return;
    showPanel(kAutomaticPanel);
    setEnabled(false);
    if (autoPlayerQuibbo* automatic = autoPlayer()) automatic->stopEverythingAndDisableScript();
}

// Torque grows with the root of the size. With mass 1 and airAccelFactor 0.4, size 4 gives a
// calcTorqAccel of 1 and an airAccel of 20; size 100 gives 5 and 100.
void PlayerActual::calculatePhysicsForPlayer() {
    const float mass = body() ? body()->mass() : creatureMass;
    calcTorqAccel = mass * static_cast<float>(std::sqrt(playerSize)) * 0.5f;
    airAccel = airAccelFactor * calcTorqAccel * 50;
    jumpHeight = jumpHeightFor(playerSize);
}

void PlayerActual::btnDoRollLeft() {
    if (GameLogicMultiplayer* r = round()) r->onMovementSetCoins();
    moveLeftRight = kLeft;
    // Restarts the ramp, so a new press begins with the stronger first push.
    timeStart = engine::Time::time();
    cameraMain->defineLeftRightInertiaSpeedZoom(kLeft);
}

void PlayerActual::btnDoRollRigth() {
    if (GameLogicMultiplayer* r = round()) r->onMovementSetCoins();
    moveLeftRight = kRight;
    timeStart = engine::Time::time();
    cameraMain->defineLeftRightInertiaSpeedZoom(kRight);
}

// Leaves timeStart at 0, which would make the ramp factor the whole running time. Whoever steers
// next must set it first, as the roll buttons, onRudderUp and the level start do.
void PlayerActual::btnDoRollOnUp() {
    moveLeftRight = kNone;
    timeStart = 0;
    cameraMain->defineLeftRightInertiaSpeedZoom(kNone);
}

void PlayerActual::onRudderDown() {
    isRudderDown = true;
    const engine::Input& input = world().input();
    // Remembers the finger, so that joystickUpdate can tell it from another one that becomes the
    // first touch.
    if (input.touchCount() > 0) fingerRudderID = input.getTouch(0).fingerId;
}

void PlayerActual::onRudderUp() {
    isRudderDown = false;
    btnDoRollOnUp();
    time = 0;
    timeStart = engine::Time::time();
    torqueAdd = 0;
}

// Gives 2.5 during the first second, then the seconds since timeStart, which have no upper bound;
// the speed limits of the callers end the push. The value is also kept in time.
float PlayerActual::rampFactor() {
    float t = engine::Time::time() - timeStart;
    if (t < rampHold) t = rampStart;
    time = t;
    return t;
}

void PlayerActual::fixedUpdate() {
    if (!useJoystick) buttonSteering();
}

void PlayerActual::update() {
    if (useJoystick) joystickUpdate();
}

// The speed limit counts in the pushed direction: at 21 to the right with a limit of 20, a right
// push gives no torque but a left one still brakes. On the floor a torque push ends the step, so a
// waiting jump push is kept.
void PlayerActual::buttonSteering() {
    engine::Rigidbody2D* b = body();
    if (!b || moveLeftRight == kNone) return;
    const float v = b->velocity().x;
    const bool pushed = moveLeftRight == kRight ? v < maxVelocityX : v > -maxVelocityX;
    if (pushed) pushOnFloor(moveLeftRight);
    if (pushed && isOnFloor) return;
    pushInAir(moveLeftRight);
}

// Positive torque turns the ball counter-clockwise, which rolls it toward -x.
void PlayerActual::pushOnFloor(int direction) {
    // Dereferenced untested because buttonSteering has already returned for a missing body.
    engine::Rigidbody2D& b = *body();
    const float torque = groundAccel * calcTorqAccel * rampFactor();
    torqueAdd = torque;
    if (direction == kRight) {
        b.addTorque(-torque);
        if (b.angularVelocity() < -maxSpin) b.setAngularVelocity(-maxSpin);
    } else {
        b.addTorque(torque);
        if (b.angularVelocity() > maxSpin) b.setAngularVelocity(maxSpin);
    }
}

// The push is the larger of a share of the momentum and a least value. Going right with mass 1, a
// speed of 5 gives 2, below the least of 4, so 4 is used; a speed of 15 gives 6. Moving the wrong
// way gets the least value too.
void PlayerActual::pushInAir(int direction) {
    if (!jumpBtnPress) return;
    // Used up before the floor and speed tests, so a push refused by them is not made up later.
    jumpBtnPress = false;
    engine::Rigidbody2D& b = *body();
    const float v = b.velocity().x;
    const float least = b.mass() * minAirMovement;
    const float f = airAccelFactor * b.mass() * v;
    float impulse = 0;
    if (direction == kRight) {
        if (v >= maxAirMovement || isOnFloor) return;
        impulse = f >= least ? f : least;
    } else {
        if (v <= -maxAirMovement || isOnFloor) return;
        impulse = f <= -least ? f : -least;
    }
    b.addForce({impulse, 0}, engine::ForceMode2D::Impulse);
    inAirMove = {impulse, 0};
}

float PlayerActual::steeringDirection() const {
    return controllSet == kTilt ? accelRotation : joystickVector;
}

void PlayerActual::joystickUpdate() {
    engine::Rigidbody2D* b = body();
    if (!b) return;
    const engine::Input& input = world().input();
    const bool tilt = controllSet == kTilt;
    if (isRudderDown && tilt) {
        const engine::Vector3 a = input.acceleration();
        const float length = a.magnitude();
        const engine::Vector3 n = length > kTinyAcceleration ? a / length : engine::Vector3{};
        const float s = accelSensorSpeed;
        // The sideways angle of gravity against the other two axes. The factor s cancels inside
        // the arc tangent and counts just in the product below: a normalised (-0.5, 0, -0.866)
        // gives 30 degrees, and with s at 1.5 a rotation of 45.
        const float angle =
            std::atan2(-(n.x * s), std::sqrt((n.y * s) * (n.y * s) + (n.z * s) * (n.z * s))) * kDegrees;
        accelRotation = std::abs(angle) > accelSensorDeadZone ? s * angle : 0;
    }
    if (joystickKnob && joystickBase && !tilt) {
        if (!isRudderDown) {
            moveKnob(*joystickKnob, *joystickBase, nullptr, joystickReach);
        } else if (input.touchCount() > 0 && input.getTouch(0).fingerId == fingerRudderID) {
            const engine::Vector2 touch = input.getTouch(0).position;
            // A knob on a canvas follows the finger in the canvas's space, else in the world's.
            std::optional<engine::Vector3> at;
            if (engine::Canvas* canvas = engine::Canvas::rootOf(joystickKnob->gameObject()))
                at = canvas->screenToWorldPoint(touch);
            else if (engine::Camera* camera = engine::Camera::main())
                at = camera->screenToWorldPoint({touch.x, touch.y, 0});
            if (at) {
                // Takes just the x from the finger and keeps the knob's own height.
                const engine::Vector3 finger{at->x, joystickKnob->position().y, 0};
                moveKnob(*joystickKnob, *joystickBase, &finger, joystickReach);
            }
        }
    }
    if (joystickKnob) joystickVector = joystickKnob->localPosition().x / knobRange;
    const float v = b->velocity().x;
    if (std::abs(v) < maxVelocityX) {
        const float steer = tilt ? accelRotation : joystickVector * factorJoystickSpeed;
        const float torque = rampFactor() * calcTorqAccel * groundAccel * steer;
        b->addTorque(torque);
        torqueAdd = torque;
        // Each change of direction is announced once. Without the two flags the roll calls would
        // set timeStart in every frame, and the ramp would stay at its first value.
        if (torque > 0 && left && isRudderDown) {
            btnDoRollOnUp();
            left = false;
            right = true;
            btnDoRollLeft();
        } else if (torque <= 0 && right && isRudderDown) {
            btnDoRollOnUp();
            left = true;
            right = false;
            btnDoRollRigth();
        }
    }
    const float d = steeringDirection();
    if (jumpBtnPress) {
        jumpBtnPress = false;
        if (std::abs(v) < maxAirMovement && !isOnFloor) {
            const float least = b->mass() * minAirMovement;
            const float f = b->mass() * v * airAccelFactor;
            float g = d > 0 ? std::abs(f) : -std::abs(f);
            // A weak push depends on how far the knob is moved: with mass 1, speed 5 and the knob
            // at 0.5, the momentum share of 2 is under the least of 4, so the push is 0.5 * 4 = 2.
            // Above the least value the knob gives just the direction.
            if (std::abs(f) < least) g = d * least;
            b->addForce({g, 0}, engine::ForceMode2D::Impulse);
            inAirMove = {g, 0};
        } else {
            // Back on the floor, or too fast, the jump gives no push, and the rolling ramp starts
            // anew.
            timeStart = engine::Time::time();
        }
    }
    if (std::abs(b->angularVelocity()) > maxSpin) b->setAngularVelocity(d > 0 ? -maxSpin : maxSpin);
}

// Allows two jumps until the floor clears the count. A press is refused while the last one is in
// its window or when both jumps are spent.
void PlayerActual::btnDoJump() {
    if (jump || countJumps >= maxJumps) {
        // A second press within the first jump's window is dropped in silence; later refusals are
        // heard.
        if (!jump || countJumps >= 1) playClip(refusedJumpClip, bodySource.get());
        return;
    }
    jump = true;
    if (engine::Rigidbody2D* b = body()) {
        const float gravity = world().physics().gravity().y;
        // The root is the take-off speed for a rise of half the size, sqrt(2gh), then multiplied
        // by mass and jumpHeight. With size 1, gravity -9.81, mass and gravity scale 1 and a
        // jumpHeight of 3, it is 3.13 * 3, about 9.4. Gravity must not point up, or the root has
        // no value.
        const float up =
            std::sqrt(getPlayerSize() * 0.5f * -2 * gravity * b->gravityScale()) * b->mass() * jumpHeight;
        b->addForce({0, up}, engine::ForceMode2D::Impulse);
    }
    setCreatureTrigger("jump");
    if (jumpBtnAnimator) jumpBtnAnimator->setTrigger("jump");
    // The jump is counted here and not at the press, so countJumps still holds the number of
    // earlier jumps in the code below.
    invoke("jumpPressDue", jumpWindow, [this] {
        jumpBtnPress = true;
        ++countJumps;
        jump = false;
    });
    playClip(jumpClip, bodySource.get());
    // A count of 1 means this is the second and last jump. The "jump" trigger set above is
    // withdrawn, so the button goes to "wait".
    if (countJumps == 1 && jumpBtnAnimator) {
        jumpBtnAnimator->setTrigger("wait");
        jumpBtnAnimator->resetTrigger("jump");
    }
}

} // namespace paw
