#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <optional>

namespace paw::engine {
class Animator;
class Camera;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class moveCato;

// A small pet's touch and contact proxy: its idle cycle, the pick-up and drop, rolling, facing and
// what it does at the dog, the floor, water and food.
class movePetOnTouch : public engine::Component {
public:
    static constexpr std::string_view pressTag = "extra1";
    static constexpr float firstIdleDelay = 1, walkCheckDelay = 0.1f;
    static constexpr float rollSpeed = 2;
    static constexpr float levelFrom = 45, levelTo = 320;
    static constexpr float hopImpulse = 400;

    // ---- set in the scene ----
    int petNumberForPitch = 0;
    engine::Ref<platform::AudioSourceComponent> rollSfx, bounceSfx, touchSfxPet, dropSfxPet;
    engine::Ref<moveCato> moveCatoScript;
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::Animator> catRootAnimator;
    engine::Ref<engine::GameObject> moveThisObject;
    engine::Ref<engine::Camera> cam;
    float OffsetY = 0;

    bool idleRunning = false;
    bool yes = false;
    bool startTurnOnce = true;
    bool startMunchOnce = true;
    bool startRolling = true;
    bool catoRooll = false;
    float angleFaced = 0;
    bool onFloor = false;
    bool isBeingHeld = false;

    void start() override;
    void lateUpdate() override;
    void onMouseDown() override;
    void onMouseUp() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void idle1() { idleStage(1); }
    void idle2() { idleStage(2); }
    void idle3() { idleStage(3); }
    void invokeWalk();
    void cancelIdleInvokes();
    void restartPetWalksOnMainLoop();

    // The pitch of pets 1 to 5; none for any other number.
    static std::optional<float> pitchOf(int petNumber);

private:
    void idleStage(int stage);
    void schedule(int stage, float delay);
    void stopBody();
    void trigger(std::string_view name);
    void stopBounce();
    void endRolling();
};

} // namespace paw
