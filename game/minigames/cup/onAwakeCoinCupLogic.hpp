#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

// A coin or XP token of the cup game's basket: it hangs where it was made, then falls.
class onAwakeCoinCupLogic : public engine::Component {
public:
    // ---- set on the template ----
    engine::Ref<engine::Rigidbody2D> rbd;
    float delayGravity = 0;

    void start() override;
};

} // namespace paw
