#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Swaps one object for another when droppings reach this trigger.
class onTriggerEnterDo : public engine::Component {
public:
    engine::Ref<engine::GameObject> enableObject;  // set in the scene
    engine::Ref<engine::GameObject> disableObject; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
