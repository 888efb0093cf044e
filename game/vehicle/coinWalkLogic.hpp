#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// The walk and vehicle games' coin counter, on "CoinsWalk".
class coinWalkLogic : public engine::Component {
public:
    // The total the counter shows next.
    // TODO(vehicle): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int countCpass2 = 0;
    };
    static inline engine::StateField<&PerGame::countCpass2> countCpass2;
    // The last amount shown.
    // TODO(vehicle): not built yet
    int amountShown = 0;

    // TODO(vehicle): not built yet
    void setCoinsTextCupGameJustAmountShow(int amount) { amountShown = amount; }
    // TODO(vehicle): not built yet
    void setCoinsTextAllCoinsPass(int amount) { amountShown = amount; }
    // TODO(vehicle): not built yet
    void setCoinsText(int amount) { amountShown = amount; }
};

} // namespace paw
