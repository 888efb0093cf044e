#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
}

namespace paw {

// Fires a trigger whenever this object is disabled.
class onDisableSetTriggerAnim : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // set in the scene
    std::string triggerString;              // set in the scene

    void onDisable() override;
};

} // namespace paw
