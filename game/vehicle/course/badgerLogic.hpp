#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// A badger that turns round and runs off when anything but the ground touches it.
class badgerLogic : public engine::Component {
public:
    engine::Ref<engine::Animator> disableAnimator; // set in the scene
    bool onceD = false;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void byeBye();
};

} // namespace paw
