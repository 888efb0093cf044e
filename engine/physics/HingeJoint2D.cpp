/*
 * Builds a revolute joint and keeps its motor and limits adjustable. The setters store their value
 * and pass it to a live joint through apply, the same path make uses, so these changes need no
 * remake. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/math/Mathf.hpp"

#include <algorithm>

namespace paw::engine {

b2RevoluteJoint* HingeJoint2D::revolute() const {
    return static_cast<b2RevoluteJoint*>(liveJoint());
}

b2Joint* HingeJoint2D::make(b2World& world, b2Body& own, b2Body& connected) {
    configure(own, connected);
    b2RevoluteJointDef def;
    def.bodyA = &own;
    def.bodyB = &connected;
    def.localAnchorA = toB2(anchor());
    def.localAnchorB = toB2(connectedAnchor());
    def.referenceAngle = referenceAngle();
    b2Joint* joint = world.CreateJoint(&def);
    apply(*static_cast<b2RevoluteJoint*>(joint));
    return joint;
}

// Settings a live joint takes at once.
void HingeJoint2D::apply(b2RevoluteJoint& r) const {
    r.EnableMotor(useMotor_);
    r.SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    r.SetMaxMotorTorque(motor_.maxMotorTorque);
    r.EnableLimit(useLimits_);
    // Box2D requires the lower limit first, so the pair is ordered here: min 90 and max -45 become
    // -45 to 90 degrees.
    r.SetLimits(std::min(limits_.min, limits_.max) * Mathf::Deg2Rad,
                std::max(limits_.min, limits_.max) * Mathf::Deg2Rad);
}

void HingeJoint2D::applyLive() {
    // Without a live joint the values wait in the fields until make applies them.
    if (b2RevoluteJoint* r = revolute()) apply(*r);
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyLive();
}

void HingeJoint2D::setMotor(const JointMotor2D& motor) {
    motor_ = motor;
    applyLive();
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLive();
}

void HingeJoint2D::setLimits(const JointAngleLimits2D& limits) {
    limits_ = limits;
    applyLive();
}

float HingeJoint2D::jointAngle() const {
    // Reads zero while no joint exists.
    return revolute() ? revolute()->GetJointAngle() * Mathf::Rad2Deg : 0;
}
float HingeJoint2D::jointSpeed() const {
    return revolute() ? revolute()->GetJointSpeed() * Mathf::Rad2Deg : 0;
}

} // namespace paw::engine
