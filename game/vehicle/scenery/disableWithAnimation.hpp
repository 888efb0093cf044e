#pragma once

#include "engine/objects/Ref.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

namespace paw {

// A zone that plays the hit of a piece of scenery and takes its collider away.
class disableWithAnimation : public VehicleEntryTrigger {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> DisableThis, DisableColiderForEnable;

protected:
    void onVehicleEnter() override;
};

} // namespace paw
