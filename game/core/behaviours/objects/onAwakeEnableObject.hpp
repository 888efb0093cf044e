#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

// Shows an object whenever this one is enabled.
class onAwakeEnableObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableOnAwakeObject; // set in the scene

    void onEnable() override;
};

} // namespace paw
