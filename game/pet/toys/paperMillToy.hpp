/*
 * Declares the paper mill toy as a component whose scene references and held state are shared by
 * the engine's hooks and the touch methods. The hooks are overrides, so the engine reaches them
 * through the base class, while the touch methods are plain members that a caller must invoke by
 * name.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
// Forward declarations are enough while the members are Ref handles; a source file that uses the
// referenced objects must include their headers.
class Animator;
class Camera;
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The paper mill (toy 1000): a motored wheel on a pole that the finger lifts twice as far.
class paperMillToy : public engine::Component {
public:
    static constexpr int toyID = 1000;
    static constexpr float firstSpinDelay = 1;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Collider2D> colliderBox;
    engine::Ref<engine::WheelJoint2D> wheely;
    engine::Ref<engine::Transform> transy;
    engine::Ref<engine::Rigidbody2D> moveRigidy;
    // Stays zero unless the scene sets it.
    float addForce = 0;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    engine::Vector2 yMoveOnDown;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;

    void onTouchDown();
    void onTouchUp();
    void addForceDelay();
};

} // namespace paw
