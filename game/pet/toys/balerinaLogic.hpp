/*
 * Declares a toy that combines dragging with self-driven motion, and keeps the state for both in
 * public fields. The engine enters through onEnable, fixedUpdate and the two collision overrides.
 * The touch handlers override nothing, so other code has to call them. The held, contact, pause
 * and turn flags are plain members, so callbacks that arrive at different times can all see them.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Camera;
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The hopping ballerina (toy 1009): hops each time it has landed and turns about on the floor.
class balerinaLogic : public engine::Component {
public:
    static constexpr int toyID = 1009;
    static constexpr std::string_view floorTag = "Floor";
    static constexpr float firstJumpDelay = 1, turnPause = 2;
    static constexpr float sideways = 0.3f;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<platform::AudioSourceComponent> balerSfx;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Collider2D> secondColider, thisColider;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Transform> transy, transyR;
    // These three stay at zero unless the scene supplies values.
    float forceDelay = 0;
    float angleAllowed = 0;
    float speedZlerp = 0;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    bool turnBack = false;
    float forceAdd = 0;
    // Euler angles in degrees: the turn target and the upright target.
    engine::Vector3 rotateToThis, zero;
    bool hasEnteredCol = false;
    // The starting state is ready to jump, with no contact entered yet and no turn done.
    bool jump = true;
    bool rotateDone = false;
    bool isPausedCol = false;
    // Starts at -1, the opposite of mouthToy, whose direction starts at 1.
    int direction = -1;
    bool rotateOnCol = false;
    engine::Vector2 ForceWay;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    // Both ends of a contact are overridden, so this toy hears about leaving a surface as well as
    // touching it.
    void onCollisionExit2D(const engine::Collision2D& collision) override;

    void onTouchDown();
    void onTouchUp();
    void JumpOrNot();
    void jumpIt();
    void addForceToSpring();
    void delayPauseResume();
    void SetBlendedEulerAngles(float x, float y, float z);
    void disableAllCollidersInteractions();
};

} // namespace paw
