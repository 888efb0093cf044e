#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class coinWalkLogic;

// The vehicle's drive.
class Player_Wheel_Motor_V2 : public engine::Component {
public:
    // A jump request; the vehicle's jump step clears it.
    // TODO(vehicle): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool jumpBool = false;
    };
    static inline engine::StateField<&PerGame::jumpBool> jumpBool;

    // TODO(vehicle): not built yet
    engine::Ref<coinWalkLogic> coinsLogic;
};

} // namespace paw
