#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The fuel bar, on a slider: full at the run's budget, showing what is left.
class FuelGauge : public engine::Component {
public:
    void setFuelTime();
    void lateUpdate() override;
    // The bar flashes and jumps ahead; the next frame shows the tank again.
    void addFuel(float amount);
};

} // namespace paw
