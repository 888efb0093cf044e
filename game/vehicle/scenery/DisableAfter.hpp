#pragma once

#include "engine/objects/Ref.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

namespace paw {

// A zone past a piece of scenery: the vehicle entering it removes the piece, its collider object
// and the zone itself.
class DisableAfter : public VehicleEntryTrigger {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> DisableThis, DisableColiderForEnable;

protected:
    void onVehicleEnter() override;
};

} // namespace paw
