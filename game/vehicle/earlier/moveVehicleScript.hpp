#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// An earlier piece: what the vehicle drives into it is knocked loose.
class moveVehicleScript : public engine::Component {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
