#pragma once

#include "engine/physics/AnchoredJoint2D.hpp"

class b2RevoluteJoint;

namespace paw::engine {

// Degrees, of the connected body relative to its angle when the joint was first made.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
};

// Lets the two bodies turn about the anchor; a motor turns the connected body relative to this one
// (counter-clockwise for a positive speed).
class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void setMotor(const JointMotor2D& motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    const JointAngleLimits2D& limits() const { return limits_; }
    void setLimits(const JointAngleLimits2D& limits);

    float jointAngle() const; // degrees
    float jointSpeed() const; // degrees per second

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& connected) override;

private:
    b2RevoluteJoint* revolute() const;
    void apply(b2RevoluteJoint& r) const;
    void applyLive();

    JointMotor2D motor_;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    bool useLimits_ = false;
};

} // namespace paw::engine
