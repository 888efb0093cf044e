#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

// A falling rock that keeps rolling under a steady push and breaks after five bumps with creatures.
class RockMoveFabSmall : public engine::Component {
public:
    static constexpr int breaksAfter = 5;
    static constexpr float pushFrom = 0.5f, pushEvery = 0.2f;

    // ---- set in the scene ----
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Prefab RockFx;
    float rockTorque = 1;

    int countBumps = 0;
    float rockTorqueAdd = 0;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void destroyRock();
};

// Both rocks break the same way: the picture goes, the effect shows at four times the rock's scale.
void breakRock(engine::Component& rock, const engine::Prefab& effect);

} // namespace paw
