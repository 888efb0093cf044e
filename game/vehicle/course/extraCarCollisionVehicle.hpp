#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class Player_Wheel_Motor_V2;

// The vehicle body's sensor: it takes cans and coins and knocks flies away.
class extraCarCollisionVehicle : public engine::Component {
public:
    engine::Ref<Player_Wheel_Motor_V2> scriptPlayer;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
