#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an object a while after each enable; every enable counts.
class enableObjectDelay : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableThis; // set in the scene
    float delay = 0;                            // set in the scene

    void onEnable() override;
    void enableDelay();
};

} // namespace paw
