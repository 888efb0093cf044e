#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The walk and vehicle games' coin counter, on "CoinsWalk".
class coinWalkLogic : public engine::Component {
public:
    // The total the counter shows next.
    // TODO(vehicle): not built yet
    static inline int countCpass2 = 0;
    // The last amount shown.
    // TODO(vehicle): not built yet
    int amountShown = 0;

    // TODO(vehicle): not built yet
    void setCoinsTextCupGameJustAmountShow(int amount) { amountShown = amount; }
};

} // namespace paw
