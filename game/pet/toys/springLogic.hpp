/*
 * Declares the spring toy, whose flags carry decisions from the timer, touch and collision
 * callbacks to the physics step. The callbacks record what happened, and the step reads the held
 * and turning flags to move the body.
 */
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

// A spring (toy 1006) that jumps whenever it lands, once it is ready again.
class springLogic : public engine::Component {
public:
    static constexpr int toyID = 1006;
    static constexpr std::string_view floorTag = "Floor";
    static constexpr float readyPeriod = 1;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    // The tilt is read from transyR, while transy is the one moved to its local origin and turned
    // upright.
    engine::Ref<engine::Transform> transy, transyR;
    engine::Ref<engine::Collider2D> thisColider;
    engine::Ref<platform::AudioSourceComponent> springSfx;
    engine::Ref<engine::Animator> animy;
    float forceAdd = 0;
    float forceDelay = 0;
    float angleAllowed = 0;
    float speedZlerp = 0;
    float angularV = 0;

    bool isBeingHeld = false;
    // Read on each physics step while held; the touch methods don't set it, so it must be kept
    // current from outside.
    engine::Vector2 mousePos;
    bool jump = false;
    // Turning runs while turnBack is true and rotateDone is false; reaching upright swaps both,
    // and too much tilt swaps them back.
    bool turnBack = false;
    bool rotateDone = false;
    float zero = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void onTouchDown();
    void onTouchUp();
    void JumpOrNot();
    void addForceToSpring();
};

} // namespace paw
