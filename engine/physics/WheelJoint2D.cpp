/*
 * Builds a Box2D wheel joint whose spring line is fixed at creation, and converts between the
 * component's degrees and Box2D's radians. Motor, frequency and damping changes reach a live joint
 * through apply, which make also calls on a new one.
 */
#include "engine/physics/WheelJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/math/Mathf.hpp"

#include <cmath>

namespace paw::engine {

b2WheelJoint* WheelJoint2D::wheel() const {
    return static_cast<b2WheelJoint*>(liveJoint());
}

b2Joint* WheelJoint2D::make(b2World& world, b2Body& own, b2Body& connected) {
    configure(own, connected);
    b2WheelJointDef def;
    def.bodyA = &own;
    def.bodyB = &connected;
    def.localAnchorA = toB2(anchor());
    def.localAnchorB = toB2(connectedAnchor());
    float angle = suspension_.angle * Mathf::Deg2Rad;
    def.localAxisA = {std::cos(angle), std::sin(angle)};
    b2Joint* joint = world.CreateJoint(&def);
    apply(*static_cast<b2WheelJoint*>(joint));
    return joint;
}

void WheelJoint2D::apply(b2WheelJoint& w) const {
    w.EnableMotor(useMotor_);
    w.SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    w.SetMaxMotorTorque(motor_.maxMotorTorque);
    // Box2D takes a spring's stiffness and damping; they follow from the bodies' masses.
    float stiffness = 0, damping = 0;
    // Uses the masses the bodies have at this call. With an effective mass of 1, 2 hertz and a
    // ratio of 0.7, the stiffness is (2 pi * 2) squared, about 158, and the damping 2 * 0.7 * 2 pi
    // * 2, about 17.6.
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, w.GetBodyA(),
                      w.GetBodyB());
    w.SetStiffness(stiffness);
    w.SetDamping(damping);
}

void WheelJoint2D::applyLive() {
    if (b2WheelJoint* w = wheel()) apply(*w);
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyLive();
}

void WheelJoint2D::setMotor(const JointMotor2D& motor) {
    motor_ = motor;
    applyLive();
}

void WheelJoint2D::setSuspension(const JointSuspension2D& suspension) {
    // Compared before the old value is overwritten. A remake also brings in the new frequency and
    // damping ratio, through make.
    bool turned = suspension.angle != suspension_.angle;
    suspension_ = suspension;
    if (turned)
        remake(); // the line is fixed when the joint is made
    else
        applyLive();
}

float WheelJoint2D::jointSpeed() const {
    // The connected body's spin less this body's; 0 without a joint.
    return wheel() ? wheel()->GetJointAngularSpeed() * Mathf::Rad2Deg : 0;
}

} // namespace paw::engine
