#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
}

namespace paw {

// Fires a trigger a while after the last enable: enabling again restarts the wait.
class onEnableSetAnimator : public engine::Component {
public:
    float delay = 0;                        // set in the scene
    std::string triggerSet;                 // set in the scene
    engine::Ref<engine::Animator> animator; // set in the scene

    void onEnable() override;
    void setAnimatorTrigger();
};

} // namespace paw
