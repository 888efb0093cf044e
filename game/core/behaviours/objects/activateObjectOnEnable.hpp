#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

// Shows an object whenever this one is enabled.
class activateObjectOnEnable : public engine::Component {
public:
    engine::Ref<engine::GameObject> activateThisObject; // set in the scene

    void onEnable() override;
};

} // namespace paw
