#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A fuel can, tagged "Gas": worth the run's full budget.
class GasScriptPickup : public engine::Component {
public:
    float addThisMuchGas = 0;

    void start() override;
    float returnGasAmount();
};

} // namespace paw
