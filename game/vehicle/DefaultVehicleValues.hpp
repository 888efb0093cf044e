#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A vehicle level's ride values.
class DefaultVehicleValues : public engine::Component {
public:
    // TODO(vehicle): not built yet
    int coinsPicked = 0;
    // Banks the coins picked once more and answers the coin balance then.
    // TODO(vehicle): not built yet
    int addCoinsPickedSingleValue();
    // TODO(vehicle): not built yet
    void resetPickedCoins() { coinsPicked = 0; }
};

} // namespace paw
