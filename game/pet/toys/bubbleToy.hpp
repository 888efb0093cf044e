/*
 * Declares the bubble toy's scene references and its small drag state. Touch handlers set
 * isBeingHeld, and fixedUpdate reads it to decide whether the body follows the pointer. Sound and
 * particles are started and stopped together.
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

// The bubble blower (toy 1001): bubbles while held and for a while after.
class bubbleToy : public engine::Component {
public:
    static constexpr int toyID = 1001;
    // Delay before the stop, used both after enabling and after a release.
    static constexpr float blowOnAfter = 3;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Transform> bodyGen;
    engine::Ref<engine::Collider2D> colliderA;
    // Optional: the code tests it before each use, whereas bubbles and bodyGen must be set.
    engine::Ref<platform::AudioSourceComponent> bubbleSfx;
    engine::Ref<engine::ParticleSystem> bubbles;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;

    void onRockDown();
    void onRockUp();
    // Despite its name it also ends the burst that follows a release, since onRockUp schedules it
    // too.
    void stopEmitingOnEnable();
};

} // namespace paw
