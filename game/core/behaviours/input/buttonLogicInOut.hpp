#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// A button that plays in when the scene starts and plays its press when clicked.
class buttonLogicInOut : public engine::Component {
public:
    engine::Ref<engine::Animator> animatorMain; // set in the scene

    void start() override { buttonGoIN(); }
    void buttonGoIN();
    void onClickButtonAnim();
};

} // namespace paw
