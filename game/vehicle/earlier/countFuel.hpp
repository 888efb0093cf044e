#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// An earlier fuel counter in whole units, lowered once a second while it counts.
class countFuel : public engine::Component {
public:
    struct PerGame {
        int FuelAmount = 10;
    };
    static inline engine::StateField<&PerGame::FuelAmount> FuelAmount;

    // ---- set in the scene ----
    int startingTime = 10;
    engine::Ref<engine::Text> fuelText;

    int currentTime = 0;

    void start() override;
    void countFuelVoid();
    void StopCountFuelVoid();
};

} // namespace paw
