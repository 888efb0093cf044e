#pragma once

#include "engine/objects/Ref.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

#include <array>

namespace paw {

// A zone before a wood pile: the pile collapses from the outside in, its logs losing their
// colliders pair by pair, and then it is gone.
class disableWoodPile : public VehicleEntryTrigger {
public:
    static constexpr float pairStep = 0.5f;
    static constexpr float goneAfterLast = 1.5f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> DisableThis, DisableColiderForEnable;
    std::array<engine::Ref<engine::GameObject>, 6> logs; // Log1 to Log6

protected:
    void onVehicleEnter() override;

private:
    void dropPair(size_t outer);
};

} // namespace paw
