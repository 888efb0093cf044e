#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// Sets the guide back to idle whenever this object is enabled, when asked to.
class playIdleZaru : public engine::Component {
public:
    bool playIdle = false;                   // set in the scene
    engine::Ref<engine::Animator> zaruAnimy; // set in the scene

    void onEnable() override;
};

} // namespace paw
