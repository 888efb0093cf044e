#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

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
};

} // namespace paw
