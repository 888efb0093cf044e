#pragma once

#include "engine/objects/Ref.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

#include <array>

namespace paw {

// A zone past a rock pile: at the first entry the pile bursts into its dust effects, and 1.5 s
// later the pile, its collider object and the zone are gone.
class DisableRockOnOut : public VehicleEntryTrigger {
public:
    static constexpr float clearAfter = 1.5f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> DisableThis, DisableColiderForEnable, RockFx;
    std::array<engine::Ref<engine::GameObject>, 10> RockFxMore; // RockFx1 to RockFx10
    bool multipleRocks = false;

    bool onceDoIt = false;

protected:
    void onVehicleEnter() override;
};

} // namespace paw
