#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

class repeatSfx;

// A ball that bounces on the ground until the vehicle hits it.
class bouncyBallLogic : public engine::Component {
public:
    // ---- set in the scene ----
    float ballWeight = 1;
    float jumpForce = 5;
    bool DisableSound = false;
    engine::Ref<repeatSfx> repeatSfxScript;
    engine::Ref<engine::Rigidbody2D> rbd;

    bool hasHitPlayer = false;

    void awake() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void byeBye();
};

} // namespace paw
