/*
 * Declares a toy that hops on a timer and turns on contact. MoveOrNot reads direction and
 * isBeingHeld, while the collision callback changes direction and sets isPausedCol, which
 * delayPauseResume later clears.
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

// A hopping chomper (toy 1002): it walks one way and turns round at whatever it bumps.
class mouthToy : public engine::Component {
public:
    static constexpr int toyID = 1002;
    // Contacts with this tag never turn the toy, since it lands on the floor after each hop.
    static constexpr std::string_view floorTag = "Floor";
    // turnPause is how long further bumps are ignored after a turn.
    static constexpr float firstHopDelay = 1, turnPause = 2;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Transform> transy, transyR;
    // Both colliders are set to ignore the pet when the toy is enabled.
    engine::Ref<engine::Collider2D> thisColider, ColiderB;
    engine::Ref<platform::AudioSourceComponent> chompSfx;
    float forceAdd = 0;
    // Spin given to the body on enabling, on touch and on each held step.
    float angularV = 0;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    // Either 1 or -1; it multiplies the push and selects the facing.
    int direction = 1;
    bool isPausedCol = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void onTouchDown();
    void onTouchUp();
    void MoveOrNot();
    void delayPauseResume();
};

} // namespace paw
