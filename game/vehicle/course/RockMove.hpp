#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A rock rolling down at the vehicle.
class RockMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> RockFx; // set in the scene
    float rockTorque = 0;                   // set in the scene

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
