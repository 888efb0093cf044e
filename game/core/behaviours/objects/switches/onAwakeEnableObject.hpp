#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object whenever this one is enabled.
class onAwakeEnableObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableOnAwakeObject; // set in the scene

    void onEnable() override;
};

} // namespace paw
