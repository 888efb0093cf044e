#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows a backing and then an object on call.
class onEnableDisableEnable : public engine::Component {
public:
    engine::Ref<engine::GameObject> backy;      // set in the scene
    engine::Ref<engine::GameObject> enableThis; // set in the scene

    void enableObjectCall();
};

} // namespace paw
