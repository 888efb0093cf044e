#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Hides its own object a while after it is enabled, optionally showing another in its place.
class disableObjectDelay : public engine::Component {
public:
    float delayToDisable = 0;                       // set in the scene
    engine::Ref<engine::GameObject> enableBackThis; // set in the scene
    bool enableBackObject = false;                  // set in the scene

    void onEnable() override;
    void disableThisObject();
};

} // namespace paw
