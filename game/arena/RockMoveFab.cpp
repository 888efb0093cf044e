/*
 * Drives a rock whose spin grows with the time since start, breaks it on a creature's touch if the
 * scene allows that, and pulls it down far harder from its first floor contact on. The plug is
 * moved to the rock's position at every update, and both end together in destroyRock, which the
 * side walls also call.
 */
#include "game/arena/RockMoveFab.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/RockMoveFabSmall.hpp"

#include <cmath>

namespace paw {

void RockMoveFab::start() {
    startTime = engine::Time::time();
    accelerate = 0;
    // Without this the plug, which update keeps at the rock's own position, would collide with it.
    if (thisOne && plugOne) world().physics().ignoreCollision(*thisOne, *plugOne);
    if (rigidy) {
        rigidy->setMass(startMass);
        rigidy->setGravityScale(1);
    }
}

// Once at the limit it keeps the spin it had then.
void RockMoveFab::fixedUpdate() {
    // With a gain of 90 and a limit of 180 the growth ends after two seconds; abs lets a negative
    // gain spin the rock the other way.
    if (std::abs(accelerate) < maxVelocity) accelerate = (engine::Time::time() - startTime) * rockTorque;
    if (rigidy) rigidy->setAngularVelocity(accelerate);
}

void RockMoveFab::update() {
    if (plugTransform && thisTransform) plugTransform->setPosition(thisTransform->position());
}

void RockMoveFab::onCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = collision.gameObject;
    if (other.compareTag("Player") && breakOnPlayerContact) {
        destroyRock();
    } else if (other.compareTag("Floor") && !setOnce) {
        setOnce = true;
        if (rigidy) {
            rigidy->setUseAutoMass(true);
            rigidy->setGravityScale(landedGravityScale);
        }
    }
}

void RockMoveFab::destroyRock() {
    // The plug goes with its rock.
    if (plugTransform) world().destroy(plugTransform->gameObject());
    breakRock(*this, RockFx);
}

} // namespace paw
