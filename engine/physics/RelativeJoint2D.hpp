#pragma once

#include "engine/physics/Joint2D.hpp"
#include "engine/math/Math.hpp"

class b2MotorJoint;

namespace paw::engine {

// Keeps this body at an offset from the connected one (position in the connected body's frame,
// angle in degrees), pushing with at most the given force and torque. By default the offset is the
// one the bodies had when the joint was first made.
class RelativeJoint2D : public Joint2D {
public:
    float maxForce() const { return maxForce_; }
    void setMaxForce(float force);
    float maxTorque() const { return maxTorque_; }
    void setMaxTorque(float torque);
    // How much of the remaining error is corrected each step, 0 to 1.
    float correctionScale() const { return correctionScale_; }
    void setCorrectionScale(float scale);
    bool autoConfigureOffset() const { return autoConfigureOffset_; }
    void setAutoConfigureOffset(bool on);
    Vector2 linearOffset() const { return linearOffset_; }
    // Setting an offset turns the automatic choice off.
    void setLinearOffset(Vector2 offset);
    float angularOffset() const { return angularOffset_; }
    void setAngularOffset(float degrees);

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& connected) override;

private:
    b2MotorJoint* motorJoint() const;
    void apply(b2MotorJoint& m) const;
    void applyLive();

    float maxForce_ = 10000;
    float maxTorque_ = 10000;
    float correctionScale_ = 0.3f;
    Vector2 linearOffset_;
    float angularOffset_ = 0;
    bool autoConfigureOffset_ = true;
};

} // namespace paw::engine
