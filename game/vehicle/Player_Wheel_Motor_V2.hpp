#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The vehicle's drive.
class Player_Wheel_Motor_V2 : public engine::Component {
public:
    // A jump request; the vehicle's jump step clears it.
    // TODO(vehicle): not built yet
    static inline bool jumpBool = false;
};

} // namespace paw
