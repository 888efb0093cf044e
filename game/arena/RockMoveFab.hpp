#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw {

// The mega rock: it spins faster and faster up to a limit and turns far heavier once it has hit
// the floor, carrying its plug along.
class RockMoveFab : public engine::Component {
public:
    static constexpr float startMass = 3, landedGravityScale = 100;

    // ---- set in the scene ----
    engine::Ref<engine::Transform> plugTransform, thisTransform;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Collider2D> thisOne, plugOne;
    engine::Prefab RockFx;
    float rockTorque = 1;  // spin gain, degrees a second per second
    float maxVelocity = 1; // the spin limit
    bool breakOnPlayerContact = false;

    float startTime = 0;
    float accelerate = 0;
    bool setOnce = false;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void destroyRock();
};

} // namespace paw
