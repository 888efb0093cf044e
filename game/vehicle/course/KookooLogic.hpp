#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// A cuckoo: it stands in the way once the vehicle reaches it, then clears off.
class KookooLogic : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // set in the scene
    bool onlyOnce = false;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void setColliderOff();
};

} // namespace paw
