#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// The zone that sets off a rock fall: the camera shakes and what the fall brings shows.
class megaRockL : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> enableThis;
    engine::Ref<engine::GameObject> enableDisableListener;
    engine::Ref<engine::Animator> camAnimator;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
