#pragma once

#include "game/vehicle/earlier/PlayerController.hpp"

namespace paw {

// An earlier controller: as PlayerController, but the horizontal axis turns the wheel joint's motor,
// with no speed limit.
class PlayerWheelMotor : public PlayerController {
protected:
    void drive(float horizontal, float vertical) override;
};

} // namespace paw
