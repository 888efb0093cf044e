#pragma once

#include "game/vehicle/scenery/DisableAfter.hpp"

namespace paw {

// The zone past a bridge: removes the bridge too.
class DisableAfterBridge : public DisableAfter {
public:
    engine::Ref<engine::GameObject> DisableThisBridge; // set in the scene

protected:
    void onVehicleEnter() override;
};

} // namespace paw
