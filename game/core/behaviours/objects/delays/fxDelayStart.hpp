#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows an effect a while after each enable.
class fxDelayStart : public engine::Component {
public:
    float delayFx = 0;                            // set in the scene
    engine::Ref<engine::GameObject> enableThisFx; // set in the scene

    void onEnable() override;
    void startFx();
};

} // namespace paw
