#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace paw {

// A zone of the course that acts when the vehicle ("Player") drives into it.
class VehicleEntryTrigger : public engine::Component {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override {
        if (other.gameObject().compareTag("Player")) onVehicleEnter();
    }

protected:
    virtual void onVehicleEnter() = 0;
};

} // namespace paw
