#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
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

// The cat cannon (toy 1011): the finger turns the barrel and its release fires one cat.
class cannonToy : public engine::Component {
public:
    static constexpr int toyID = 1011;
    static constexpr engine::Vector3 pivotAt{12, 6, 0};
    static constexpr float flipX = -12.5f;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Collider2D> colliderA, colliderCato;
    engine::Ref<engine::Transform> rotationPivot, catoParent;
    // The projectile template, kept hidden, and the copy made of it.
    engine::Ref<engine::GameObject> catoMissile;
    engine::Prefab catoCopy;
    engine::Ref<engine::GameObject> BoomSfx;
    float catoForce = 200;
    float multiplyerRotate = 1;
    float angleTest = 0, angleTest2 = 0;

    bool isBeingHeld = false;
    bool isBoomHeld = false;
    engine::Vector2 mousePos;
    float yOnDown = 0;
    float rotateAmount = 0;
    // The barrel's turn about the vertical axis: -180 faces it the other way.
    float pivotAngleY = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;

    void onTouchDown();
    void onTouchUp() { isBeingHeld = false; }
    void onBoomDown();
    void onBoomUp();
    void fire();
};

} // namespace paw
