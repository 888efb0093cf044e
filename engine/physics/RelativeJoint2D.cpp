/*
 * Drives a Box2D motor joint from settings held in fields. Setters store their value first, then
 * either push the whole set to the live joint or have it remade. Without a joint the fields wait
 * for make, which applies them all.
 */
#include "engine/physics/RelativeJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/math/Mathf.hpp"

#include <algorithm>

namespace paw::engine {

b2MotorJoint* RelativeJoint2D::motorJoint() const {
    return static_cast<b2MotorJoint*>(liveJoint());
}

b2Joint* RelativeJoint2D::make(b2World& world, b2Body& own, b2Body& connected) {
    // Measured once, so a later remake keeps the stored offset. With the connected body at (2, 0)
    // turned 90 degrees and this one at (2, 3) unturned, the offsets are (3, 0) and -90.
    if (needsConfiguring_ && autoConfigureOffset_) {
        linearOffset_ = fromB2(connected.GetLocalPoint(own.GetPosition()));
        angularOffset_ = (own.GetAngle() - connected.GetAngle()) * Mathf::Rad2Deg;
    }
    needsConfiguring_ = false;
    // Box2D's motor joint moves its second body: this one, so the pull goes through its centre.
    b2MotorJointDef def;
    def.bodyA = &connected;
    def.bodyB = &own;
    b2Joint* joint = world.CreateJoint(&def);
    apply(*static_cast<b2MotorJoint*>(joint));
    return joint;
}

void RelativeJoint2D::apply(b2MotorJoint& m) const {
    m.SetLinearOffset(toB2(linearOffset_));
    m.SetAngularOffset(angularOffset_ * Mathf::Deg2Rad);
    m.SetMaxForce(maxForce_);
    m.SetMaxTorque(maxTorque_);
    m.SetCorrectionFactor(correctionScale_);
}

void RelativeJoint2D::applyLive() {
    if (b2MotorJoint* m = motorJoint()) apply(*m);
}

void RelativeJoint2D::setMaxForce(float force) {
    // Box2D asserts that the limit is not negative.
    maxForce_ = std::max(force, 0.0f);
    applyLive();
}

void RelativeJoint2D::setMaxTorque(float torque) {
    maxTorque_ = std::max(torque, 0.0f);
    applyLive();
}

void RelativeJoint2D::setCorrectionScale(float scale) {
    correctionScale_ = std::clamp(scale, 0.0f, 1.0f);
    applyLive();
}

void RelativeJoint2D::setAutoConfigureOffset(bool on) {
    autoConfigureOffset_ = on;
    // Lets the next make measure the offset afresh.
    if (on) needsConfiguring_ = true;
    remake();
}

void RelativeJoint2D::setLinearOffset(Vector2 offset) {
    linearOffset_ = offset;
    // Otherwise a first make still to come would overwrite the offset with a measured one.
    autoConfigureOffset_ = false;
    applyLive();
}

void RelativeJoint2D::setAngularOffset(float degrees) {
    angularOffset_ = degrees;
    autoConfigureOffset_ = false;
    applyLive();
}

} // namespace paw::engine
