/*
 * Pedals set flags, update() drains the fuel time while the forward flag is set, and fixedUpdate()
 * turns the flags, or the horizontal axis when not on mobile, into wheel motor speeds. A repeating
 * call samples the body's speed once a second; the speed limit, the zoom and the texts all work
 * from that sample. Jumps and course contacts act on the bodies directly.
 */
#include "game/vehicle/earlier/playerControllerNew.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/vehicle/course/VehiclePickups.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
constexpr float kCatTurn = 45, kCatPush = 10;
constexpr float kZoomInFaster = 3;
} // namespace

void playerControllerNew::start() {
    currentFuelTime = startingFuelTime;
    // The first sample comes without delay, then one each second, so speed can be up to a second
    // old when fixedUpdate() compares it with maxSpeed.
    invokeRepeating("measureSpeed", 0, 1, [this] { measureSpeed(); });
}

void playerControllerNew::gasDown() {
    // An empty tank refuses the press. A flag that is already set is cleared by pedalUp() or, for
    // forward, when the fuel runs out.
    if (currentFuelTime > 0) moveForward = true;
}

void playerControllerNew::brakeDown() {
    if (currentFuelTime > 0) moveReverse = true;
}

void playerControllerNew::pedalUp() {
    moveForward = moveReverse = false;
    motorOff();
}

void playerControllerNew::motorOff() {
    if (wheelJoint) wheelJoint->setUseMotor(false);
}

// Also switches the motor on, so a caller that wants it off must call motorOff() afterwards.
void playerControllerNew::setMotorSpeed(float degreesPerSecond) {
    if (!wheelJoint) return;
    engine::JointMotor2D motor = wheelJoint->motor();
    motor.motorSpeed = degreesPerSecond;
    wheelJoint->setMotor(motor);
    wheelJoint->setUseMotor(true);
}

void playerControllerNew::update() {
    if (moveForward) {
        currentFuelTime -= engine::Time::deltaTime();
        if (fuelText) fuelText->setText("Fuel=" + std::to_string(currentFuelTime));
        if (currentFuelTime < 0) {
            moveForward = false;
            setMotorSpeed(0);
            motorOff();
        }
    }
    zoom();
    jumpWhenAsked();
}

void playerControllerNew::fixedUpdate() {
    if (!wheelJoint) return;
    const float jointSpeed = wheelJoint->jointSpeed();
    if (isMobile) {
        // The target is the wheel's present speed plus a step, so it builds up gradually: at 100
        // it becomes 120 with the default Acceleration. Above maxSpeed no new target is set and
        // the last one stays.
        if (moveForward && speed <= maxSpeed) setMotorSpeed(jointSpeed + Acceleration);
        if (moveReverse) {
            direction = -2;
            // Reverse steps twice as far, from 100 to 60 by default. It is set after forward, so
            // it wins when both pedals are held.
            setMotorSpeed(jointSpeed - 2 * Acceleration);
        }
        return;
    }
    const float horizontal = world().input().getAxis("Horizontal");
    // With no input the motor is released and the wheel rolls freely, instead of being held at a
    // speed.
    if (horizontal == 0)
        motorOff();
    else if (speed <= maxSpeed)
        setMotorSpeed(jointSpeed + Acceleration * horizontal);
}

void playerControllerNew::measureSpeed() {
    auto* body = getComponent<engine::Rigidbody2D>();
    speed = body ? body->velocity().magnitude() : 0;
    if (maxSpeedText) maxSpeedText->gameObject().setActive(speed > maxSpeed);
    if (!camera) return;
    const float view = camera->orthographicSize();
    // The switch point is two thirds of maxSpeed, about 333 for 500. At 400 with a view of 5 the
    // camera zooms out; at 300 with a view of 6 it zooms in. The two flags are never both set.
    zoomOut = speed > maxSpeed * 2 / 3 && view < MaxCamerSize;
    zoomIn = !zoomOut && speed <= maxSpeed * 2 / 3 && view > DefaultCameraSize;
}

void playerControllerNew::zoom() {
    if (speedText) speedText->setText("Speed:" + std::to_string(speed));
    if (!camera) return;
    const float step = zoomSpeed * engine::Time::deltaTime();
    const float view = camera->orthographicSize();
    // The flags hold until the next sample, so min and max stop the view at its limits in between.
    // By default, widening from 5 to 8 takes 3 s and narrowing back takes 1 s.
    if (zoomOut) camera->setOrthographicSize(std::min(view + step, MaxCamerSize));
    if (zoomIn) camera->setOrthographicSize(std::max(view - kZoomInFaster * step, DefaultCameraSize));
}

void playerControllerNew::jumpWhenAsked() {
    auto* body = getComponent<engine::Rigidbody2D>();
    if (!body || jumping || world().input().getAxis("Jump") <= 0) return;
    // A jump needs the wheel's collider to be touching something, so there is none in mid-air.
    if (!wheelCollider || !wheelCollider->isTouchingLayers()) return;
    jumping = true;
    // The jump first presses the body down, then throws it up 0.1 s later. The downward impulse
    // grows with mass, 10 for a mass of 2, while the upward one is the plain jumpUpForce.
    body->addForce({0, -body->mass() * jumpDownForce}, engine::ForceMode2D::Impulse);
    invoke("jumpUp", jumpUpAfter, [this] {
        if (auto* b = getComponent<engine::Rigidbody2D>())
            b->addForce({0, jumpUpForce}, engine::ForceMode2D::Impulse);
    });
    // The lock lasts 2 s, so holding the axis gives at most one jump in that time.
    invoke("jumpAgain", jumpAgainAfter, [this] { jumping = false; });
}

void playerControllerNew::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& thing = other.gameObject();
    if (thing.compareTag("PickUp")) {
        thing.setActive(false);
        ++count;
    } else if (thing.compareTag("CatSpeed")) {
        catSpeed(thing);
    } else if (thing.compareTag("DisableAnimation")) {
        if (auto* animator = thing.getComponent<engine::Animator>()) animator->setEnabled(false);
    } else if (thing.compareTag("interactable")) {
        knockAway(thing, *this);
    }
}

// The cat hitches a ride: brought to this body, hinged on, turned and pushed away from the view.
void playerControllerNew::catSpeed(engine::GameObject& cat) {
    if (auto* body = cat.getComponent<engine::Rigidbody2D>()) {
        const engine::Vector3 at = transform().position();
        cat.transform().setPosition({at.x, at.y, 0});
        body->wakeUp();
    }
    // Enabled only after the cat has been moved to the vehicle.
    if (auto* hinge = cat.getComponent<engine::HingeJoint2D>()) hinge->setEnabled(true);
    cat.transform().setRotationZ(cat.transform().rotationZ() + kCatTurn);
    engine::Vector3 at = cat.transform().position();
    at.z += kCatPush * engine::Time::deltaTime();
    cat.transform().setPosition(at);
    if (auto* box = cat.getComponent<engine::BoxCollider2D>()) {
        box->setIsTrigger(false);
        // With the box off, it cannot set off onTriggerEnter2D again and repeat the ride.
        box->setEnabled(false);
    }
}

} // namespace paw
