#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object for a while each time this one is enabled.
class setActiveOnEnableWdisable : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThisObject; // set in the scene
    float delayToDisable = 0;                         // set in the scene

    void onEnable() override;
    void disableObject();
};

} // namespace paw
