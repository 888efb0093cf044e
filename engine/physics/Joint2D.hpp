#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <limits>

class b2Body;
class b2Joint;
class b2World;

namespace paw::engine {

class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0; // degrees per second; units per second on a slider
    float maxMotorTorque = 10000;
};

// Joins the Rigidbody2D on its object to a connected body, or to a fixed point in the world when
// there is none. Box2D joints cannot be switched off: a disabled or inactive joint is destroyed and
// made again, with the same anchors and offsets, when it comes back; so is one whose body went
// away for a while. A joint pulled harder than its break force or torque breaks: it switches
// itself off and its object's components hear onJointBreak2D.
class Joint2D : public Component {
public:
    static constexpr float unbreakable = std::numeric_limits<float>::infinity();

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    void onEnable() override;
    void onDisable() override;

protected:
    // The Box2D joint between the two bodies, from this component's settings.
    virtual b2Joint* make(b2World& world, b2Body& own, b2Body& connected) = 0;
    // For settings that Box2D fixes when a joint is made.
    void remake();
    b2Joint* liveJoint() const { return joint_; }
    // True until the joint is first made for its pair of bodies: anchors and offsets are taken then.
    bool needsConfiguring_ = true;

private:
    friend class PhysicsWorld2D;

    Ref<Rigidbody2D> connected_;
    bool hasConnectedBody_ = false; // once set, a vanished body does not turn into the world
    b2Joint* joint_ = nullptr;
    float breakForce_ = unbreakable;
    float breakTorque_ = unbreakable;
    bool queued_ = false;
};

} // namespace paw::engine
