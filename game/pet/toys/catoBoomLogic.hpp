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

// The cannon's cat: it meows on its first knocks, then stops colliding and goes.
class catoBoomLogic : public engine::Component {
public:
    static constexpr int meows = 3;

    // ---- set in the scene ----
    int delayColider = 0, delayDestroy = 0;
    engine::Ref<platform::AudioSourceComponent> meowSfxA;
    engine::Ref<engine::Collider2D> colider;

    int collisions = 0;

    void onEnable() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
