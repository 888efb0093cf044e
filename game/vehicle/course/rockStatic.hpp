#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A rock lying on the course that breaks as the vehicle hits it.
class rockStatic : public engine::Component {
public:
    engine::Ref<engine::GameObject> RockFx; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
