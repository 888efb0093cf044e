/*
 * Builds a Box2D prismatic joint from the component's fields and keeps it in step with them. Motor
 * and limit changes go to the live joint through apply, while a new angle needs the joint remade.
 * make ends with the same apply, so settings stored while no joint exists take effect then.
 */
#include "engine/physics/SliderJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/math/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace paw::engine {

b2PrismaticJoint* SliderJoint2D::prismatic() const {
    return static_cast<b2PrismaticJoint*>(liveJoint());
}

b2Joint* SliderJoint2D::make(b2World& world, b2Body& own, b2Body& connected) {
    configure(own, connected);
    b2PrismaticJointDef def;
    def.bodyA = &own;
    def.bodyB = &connected;
    def.localAnchorA = toB2(anchor());
    def.localAnchorB = toB2(connectedAnchor());
    float radians = angle_ * Mathf::Deg2Rad;
    // A unit vector in this body's frame: 0 degrees slides along its x axis, 90 along its y axis.
    def.localAxisA = {std::cos(radians), std::sin(radians)};
    def.referenceAngle = referenceAngle();
    b2Joint* joint = world.CreateJoint(&def);
    apply(*static_cast<b2PrismaticJoint*>(joint));
    return joint;
}

void SliderJoint2D::apply(b2PrismaticJoint& p) const {
    p.EnableMotor(useMotor_);
    // Passed on unconverted, as a prismatic motor's speed is linear.
    p.SetMotorSpeed(motor_.motorSpeed);
    p.SetMaxMotorForce(motor_.maxMotorTorque);
    p.EnableLimit(useLimits_);
    // Box2D asserts that the lower limit is not above the upper, so 5 and -2 are passed as -2 and
    // 5.
    p.SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
}

void SliderJoint2D::applyLive() {
    if (b2PrismaticJoint* p = prismatic()) apply(*p);
}

void SliderJoint2D::setAngle(float degrees) {
    angle_ = degrees;
    remake(); // the line is fixed when the joint is made
}

void SliderJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyLive();
}

void SliderJoint2D::setMotor(const JointMotor2D& motor) {
    motor_ = motor;
    applyLive();
}

void SliderJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLive();
}

void SliderJoint2D::setLimits(const JointTranslationLimits2D& limits) {
    limits_ = limits;
    applyLive();
}

} // namespace paw::engine
