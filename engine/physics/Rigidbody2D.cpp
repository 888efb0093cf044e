/*
 * Keeps a body's settings in fields and mirrors them to a Box2D body while there is one. Enabling
 * queues the component with the physics world and disabling destroys the body. Setters store their
 * value and pass it on if a body exists, while velocity, position and rotation are read from the
 * body first. Forces, sleeping and waking need a body, so they go through liveBody, which flushes
 * the queue. Calls that make Box2D recompute the mass are followed by applyMass.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Box2DSupport.hpp"

#include <algorithm>

namespace paw::engine {

namespace {
// Box2D takes a mass of zero as one.
constexpr float minimumMass = 1e-4f;
} // namespace

void Rigidbody2D::onEnable() {
    world().physics().queue(*this);
}
void Rigidbody2D::onDisable() {
    world().physics().destroyBody(*this);
}

// Can return null, for one when the component is inactive and has no body, so callers check the
// result.
b2Body* Rigidbody2D::liveBody() {
    if (!link_.body && isActiveAndEnabled()) world().physics().flush();
    return link_.body;
}

void Rigidbody2D::applyMass() {
    b2Body* b = link_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts from the shapes' own mass each time, so repeated calls do not scale an already scaled
    // inertia. Shapes of mass 4 centred at (1, 0) with inertia 10 about the origin have 6 about
    // their centre; a set mass of 2 makes that 3, stored as 3 + 2 * 1 = 5.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    // Keep the shape's spread of mass (its inertia about its centre), scaled to the mass that was set.
    const float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
    const float mass = autoMass_ ? data.mass : mass_;
    const float inertia = data.mass > 0 ? aboutCentre * mass / data.mass : 0;
    // Replaced only after the inertia about the old centre is worked out, so that spread carries
    // over to the new centre.
    if (centerOfMass_) data.center = toB2(*centerOfMass_);
    data.mass = mass;
    // Box2D takes the inertia about the body's origin; none means it does not turn by itself.
    data.I = inertia > 0 ? inertia + mass * b2Dot(data.center, data.center) : 0;
    b->SetMassData(&data);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (link_.body) return fromB2(link_.body->GetLocalCenter());
    return centerOfMass_.value_or(Vector2{});
}

void Rigidbody2D::setCenterOfMass(Vector2 local) {
    centerOfMass_ = local;
    applyMass();
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!link_.body) return;
    link_.body->SetType(toB2(type));
    // SetType has just reset the mass data from the shapes' densities.
    applyMass();
}

float Rigidbody2D::mass() const {
    return autoMass_ && link_.body ? link_.body->GetMass() : mass_;
}

void Rigidbody2D::setMass(float mass) {
    mass_ = std::max(mass, minimumMass);
    applyMass();
}

void Rigidbody2D::setUseAutoMass(bool on) {
    autoMass_ = on;
    applyMass();
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (link_.body) link_.body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (link_.body) link_.body->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDamping(float damping) {
    linearDamping_ = std::max(damping, 0.0f);
    if (link_.body) link_.body->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::setAngularDamping(float damping) {
    angularDamping_ = std::max(damping, 0.0f);
    if (link_.body) link_.body->SetAngularDamping(angularDamping_);
}

Vector2 Rigidbody2D::velocity() const {
    return link_.body ? fromB2(link_.body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (link_.body) link_.body->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return link_.body ? link_.body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (link_.body) link_.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = liveBody();
    if (!b) return;
    // A force acts over the next step, an impulse changes the velocity at once: 2 on a mass of 4
    // adds 0.5. The true wakes a sleeping body.
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter(toB2(force), true);
    else
        b->ApplyLinearImpulseToCenter(toB2(force), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = liveBody();
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::addRelativeForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = liveBody();
    if (!b) return;
    // Only the rotation is applied: at 90 degrees (1, 0) becomes (0, 1).
    addForce(fromB2(b2Mul(b->GetTransform().q, toB2(force))), mode);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    // The place to hold is where the body is now; a further call captures it again.
    frozenPosition_ = position();
    if (!link_.body) return;
    link_.body->SetFixedRotation(hasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation));
    applyMass(); // Box2D recomputed it from the areas
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (link_.body) link_.body->SetEnabled(on);
}

bool Rigidbody2D::isSleeping() const {
    return link_.body && !link_.body->IsAwake();
}

void Rigidbody2D::sleep() {
    // Box2D also zeroes the velocities of a body put to sleep.
    if (b2Body* b = liveBody()) b->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = liveBody()) b->SetAwake(true);
}

void Rigidbody2D::askToMove() {
    // Lists the body once even if both a place and an angle are asked for. Callers set their
    // target after this, or the check would find it and skip the list.
    if (!moveTarget_ && !moveAngle_) world().physics().moving_.emplace_back(this);
}

void Rigidbody2D::movePosition(Vector2 target) {
    askToMove();
    moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
    askToMove();
    moveAngle_ = degrees;
}

Vector2 Rigidbody2D::position() const {
    return link_.body ? fromB2(link_.body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so after a full turn this reads 360 more.
    return link_.body ? link_.body->GetAngle() * Mathf::Rad2Deg : transform().rotationZ();
}

} // namespace paw::engine
