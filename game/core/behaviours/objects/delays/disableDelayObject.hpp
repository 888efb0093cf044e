#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Hides an object a while after this one is enabled.
class disableDelayObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThis; // set in the scene
    float Delay = 0;                             // set in the scene

    void onEnable() override;
    void doThis();
};

} // namespace paw
