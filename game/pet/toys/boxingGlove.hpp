#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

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

// The boxing glove (toy 1004): it points at the aim target and counts its hits on the bag.
class boxingGlove : public engine::Component {
public:
    static constexpr int toyID = 1004;
    static constexpr std::string_view bagTag = "Gas";

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Collider2D> colliderGlove, colliderBag;
    engine::Ref<engine::Transform> lookAtThis, movePointer, bag;
    engine::Ref<engine::Rigidbody2D> rigidyPointer;
    engine::Ref<platform::AudioSourceComponent> hitSfx;

    bool isBeingHeld = false;
    bool isPointerHeld = false;
    engine::Vector2 mousePos;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void onDownClick() { isBeingHeld = true; }
    void onUpClick() { isBeingHeld = false; }
    void onDownClickPointer() { isPointerHeld = true; }
    void onUpClickPointer();
    // The glove's z angle that points it at the aim target: atan2 of the way there, less 180.
    static float aimAngle(engine::Vector2 from, engine::Vector2 to);
};

} // namespace paw
