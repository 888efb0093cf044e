#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/physics/BodyLink2D.hpp"

#include <optional>

namespace paw::engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous: a fast body is swept between steps against moving bodies too, so it cannot pass
// through a thin one (against static ones Box2D always sweeps).
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Bit flags.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

// A Box2D body that moves its object: after each step a dynamic or kinematic body writes its
// position and rotation to the transform; a transform moved by code moves the body before the next
// step (a teleport). It carries the colliders on its object and below. Angles are degrees,
// counter-clockwise; forces and torques are Box2D's units. The mass is set, not taken from the
// colliders' areas, unless auto mass is on: then it is their area (density 1) from that moment on.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool on) { setBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool on);
    // In the body's own space; until set, the colliders' centre. The spin about it keeps the
    // colliders' inertia.
    Vector2 centerOfMass() const;
    void setCenterOfMass(Vector2 local);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);

    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // A force in the body's own frame: it turns with the body.
    void addRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);

    // Rotation is frozen by Box2D; a frozen position axis is held by the bridge after each step.
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D constraints);

    // An unsimulated body keeps its fixtures but neither moves, touches nor shows in queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    Vector2 position() const;
    float rotation() const; // degrees

    // A kinematic move: over the next step the body travels to the place or angle at the speed
    // that gets it there, pushing what it meets, and stops again after it. The last call wins.
    void movePosition(Vector2 target);
    void moveRotation(float degrees);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld2D;
    b2Body* liveBody(); // makes what is pending first
    void applyMass();
    void askToMove();

    BodyLink2D link_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    Vector2 velocity_; // kept while there is no body
    float angularVelocity_ = 0;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vector2 frozenPosition_;
    std::optional<Vector2> centerOfMass_;
    std::optional<Vector2> moveTarget_;
    std::optional<float> moveAngle_;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool autoMass_ = false;
    bool simulated_ = true;
    bool queued_ = false;
};

} // namespace paw::engine
