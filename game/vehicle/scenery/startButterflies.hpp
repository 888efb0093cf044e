#pragma once

#include "engine/objects/Ref.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

namespace paw {

// A zone that lets the butterflies out, and arms the zone that clears them later.
class startButterflies : public VehicleEntryTrigger {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> enableThis, enableDisableListener;

protected:
    void onVehicleEnter() override;
};

} // namespace paw
