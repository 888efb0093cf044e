/*
 * Declares the balloon maker's scene settings and its running state. Two flags work apart:
 * isBeingHeld decides whether the body follows the pointer, createIt whether a timer tick may make
 * a balloon, and the second outlasts the first by a set delay.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The balloon maker (toy 1008): while held, and a while after, it blows coloured balloons.
class BaloonGenerator : public engine::Component {
public:
    static constexpr int toyID = 1008;
    static constexpr int defaultMax = 20;
    static constexpr float firstBaloonDelay = 1, selfStopDelay = 2;
    // Added to the generator body's local height, so a balloon appears above it.
    static constexpr float baloonRise = 250;

    // ---- set in the scene ----
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<platform::AudioSourceComponent> baloonInfSfx;
    engine::Ref<engine::Transform> bodyGen;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> parent;
    engine::Prefab baloonCopy;
    // Seconds for which balloons still come after the release.
    float timeToStillGenB = 0;
    // Seconds between timer ticks; read when the toy is enabled, so a later change waits for the
    // next enabling.
    float delayCreate = 0.5f;
    engine::Ref<engine::Collider2D> generatorCollider;
    int baloonsMax = 0;

    // True from the beginning, which lets a fresh toy blow balloons before its first touch.
    bool createIt = true;
    engine::Ref<engine::GameObject> createdBaloon;
    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    engine::Ref<engine::Collider2D> head, body;
    // Raised for each balloon made and lowered by onDestroyBaloonCount, which must be called once
    // per balloon that goes.
    int baloonsMade = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;

    void onGenDown();
    void onGenUp();
    void createBaloon();
    void delayedStop();
    void onDestroyBaloonCount();
    static engine::Color getColorB(int r);
    void disableAllCollidersInteractions();
};

} // namespace paw
