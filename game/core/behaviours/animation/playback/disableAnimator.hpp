#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// Switches an animation off a while after the scene starts, freezing it where it is.
class disableAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> dropAnim; // set in the scene
    float delay = 0;                        // set in the scene

    void start() override;
    void disableAnimatorCall();
};

} // namespace paw
