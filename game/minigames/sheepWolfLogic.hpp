#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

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

class SheepCountSleep;

// One falling sheep or wolf: a tap counts a sheep into the bucket and loses the round on a wolf.
class sheepWolfLogic : public engine::Component {
public:
    static constexpr const char* sheepTag = "Clouds";
    static constexpr const char* wolfTag = "CloudT";
    static constexpr const char* floorTag = "Floor";
    static constexpr float dropOutAfter = 3.5f, dropOutAfterBounces = 1.5f, fallAfter = 0.25f;
    static constexpr float twoAfter = 1.5f, destroyAfter = 1.5f, goneAfter = 0.8f;
    static constexpr int bouncesToDrop = 3;

    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> sfxMagic;
    bool isWolf = false;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> sfxPoof;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Transform> endPositionLerpSheep; // the bucket target
    engine::Ref<engine::GameObject> picture;              // its image, hidden by the poof
    engine::Ref<engine::Animator> animator;               // triggers "shrink", "two"

    std::string tag;
    bool isBeingHeld = false;
    engine::Ref<SheepCountSleep> sheepCountSleep;
    bool countOnce = false;
    int countBounce = 0;
    engine::Vector3 endPosLerpVectRib;
    bool animyOnce = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void startFalling();
    void destroyThisSheep();

private:
    void destroyRoot(float after);
};

} // namespace paw
