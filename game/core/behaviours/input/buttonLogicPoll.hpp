#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// A button that plays in whenever it is enabled.
class buttonLogicPoll : public engine::Component {
public:
    engine::Ref<engine::Animator> buttonAnimator; // set in the scene

    void onEnable() override;
};

} // namespace paw
