#pragma once

#include "engine/physics/AnchoredJoint2D.hpp"

class b2PrismaticJoint;

namespace paw::engine {

// Units along the slide line from where the joint was first made.
struct JointTranslationLimits2D {
    float min = 0;
    float max = 0;
};

// Lets the connected body slide along a line of this body (angle in degrees in its frame) without
// turning relative to it. The motor's speed is in units per second and its torque is a force.
class SliderJoint2D : public AnchoredJoint2D {
public:
    float angle() const { return angle_; }
    void setAngle(float degrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void setMotor(const JointMotor2D& motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    const JointTranslationLimits2D& limits() const { return limits_; }
    void setLimits(const JointTranslationLimits2D& limits);

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& connected) override;

private:
    b2PrismaticJoint* prismatic() const;
    void apply(b2PrismaticJoint& p) const;
    void applyLive();

    float angle_ = 0;
    JointMotor2D motor_;
    JointTranslationLimits2D limits_;
    bool useMotor_ = false;
    bool useLimits_ = false;
};

} // namespace paw::engine
