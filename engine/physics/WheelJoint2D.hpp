#pragma once

#include "engine/physics/AnchoredJoint2D.hpp"

class b2WheelJoint;

namespace paw::engine {

// A spring along a line of this body (angle in degrees in its frame, 90 is straight up).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2; // hertz; 0 leaves the wheel free along the line
    float angle = 90;
};

// A wheel (the connected body) on a sprung axle of this body, free to spin, driven by the motor:
// a positive speed turns the wheel counter-clockwise relative to this body, so a car on the ground
// drives right with a negative speed.
class WheelJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void setMotor(const JointMotor2D& motor);
    const JointSuspension2D& suspension() const { return suspension_; }
    void setSuspension(const JointSuspension2D& suspension);

    float jointSpeed() const; // degrees per second

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& connected) override;

private:
    b2WheelJoint* wheel() const;
    void apply(b2WheelJoint& w) const;
    void applyLive();

    JointMotor2D motor_;
    JointSuspension2D suspension_;
    bool useMotor_ = false;
};

} // namespace paw::engine
